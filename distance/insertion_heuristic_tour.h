#pragma once
// Tours built by insertion over the working matrix (costs read in the direction of
// travel), by one of two rules:
// - cheapest insertion: node 1 and its nearest node, then always the node and place of
//   least added length (ties: the lowest node, then the earliest place);
// - farthest insertion: node 1 and the node farthest from it, then always the node
//   farthest from the tour (its least cost from a tour node; ties: the lowest node) at
//   its cheapest place (ties: the earliest place).
// A place is a link of the tour from node 1, counted in tour order. One object, its
// phases as member functions, used by the steps and by the tests alike.
//
//   InsertionHeuristicTour method(matrices, InsertionRule::Cheapest);
//   method.start(); while (!method.done()) method.insertNext();
//   method.tourNodes(); method.result();
//
// O(n^3).
#include <vector>

#include "distance/distance_matrices.h"
#include "distance/salesman_tour.h"

namespace nodra::distance {

enum class InsertionRule { Cheapest, Farthest };

// One outside node as a step weighs it: its cheapest place and what it adds there,
// and (farthest insertion) its distance from the tour.
struct InsertionCandidate {
  int node = 0;
  int place = 0;  // the tour link tour[place] -> tour[place + 1]
  Extended added = 0;
  Extended distance = 0;
};

struct HeuristicStep {
  std::vector<int> tourBefore;                 // node 1, ..., node 1
  std::vector<InsertionCandidate> candidates;  // the outside nodes, by number
  InsertionCandidate chosen;
};

class InsertionHeuristicTour {
 public:
  InsertionHeuristicTour(const DistanceMatrices& matrices, InsertionRule rule);
  // The first tour: node 1 and its nearest (cheapest) or farthest (farthest) node.
  void start();
  bool done() const { return int(tour_.size()) - 1 >= matrices_.n; }
  HeuristicStep insertNext();
  void run();
  int firstPartner() const { return tour_.size() > 2 ? tour_[1] : 0; }
  const std::vector<HeuristicStep>& steps() const { return steps_; }
  const std::vector<int>& tourNodes() const { return tour_; }
  TourResult result() const;

 private:
  Extended cost(int i, int j) const { return matrices_.working(i, j).load(); }
  InsertionCandidate cheapestPlace(int k) const;

  const DistanceMatrices& matrices_;
  InsertionRule rule_;
  std::vector<int> tour_;
  std::vector<bool> inTour_;
  std::vector<HeuristicStep> steps_;
};

// The tour's result as the window's tour adds it up: Real6 after every link while
// below the limit.
TourResult TourResultOf(const DistanceMatrices& matrices, const std::vector<int>& tourNodes);

}  // namespace nodra::distance

#pragma once
// One closed tour through all nodes, from node 1 back to node 1, built by nearest
// insertion over the working matrix (costs read in the direction of travel).
// Starting from node 1 alone, it takes the outside node nearest to a tour node and
// inserts it next to the tour node where the tour grows least; there is no
// improvement pass. Ties go to the lowest-numbered node.
//
//   TourResult tour = SalesmanTour(matrices);
//   tour.tourNodes;            // 1, ..., 1
//   tour.status, tour.total;   // NoSatisfactoryTour: some link is forbidden
//
// The phases are members of NearestInsertionTour, so a step can be taken alone:
//   NearestInsertionTour method(matrices);
//   while (!method.done()) { Insertion s = method.insertNext(); ... }
//
// O(n^3).
#include <vector>

#include "distance/distance_matrices.h"
#include "workspace/real6.h"

namespace nodra::distance {

// One insertion as it happened: the node chosen, the tour node it is nearest to
// and that distance, the two tour neighbours it went between, and the change of
// the tour's length (Real6-rounded).
struct Insertion {
  int node = 0;
  int nearestTo = 0;
  Extended distance = 0;
  int after = 0;  // the tour runs after -> node -> before
  int before = 0;
  Extended change = 0;
  std::vector<int> tourSoFar;  // node 1, ..., node 1, after this insertion
};

struct TourResult {
  enum class Status {
    Tour,
    NoSatisfactoryTour,  // the tour uses a forbidden link
  };
  Status status = Status::Tour;
  std::vector<int> tourNodes;       // node 1, the nodes in tour order, node 1 again
  std::vector<bool> linkForbidden;  // per link tourNodes[t] -> tourNodes[t + 1]
  Extended total = 0;               // rounded to Real6 after every link while below kRouteLimit
};

// The tour as a doubly linked ring over node numbers 1..n, grown one node at a time.
class NearestInsertionTour {
 public:
  explicit NearestInsertionTour(const DistanceMatrices& matrices);

  bool done() const { return inserted_ + 1 >= n_; }
  // The outside node with the smallest cost from tour node i (0: none left).
  int nearestOutside(int i) const;
  // The outside node nearest to any tour node, and that tour node.
  struct Choice {
    int node = 0;
    int from = 0;
  };
  Choice chooseNode() const;
  // What putting k between i and the node after i adds to the tour.
  Extended insertionCost(int i, int k) const;
  // The tour node next to which k goes: the one where the tour grows least.
  int choosePlace(int k) const;
  // Links k next to b: after it when the path p, b, k, q is strictly cheaper than
  // p, k, b, q, else before it.
  void insert(int b, int k);
  // One whole step: choose, place, insert.
  Insertion insertNext();
  // Every remaining step, each appended to `trace` when given.
  void run(std::vector<Insertion>* trace = nullptr);

  int next(int j) const { return next_[std::size_t(j)]; }
  int prev(int j) const { return prev_[std::size_t(j)]; }
  Extended cost(int i, int j) const { return w_(i, j).load(); }
  // The tour from node 1 round to node 1.
  std::vector<int> tourNodes() const;
  TourResult result() const;

 private:
  int n_;
  const Matrix<Real6>& w_;
  int inserted_ = 0;
  std::vector<bool> inTour_;
  std::vector<int> next_, prev_;
};

TourResult SalesmanTour(const DistanceMatrices& matrices, std::vector<Insertion>* trace = nullptr);

}  // namespace nodra::distance

#pragma once
// Dijkstra's labels for the cheapest routes from one origin over the working matrix,
// for costs that are not negative: each step fixes the node of least temporary label
// (ties: the lowest number) and updates the labels of its neighbours, until every
// node reached is fixed. Sums are stored as Real6, as Floyd's method stores them, so
// both give the same distances. One object, its phases as member functions, used by
// the steps and by the tests alike.
//
//   Dijkstra d(matrices, origin);
//   if (!d.applies()) ...                 // a negative cost: Floyd's steps instead
//   d.run();                              // or: d.init(); while (d.fixNext()) {}
//   d.dist(v); d.path(v); d.steps();
//
// O(n^2).
#include <vector>

#include "distance/distance_matrices.h"
#include "workspace/real6.h"

namespace nodra::distance {

struct DijkstraStep {
  int fixed = 0;             // the node fixed by the step
  Extended distance = 0;     // its label
  std::vector<int> updated;  // the neighbours whose label it lowered, by number
  // Every label after the step ([1..n]; kNoLabel: not reached yet) and whether it is fixed.
  std::vector<Extended> label;
  std::vector<bool> isFixed;
};

class Dijkstra {
 public:
  static constexpr Extended kNoLabel = -1;

  Dijkstra(const DistanceMatrices& matrices, int origin) : matrices_(matrices), origin_(origin) {}

  // False when some allowed link costs less than 0: the labels would not be final when fixed.
  bool applies() const;
  // The first link of negative cost (by row, then column), when there is one: {0, 0} otherwise.
  std::pair<int, int> negativeLink() const;

  // The origin's label 0, no other label.
  void init();
  // Fixes the node of least temporary label; false once none is left.
  bool fixNext();
  void run();

  const std::vector<DijkstraStep>& steps() const { return steps_; }
  bool reached(int v) const { return label_[std::size_t(v)] != kNoLabel; }
  Extended dist(int v) const { return label_[std::size_t(v)]; }
  // Origin ... v by the predecessors; empty when v is not reached.
  std::vector<int> path(int v) const;
  int origin() const { return origin_; }

 private:
  const DistanceMatrices& matrices_;
  int origin_;
  std::vector<Extended> label_;
  std::vector<bool> fixed_;
  std::vector<int> predecessor_;
  std::vector<DijkstraStep> steps_;
};

}  // namespace nodra::distance

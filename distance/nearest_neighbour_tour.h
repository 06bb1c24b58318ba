#pragma once
// The nearest-neighbour tour over the working matrix (costs read in the direction of
// travel): from node 1, always on to the nearest node not yet visited (ties: the
// lowest number), then back to node 1. One object, its phases as member functions,
// used by the steps and by the tests alike.
//
//   NearestNeighbourTour method(matrices);
//   while (!method.done()) method.visitNext();
//   method.tourNodes(); method.result();
//
// O(n^2).
#include <vector>

#include "distance/distance_matrices.h"
#include "distance/salesman_tour.h"

namespace nodra::distance {

class NearestNeighbourTour {
 public:
  explicit NearestNeighbourTour(const DistanceMatrices& matrices);
  bool done() const { return int(path_.size()) >= matrices_.n; }
  // The nearest unvisited node from the last one visited, and goes there.
  int visitNext();
  void run();
  // The nodes visited so far, from node 1 (without the way back).
  const std::vector<int>& path() const { return path_; }
  // Node 1, the nodes in the order visited, node 1 again.
  std::vector<int> tourNodes() const;
  TourResult result() const;

 private:
  const DistanceMatrices& matrices_;
  std::vector<int> path_{1};
  std::vector<bool> visited_;
};

}  // namespace nodra::distance

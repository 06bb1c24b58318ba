#pragma once
// The shortest closed tour through all nodes that uses allowed links only (costs
// below kRouteLimit in the working matrix, read in the direction of travel), found
// exactly by dynamic programming over the subsets of nodes (Held and Karp): the
// cheapest path from node 1 through each set of nodes to each last node.
//
//   ExactTourResult best = ExactTour(matrices);   // matrices.n <= kExactTourMaxNodes
//   if (best.found) use(best.tourNodes, best.length);
//
// O(2^n n^2) time and O(2^n n) memory: about 0.1 s and 5 MB at 16 nodes.
#include <vector>

#include "distance/distance_matrices.h"

namespace nodra::distance {

inline constexpr int kExactTourMaxNodes = 16;

struct ExactTourResult {
  bool found = false;          // false: every tour needs a forbidden link
  std::vector<int> tourNodes;  // node 1, ..., node 1
  double length = 0;           // the exact sum of its links
};

ExactTourResult ExactTour(const DistanceMatrices& matrices);

}  // namespace nodra::distance

#pragma once
// A closed route of negative cost over the allowed links of the working matrix
// (the diagonal is no link), found by Bellman and Ford's method from every node
// at once: a node still improved after n rounds lies behind a negative cycle of
// the predecessor links.
//
//   std::vector<int> cycle = NegativeCycle(matrices);   // {2, 3, 2}, or empty: none
//
// O(n^3).
#include <vector>

#include "distance/distance_matrices.h"

namespace nodra::distance {

// The nodes of the cycle in travel order from its lowest-numbered node, which
// comes again at the end.
std::vector<int> NegativeCycle(const DistanceMatrices& matrices);

}  // namespace nodra::distance

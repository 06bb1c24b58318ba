#pragma once
// The two cost matrices the three distance models work on, as Calculate reads them
// from the grid: the data as typed and the working copy the models choose by.
//
//   DistanceMatrices m = ReadDistanceMatrix(n, cell).matrices;   // distance_input.h
//   m.working(i, j);   // the cost from node i to node j, 1 <= i, j <= m.n
#include "distance/distance_limits.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::distance {

struct DistanceMatrices {
  int n = 0;
  // Indices 1..n are used; entries outside them stay 0.
  Matrix<Real6> data{kMaxNodes + 1, kMaxNodes + 1};     // as typed; -1 where a cell does not parse
  Matrix<Real6> working{kMaxNodes + 1, kMaxNodes + 1};  // what the models choose by
  bool unreadable = false;                              // some cell of the n x n block did not parse
};

}  // namespace nodra::distance

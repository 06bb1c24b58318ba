#pragma once
// A solution's totals as the exact sums of its links' costs as typed, each stored
// once as a six-byte real: a route of 0.1 + 0.2 costs 0.3, not the 0.30000000000003
// of a running sum of stored reals, and so the report shows what a student adds up.
// A total whose links are not all exact decimals (a forbidden link, costs of no
// common scale) keeps the solver's sum.
//
//   DistanceSolution s = SolveDistance(matrices, model, origin);
//   StoreExactTotals(s, matrices);   // s.tree.length == 127.7, not 127.7000000001
#include "distance/distance_matrices.h"
#include "distance/distance_solution.h"

namespace nodra::distance {

void StoreExactTotals(DistanceSolution& solution, const DistanceMatrices& matrices);

}  // namespace nodra::distance

#pragma once
// Cheapest routes between all pairs of nodes of a network with link costs (any
// sign), by Floyd's triple loop with strict improvement: a route through k replaces
// the known one only when it is strictly cheaper, so among equal routes the one
// found first (the direct link, then lower-numbered via nodes) is kept. Every
// stored distance is rounded to Real6; the sum is compared before its rounding, so
// a later route whose exact sum is below the rounded total still replaces it.
//
//   AllPairsRoutes r = FloydRoutes(n, working);           // 1-based, n <= 50
//   if (r.status == AllPairsRoutes::Status::Optimal) r.distance(i, j);
//   std::vector<int> via = RoutePath(r, i, j);             // intermediate nodes
//   FloydTrace trace; FloydRoutes(n, working, &trace);     // what improved, per k
//
// O(n^3) time, O(n^2) memory (the trace at most n^3 entries of 16 bytes).
#include <cstdint>
#include <vector>

#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::distance {

struct AllPairsRoutes {
  enum class Status {
    Optimal,
    NegativeCycle,  // some closed route costs less than 0: no cheapest routes exist
  };
  Status status = Status::Optimal;
  int n = 0;
  Matrix<Extended> distance;  // Real6-exact values; [i, i] = 0 unless a negative cycle
  Matrix<std::uint8_t> via;   // 0: the direct link; k: the route passes through node k
};

// What each intermediate node k changed: the cells (i, j) whose distance went
// down to `value` (a Real6 held exactly in a double), their via entry becoming k.
// The tables after any k are the starting ones with these changes replayed.
struct FloydImprovement {
  std::uint8_t i = 0;
  std::uint8_t j = 0;
  double value = 0;
};

struct FloydTrace {
  std::vector<std::vector<FloydImprovement>> improved;  // [k - 1], for every k run
  int negativeAt = 0;                                   // the k after which a diagonal entry fell below 0; 0: never
  int negativeNode = 0;                                 // the first node whose diagonal entry did
};

// `cost` is 1-based with at least n + 1 rows and columns. `trace`, when given,
// receives what every k improved.
AllPairsRoutes FloydRoutes(int n, const Matrix<Real6>& cost, FloydTrace* trace = nullptr);

// The intermediate nodes of the route from i to j, in route order (empty for the
// direct link); no node appears twice and neither i nor j is among them. Only for
// an Optimal result.
std::vector<int> RoutePath(const AllPairsRoutes& routes, int i, int j);

}  // namespace nodra::distance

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
//
// O(n^3) time, O(n^2) memory.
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

// `cost` is 1-based with at least n + 1 rows and columns.
AllPairsRoutes FloydRoutes(int n, const Matrix<Real6>& cost);

// The intermediate nodes of the route from i to j, in route order (empty for the
// direct link); no node appears twice and neither i nor j is among them. Only for
// an Optimal result.
std::vector<int> RoutePath(const AllPairsRoutes& routes, int i, int j);

}  // namespace nodra::distance

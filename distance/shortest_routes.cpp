/*
 * Runs Floyd's method over the whole working matrix, then reads the origin's row and rebuilds the
 * node list of each route below the limit; a negative cycle ends it with no routes.
 */
#include "distance/shortest_routes.h"

#include <cassert>

namespace nodra::distance {

ShortestRoutesResult ShortestRoutes(const DistanceMatrices& matrices, int origin, FloydTrace* trace) {
  const int n = matrices.n;
  assert(origin >= 1 && origin <= n);
  ShortestRoutesResult result;
  result.origin = origin;
  AllPairsRoutes floyd = FloydRoutes(n, matrices.working, trace);
  if (floyd.status == AllPairsRoutes::Status::NegativeCycle) {
    result.status = ShortestRoutesResult::Status::NegativeCycle;
    return result;
  }
  for (int j = 1; j <= n; ++j) {
    if (j == origin || !(floyd.distance(origin, j) < kRouteLimit)) continue;
    Route route{j, {origin}, floyd.distance(origin, j)};
    // RoutePath gives the nodes between the two ends, so both ends are added here.
    for (int k : RoutePath(floyd, origin, j)) route.nodes.push_back(k);
    route.nodes.push_back(j);
    result.routes.push_back(std::move(route));
  }
  return result;
}

}  // namespace nodra::distance

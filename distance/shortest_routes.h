#pragma once
// The cheapest route from one origin node to every other node, over the working
// matrix (costs of any sign; forbidden links cost kForbiddenCost). A node is
// reachable when its route costs less than kRouteLimit; the others get no route.
//
//   ShortestRoutesResult r = ShortestRoutes(matrices, origin);   // origin 1..n
//   if (r.status == ShortestRoutesResult::Status::Optimal)
//     for (const Route& route : r.routes) use(route.nodes, route.total);
//
// O(n^3) (Floyd's all-pairs method, floyd_routes.h).
#include <vector>

#include "distance/distance_matrices.h"
#include "distance/floyd_routes.h"
#include "workspace/real6.h"

namespace nodra::distance {

struct Route {
  int node = 0;            // the destination
  std::vector<int> nodes;  // origin, intermediate nodes, destination
  Extended total = 0;      // Real6-exact
};

struct ShortestRoutesResult {
  enum class Status {
    Optimal,
    NegativeCycle,  // some closed route costs less than 0: no cheapest routes exist
  };
  Status status = Status::Optimal;
  int origin = 0;
  std::vector<Route> routes;  // one per reachable node other than the origin, by node number
};

// `trace`, when given, receives what Floyd's method improved at each step.
ShortestRoutesResult ShortestRoutes(const DistanceMatrices& matrices, int origin, FloydTrace* trace = nullptr);

}  // namespace nodra::distance

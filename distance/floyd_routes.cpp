#include "distance/floyd_routes.h"

#include <cassert>

namespace nodra::distance {

AllPairsRoutes FloydRoutes(int n, const Matrix<Real6>& cost, FloydTrace* trace) {
  assert(cost.rows() > n && cost.cols() > n);
  AllPairsRoutes r;
  r.n = n;
  r.distance = Matrix<Extended>(n + 1, n + 1);
  r.via = Matrix<std::uint8_t>(n + 1, n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) r.distance(i, j) = i == j ? 0 : cost(i, j).load();

  Matrix<Extended>& d = r.distance;
  for (int k = 1; k <= n; ++k) {
    std::vector<FloydImprovement>* improved = nullptr;
    if (trace) improved = &trace->improved.emplace_back();
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        Extended s = d(i, k) + d(k, j);
        if (s < d(i, j)) {
          d(i, j) = RoundToReal6(s);
          r.via(i, j) = static_cast<std::uint8_t>(k);
          if (improved) improved->push_back({std::uint8_t(i), std::uint8_t(j), static_cast<double>(d(i, j))});
        }
      }
    }
    // A negative diagonal entry is a closed route of negative cost. Stop at once:
    // going on would only drive the distances towards minus infinity.
    for (int i = 1; i <= n; ++i) {
      if (d(i, i) < 0) {
        r.status = AllPairsRoutes::Status::NegativeCycle;
        if (trace) {
          trace->negativeAt = k;
          trace->negativeNode = i;
        }
        return r;
      }
    }
  }
  return r;
}

namespace {

void AppendVia(const AllPairsRoutes& routes, int i, int j, int depth, std::vector<int>& out) {
  int k = routes.via(i, j);
  if (k == 0) return;
  // Without a negative cycle the nesting stays below n; the bound keeps a table that
  // does not describe finite routes from recursing without end.
  assert(depth <= routes.n);
  if (depth > routes.n) return;
  AppendVia(routes, i, k, depth + 1, out);
  out.push_back(k);
  AppendVia(routes, k, j, depth + 1, out);
}

}  // namespace

std::vector<int> RoutePath(const AllPairsRoutes& routes, int i, int j) {
  assert(routes.status == AllPairsRoutes::Status::Optimal);
  std::vector<int> via;
  AppendVia(routes, i, j, 0, via);

  // A sum compared before its rounding can beat the stored total it rounds to:
  // through links of cost 0 the same total then comes in again by another node,
  // and the table describes a walk that leaves a node and comes back to it. Such
  // a loop costs nothing (no cycle is negative); the route goes without it.
  std::vector<int> route{i};
  std::vector<bool> onRoute(std::size_t(routes.n) + 1, false);
  onRoute[std::size_t(i)] = true;
  for (int k : via) {
    if (onRoute[std::size_t(k)]) {
      while (route.back() != k) {
        onRoute[std::size_t(route.back())] = false;
        route.pop_back();
      }
      continue;
    }
    route.push_back(k);
    onRoute[std::size_t(k)] = true;
  }
  // The destination itself can be among them too: the route then ends there.
  std::vector<int> out;
  for (std::size_t s = 1; s < route.size() && route[s] != j; ++s) out.push_back(route[s]);
  return out;
}

}  // namespace nodra::distance

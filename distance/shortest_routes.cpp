#include "distance/shortest_routes.h"

#include <cassert>

#include "distance/floyd_routes.h"
#include "workspace/numbers.h"

namespace nodra::distance {

std::optional<int> AcceptOrigin(const std::optional<std::string>& answer, int n) {
  if (!answer) return std::nullopt;
  IntegerParse parsed = ParseInteger(*answer);
  if (!parsed.ok || parsed.value < 1 || parsed.value > n) return std::nullopt;
  return int(parsed.value);
}

RouteReport ShortestRoutes(const DistanceMatrices& matrices, const NodeLabels& labels, int origin) {
  const int n = matrices.n;
  assert(origin >= 1 && origin <= n);
  RouteReport report;
  AllPairsRoutes floyd = FloydRoutes(n, matrices.working);
  if (floyd.status == AllPairsRoutes::Status::NegativeCycle) {
    report.status = RouteReport::Status::NegativeCycle;
    return report;
  }

  report.memo.write(0, "Solución:");
  report.memo.write(1, "desde: " + labels.row(origin));
  int line = 3;
  for (int j = 1; j <= n; ++j) {
    if (j == origin || !(floyd.distance(origin, j) < kRouteLimit)) continue;
    Route route{j, {origin}, floyd.distance(origin, j)};
    for (int k : RoutePath(floyd, origin, j)) route.nodes.push_back(k);
    route.nodes.push_back(j);

    std::string text;
    for (std::size_t s = 0; s + 1 < route.nodes.size(); ++s) text += labels.col(route.nodes[s]) + "-";
    text += labels.col(j) + ";  Costo total: " + FormatNumber(route.total);
    report.memo.write(line++, text);
    report.routes.push_back(std::move(route));
  }
  return report;
}

}  // namespace nodra::distance

#include "distance/spanning_tree.h"

#include <vector>

#include "workspace/numbers.h"

namespace nodra::distance {

TreeReport SpanningTree(const DistanceMatrices& matrices, const NodeLabels& labels) {
  const int n = matrices.n;
  const Matrix<Real6>& working = matrices.working;
  TreeReport report;

  // Node 1 is the root. dist[j]: cheapest link from the tree to node j, through near[j].
  std::vector<Extended> dist(std::size_t(n) + 1);
  std::vector<int> near(std::size_t(n) + 1, 1);
  std::vector<bool> inTree(std::size_t(n) + 1, false);
  for (int j = 2; j <= n; ++j) dist[std::size_t(j)] = working(1, j).load();

  int line = 2;
  for (int joined = 1; joined < n; ++joined) {
    // The cheapest node outside the tree; the lowest-numbered one among equals.
    int p = 0;
    for (int j = 2; j <= n; ++j)
      if (!inTree[std::size_t(j)] && (p == 0 || dist[std::size_t(j)] < dist[std::size_t(p)])) p = j;

    const int q = near[std::size_t(p)];
    const Extended cost = dist[std::size_t(p)];
    TreeLink link{p, q, !(cost < kRouteLimit)};
    std::string text = labels.col(p) + "-" + labels.col(q);
    if (link.forbidden) {
      report.status = TreeReport::Status::Disconnected;
      text = "** " + text;
    } else {
      // The cost that chose the link; on a symmetric grid it equals the cell of
      // row p, column q read as typed.
      report.length = RoundToReal6(report.length + cost);
    }
    report.memo.write(line++, text);
    report.links.push_back(link);

    inTree[std::size_t(p)] = true;
    for (int j = 2; j <= n; ++j) {
      if (inTree[std::size_t(j)]) continue;
      Extended c = working(p, j).load();
      if (c < dist[std::size_t(j)]) {  // an equal cost keeps the neighbour found first
        dist[std::size_t(j)] = c;
        near[std::size_t(j)] = p;
      }
    }
  }

  report.memo.write(0, report.status == TreeReport::Status::Tree
                           ? "Longitud del árbol: " + FormatNumber(report.length)
                           : std::string(kTreeDisconnectedLine));
  return report;
}

}  // namespace nodra::distance

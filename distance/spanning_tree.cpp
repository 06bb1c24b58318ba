#include "distance/spanning_tree.h"

namespace nodra::distance {

SpanningTreeResult SpanningTree(const DistanceMatrices& matrices, std::vector<PrimStep>* trace) {
  const int n = matrices.n;
  const Matrix<Real6>& working = matrices.working;
  SpanningTreeResult result;

  // Node 1 is the root. dist[j]: cheapest link from the tree to node j, through near[j].
  std::vector<Extended> dist(std::size_t(n) + 1);
  std::vector<int> near(std::size_t(n) + 1, 1);
  std::vector<bool> inTree(std::size_t(n) + 1, false);
  for (int j = 2; j <= n; ++j) dist[std::size_t(j)] = working(1, j).load();

  for (int joined = 1; joined < n; ++joined) {
    // The cheapest node outside the tree; the lowest-numbered one among equals.
    int p = 0;
    for (int j = 2; j <= n; ++j)
      if (!inTree[std::size_t(j)] && (p == 0 || dist[std::size_t(j)] < dist[std::size_t(p)])) p = j;

    const int q = near[std::size_t(p)];
    const Extended cost = dist[std::size_t(p)];
    TreeLink link{p, q, !(cost < kRouteLimit)};
    if (trace) {
      PrimStep step;
      step.link = link;
      step.cost = cost;
      for (int j = 2; j <= n; ++j)
        if (!inTree[std::size_t(j)]) step.candidates.push_back({j, near[std::size_t(j)], dist[std::size_t(j)]});
      trace->push_back(std::move(step));
    }
    if (link.forbidden) {
      result.status = SpanningTreeResult::Status::Disconnected;
    } else {
      // The cost that chose the link; on a symmetric grid it equals the cell of
      // row p, column q read as typed.
      result.length = RoundToReal6(result.length + cost);
    }
    result.links.push_back(link);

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
  return result;
}

}  // namespace nodra::distance

#include "distance/negative_cycle.h"

#include <algorithm>

namespace nodra::distance {

std::vector<int> NegativeCycle(const DistanceMatrices& m) {
  const int n = m.n;
  std::vector<Extended> dist(std::size_t(n) + 1, 0);
  std::vector<int> pred(std::size_t(n) + 1, 0);
  int last = 0;
  for (int round = 0; round < n; ++round) {
    last = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        if (i == j) continue;
        const Extended c = m.working(i, j).load();
        if (!(c < kRouteLimit)) continue;
        if (dist[std::size_t(i)] + c < dist[std::size_t(j)]) {
          dist[std::size_t(j)] = dist[std::size_t(i)] + c;
          pred[std::size_t(j)] = i;
          last = j;
        }
      }
    if (last == 0) return {};
  }
  // n steps back along the predecessors lands on the cycle, which the
  // predecessors then walk backwards.
  int v = last;
  for (int s = 0; s < n; ++s) v = pred[std::size_t(v)];
  std::vector<int> cycle{v};
  for (int u = pred[std::size_t(v)]; u != v; u = pred[std::size_t(u)]) cycle.push_back(u);
  std::reverse(cycle.begin(), cycle.end());
  // Told from its lowest-numbered node, so the same cycle always reads the same.
  std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
  cycle.push_back(cycle.front());
  return cycle;
}

}  // namespace nodra::distance

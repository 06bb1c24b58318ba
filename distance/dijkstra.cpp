/*
 * Grows the cheapest routes from one origin outward, fixing one node per step and recording a
 * snapshot of the labels after it. init must come before fixNext, and path follows the
 * predecessors that fixNext leaves behind. Node numbers index the arrays directly, so slot 0 stays
 * unused and 0 can mean no node.
 */
#include "distance/dijkstra.h"

#include <algorithm>

#include "distance/distance_limits.h"

namespace nodra::distance {

std::pair<int, int> Dijkstra::negativeLink() const {
  for (int i = 1; i <= matrices_.n; ++i)
    for (int j = 1; j <= matrices_.n; ++j)
      if (i != j && matrices_.working(i, j).load() < 0) return {i, j};
  return {0, 0};
}

bool Dijkstra::applies() const { return negativeLink().first == 0; }

void Dijkstra::init() {
  const std::size_t size = std::size_t(matrices_.n) + 1;
  label_.assign(size, kNoLabel);
  fixed_.assign(size, false);
  predecessor_.assign(size, 0);
  steps_.clear();
  label_[std::size_t(origin_)] = 0;
}

bool Dijkstra::fixNext() {
  const int n = matrices_.n;
  int v = 0;
  // The strict < keeps the lowest number among equal labels.
  for (int w = 1; w <= n; ++w)
    if (!fixed_[std::size_t(w)] && reached(w) && (v == 0 || label_[std::size_t(w)] < label_[std::size_t(v)])) v = w;
  if (v == 0) return false;
  fixed_[std::size_t(v)] = true;
  DijkstraStep step;
  step.fixed = v;
  step.distance = label_[std::size_t(v)];
  for (int w = 1; w <= n; ++w) {
    if (w == v || fixed_[std::size_t(w)]) continue;
    const Extended cost = matrices_.working(v, w).load();
    if (cost >= kRouteLimit) continue;
    // Rounded before comparing: with labels 4 for w, 1 for v and cost 2, through is 3 and w now
    // comes from v.
    const Extended through = RoundToReal6(label_[std::size_t(v)] + cost);
    if (through >= kRouteLimit) continue;
    if (!reached(w) || through < label_[std::size_t(w)]) {
      label_[std::size_t(w)] = through;
      predecessor_[std::size_t(w)] = v;
      step.updated.push_back(w);
    }
  }
  step.label = label_;
  step.isFixed = fixed_;
  steps_.push_back(std::move(step));
  return true;
}

void Dijkstra::run() {
  init();
  while (fixNext()) {
  }
}

std::vector<int> Dijkstra::path(int v) const {
  if (!reached(v)) return {};
  std::vector<int> nodes{v};
  while (v != origin_) nodes.push_back(v = predecessor_[std::size_t(v)]);
  std::reverse(nodes.begin(), nodes.end());
  return nodes;
}

}  // namespace nodra::distance

/*
 * Sorts the allowed links once, then walks through them and joins parts with a union-find,
 * recording every decision. init() must run before considerNext(), as it fills the order and
 * resets the parts. Earlier states are rebuilt from the recorded steps, not stored.
 */
#include "distance/kruskal.h"

#include <algorithm>
#include <numeric>

#include "distance/distance_limits.h"

namespace nodra::distance {

void Kruskal::init() {
  const int n = matrices_.n;
  order_.clear();
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      // Only the cells above the diagonal are read, so the matrix is taken as symmetric.
      const Extended cost = matrices_.working(i, j).load();
      if (cost < kRouteLimit) order_.push_back({i, j, cost, false});
    }
  // Stable: links of equal cost keep the order (first node, second node).
  std::stable_sort(order_.begin(), order_.end(),
                   [](const KruskalStep& a, const KruskalStep& b) { return a.cost < b.cost; });
  parent_.assign(std::size_t(n) + 1, 0);
  std::iota(parent_.begin(), parent_.end(), 0);
  next_ = 0;
  steps_.clear();
  length_ = 0;
  added_ = 0;
}

int Kruskal::findRoot(int v) {
  while (parent_[std::size_t(v)] != v) {
    // Pointing v at its grandparent shortens later searches and leaves the root unchanged.
    parent_[std::size_t(v)] = parent_[std::size_t(parent_[std::size_t(v)])];
    v = parent_[std::size_t(v)];
  }
  return v;
}

bool Kruskal::considerNext() {
  if (added_ >= matrices_.n - 1 || next_ >= order_.size()) return false;
  KruskalStep link = order_[next_++];
  const int a = findRoot(link.first), b = findRoot(link.second);
  link.added = a != b;
  if (link.added) {
    // The lower root wins, so the root of a part is its lowest node: joining roots 2 and 5 sets
    // parent_[5] to 2.
    parent_[std::size_t(std::max(a, b))] = std::min(a, b);
    length_ += link.cost;
    ++added_;
  }
  steps_.push_back(link);
  return true;
}

void Kruskal::run() {
  init();
  while (considerNext()) {
  }
}

// Replays the added links on a local array, leaving parent_ untouched. A count of 0 gives each
// node alone; a count past the end gives the final parts.
std::vector<std::vector<int>> Kruskal::partsAfter(int count) const {
  const int n = matrices_.n;
  std::vector<int> part(std::size_t(n) + 1);
  std::iota(part.begin(), part.end(), 0);
  auto root = [&part](int v) {
    while (part[std::size_t(v)] != v) v = part[std::size_t(v)];
    return v;
  };
  for (int s = 0; s < count && s < int(steps_.size()); ++s) {
    const KruskalStep& link = steps_[std::size_t(s)];
    if (!link.added) continue;
    const int a = root(link.first), b = root(link.second);
    part[std::size_t(std::max(a, b))] = std::min(a, b);
  }
  std::vector<std::vector<int>> parts;
  std::vector<int> index(std::size_t(n) + 1, -1);
  // Ascending node order makes the lowest node open its part, which sorts both the parts and their
  // members.
  for (int v = 1; v <= n; ++v) {
    const int r = root(v);
    if (index[std::size_t(r)] < 0) {
      index[std::size_t(r)] = int(parts.size());
      parts.emplace_back();
    }
    parts[std::size_t(index[std::size_t(r)])].push_back(v);
  }
  return parts;
}

}  // namespace nodra::distance

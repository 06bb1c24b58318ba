/*
 * Finds a shortest closed tour from node 1 by dynamic programming over sets of visited nodes, the
 * Held-Karp method. Each path is extended by one unvisited node at a time, and a second table
 * remembers the node before its end. Closing the full paths back to node 1 picks the best tour,
 * which those links then rebuild. With no allowed tour, found is not set.
 */
#include "distance/exact_tour.h"

#include <cassert>
#include <cstdint>
#include <limits>

namespace nodra::distance {

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

}  // namespace

ExactTourResult ExactTour(const DistanceMatrices& matrices) {
  const int n = matrices.n;
  assert(n <= kExactTourMaxNodes);
  ExactTourResult result;
  // Repeats the limit of the assert, which disappears when NDEBUG is defined, and covers an empty
  // network too.
  if (n < 1 || n > kExactTourMaxNodes) return result;
  auto cost = [&](int i, int j) {
    const Extended c = matrices.working(i, j).load();
    // Forbidden links become infinity, so one comparison with kNone rules them out.
    return c < kRouteLimit ? double(c) : kNone;
  };
  // A single node has no path to extend, so its tour is the link from node 1 to itself, if
  // allowed.
  if (n == 1) {
    result.length = cost(1, 1);
    result.found = result.length != kNone;
    if (result.found) result.tourNodes = {1, 1};
    return result;
  }

  // Nodes 2..n are bits 0..n-2. best[mask * m + b]: the cheapest path that leaves
  // node 1, visits exactly the nodes of `mask` and ends at node b + 2 (in mask).
  const int m = n - 1;
  // The tables double with each node: 16 nodes give 32768 masks times 15 ends, 491520 entries
  // each.
  const std::size_t masks = std::size_t(1) << m;
  std::vector<double> best(masks * std::size_t(m), kNone);
  std::vector<std::int8_t> from(masks * std::size_t(m), -1);
  auto at = [m](std::size_t mask, int b) { return mask * std::size_t(m) + std::size_t(b); };
  for (int b = 0; b < m; ++b) best[at(std::size_t(1) << b, b)] = cost(1, b + 2);
  // Adding a node always gives a larger mask, such as 5 to 7, so going upwards each entry is final
  // before it is extended.
  for (std::size_t mask = 1; mask < masks; ++mask) {
    for (int b = 0; b < m; ++b) {
      const double here = best[at(mask, b)];
      if (!(mask >> b & 1) || here == kNone) continue;
      for (int c = 0; c < m; ++c) {
        if (mask >> c & 1) continue;
        const double link = cost(b + 2, c + 2);
        if (link == kNone) continue;
        const std::size_t next = mask | std::size_t(1) << c;
        // The strict comparison keeps the first path found when two cost the same.
        if (here + link < best[at(next, c)]) {
          best[at(next, c)] = here + link;
          from[at(next, c)] = std::int8_t(b);
        }
      }
    }
  }
  const std::size_t all = masks - 1;
  int last = -1;
  double length = kNone;
  for (int b = 0; b < m; ++b) {
    const double back = cost(b + 2, 1);
    if (best[at(all, b)] == kNone || back == kNone) continue;
    if (best[at(all, b)] + back < length) {
      length = best[at(all, b)] + back;
      last = b;
    }
  }
  if (last < 0) return result;

  result.found = true;
  result.length = length;
  std::vector<int> reversed{1};
  // Walks back from the last node, dropping it from the mask each time, until the -1 of a one-node
  // path ends the loop. The list comes out backwards and must be turned round, since costs may
  // differ by direction.
  for (std::size_t mask = all; last >= 0;) {
    reversed.push_back(last + 2);
    const int previous = from[at(mask, last)];  // NOLINT(bugprone-signed-char-misuse): -1 stands for node 1
    mask &= ~(std::size_t(1) << last);
    last = previous;
  }
  reversed.push_back(1);
  result.tourNodes.assign(reversed.rbegin(), reversed.rend());
  return result;
}

}  // namespace nodra::distance

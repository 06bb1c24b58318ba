/*
 * Shortens a closed tour by repeated exchanges of two links. run() calls improveOnce() until it
 * returns false; a call rebuilds the prefix sums with prepare(), scores pairs of places with
 * change(), reverses the part between the best pair and records the exchange. The sums describe
 * the tour as it stood at prepare(), so change() must not be used on them after a later reversal.
 */
#include "distance/two_opt_tour.h"

#include <algorithm>
#include <cmath>

#include "distance/distance_limits.h"

namespace nodra::distance {

void TwoOptTour::prepare() {
  const std::size_t links = tour_.size() - 1;
  forward_.assign(links + 1, 0);
  backward_.assign(links + 1, 0);
  forbidden_.assign(links + 1, 0);
  // Forbidden links are counted, not added: their cost would swamp every other one.
  for (std::size_t s = 0; s < links; ++s) {
    const Extended there = cost(tour_[s], tour_[s + 1]), back = cost(tour_[s + 1], tour_[s]);
    const bool either = there >= kRouteLimit || back >= kRouteLimit;
    forward_[s + 1] = forward_[s] + (either ? 0 : there);
    backward_[s + 1] = backward_[s] + (either ? 0 : back);
    forbidden_[s + 1] = forbidden_[s] + (either ? 1 : 0);
  }
}

Extended TwoOptTour::change(int i, int j) const {
  const auto t = [this](int k) { return tour_[std::size_t(k)]; };
  // Links i+1 to j-1 are run backwards. For tour 1 2 3 4 1 with i = 0, j = 2 and costs 1-2 = 5,
  // 3-4 = 6, 1-3 = 3, 2-4 = 4, 2-3 = 2, 3-2 = 3, inner is 1 and the change is 7 - 11 + 1 = -3.
  const Extended inner = (backward_[std::size_t(j)] - backward_[std::size_t(i + 1)]) -
                         (forward_[std::size_t(j)] - forward_[std::size_t(i + 1)]);
  return RoundToReal6((cost(t(i), t(j)) + cost(t(i + 1), t(j + 1))) - (cost(t(i), t(i + 1)) + cost(t(j), t(j + 1))) +
                      inner);
}

bool TwoOptTour::improveOnce() {
  const int links = int(tour_.size()) - 1;
  // With 3 links the one candidate pair is 0 and 2, which meet at node 1, so there is nothing to
  // try.
  if (links < 4) return false;
  prepare();
  int bestI = -1, bestJ = -1;
  Extended best = 0;
  for (int i = 0; i + 2 < links; ++i)
    for (int j = i + 2; j < links; ++j) {
      if (i == 0 && j == links - 1) continue;  // the two links meet at node 1: the same tour
      // Only exchanges among allowed links: a forbidden link is never taken in nor counted on.
      const auto t = [this](int k) { return tour_[std::size_t(k)]; };
      if (cost(t(i), t(j)) >= kRouteLimit || cost(t(i + 1), t(j + 1)) >= kRouteLimit ||
          cost(t(i), t(i + 1)) >= kRouteLimit || cost(t(j), t(j + 1)) >= kRouteLimit ||
          forbidden_[std::size_t(j)] != forbidden_[std::size_t(i + 1)])
        continue;
      const Extended c = change(i, j);
      if (c < best) best = c, bestI = i, bestJ = j;
    }
  if (bestI < 0 || !(best < 0) || std::fabs(best) >= kRouteLimit) return false;
  TwoOptExchange e{tour_[std::size_t(bestI)],
                   tour_[std::size_t(bestI + 1)],
                   tour_[std::size_t(bestJ)],
                   tour_[std::size_t(bestJ + 1)],
                   best,
                   {}};
  // Places bestI+1 to bestJ turn round: 1 2 3 4 1 with places 0 and 2 becomes 1 3 2 4 1. Both ends
  // stay put, and e must copy its four nodes before this moves them.
  std::reverse(tour_.begin() + bestI + 1, tour_.begin() + bestJ + 1);
  e.tourAfter = tour_;
  exchanges_.push_back(std::move(e));
  return true;
}

void TwoOptTour::run() {
  while (improveOnce()) {
  }
}

}  // namespace nodra::distance

/*
 * Builds a closed tour by inserting one outside node at a time and records what each step weighed.
 * start() must come first, since it sets the two-node tour and the membership flags that
 * insertNext() relies on; run() does both in order. tour_ and inTour_ change together, so a node
 * is a candidate exactly while it is not in the tour.
 */
#include "distance/insertion_heuristic_tour.h"

#include <cmath>

#include "distance/distance_limits.h"

namespace nodra::distance {

InsertionHeuristicTour::InsertionHeuristicTour(const DistanceMatrices& matrices, InsertionRule rule)
    : matrices_(matrices), rule_(rule) {}

void InsertionHeuristicTour::start() {
  const int n = matrices_.n;
  tour_ = {1, 1};
  inTour_.assign(std::size_t(n) + 1, false);
  inTour_[1] = true;
  steps_.clear();
  int partner = 0;
  // Strict comparisons keep the lowest node on ties. With a single node no partner is found, and
  // the tour 1, 1 already counts as done.
  for (int v = 2; v <= n; ++v)
    if (partner == 0 ||
        (rule_ == InsertionRule::Cheapest ? cost(1, v) < cost(1, partner) : cost(1, v) > cost(1, partner)))
      partner = v;
  if (partner == 0) return;
  tour_ = {1, partner, 1};
  inTour_[std::size_t(partner)] = true;
}

InsertionCandidate InsertionHeuristicTour::cheapestPlace(int k) const {
  InsertionCandidate best{k, 0, 0, 0};
  for (std::size_t t = 0; t + 1 < tour_.size(); ++t) {
    const int a = tour_[t], b = tour_[t + 1];
    // The detour replaces link a-b: with costs 4 and 5 through k and 6 direct, it adds 3.
    const Extended added = RoundToReal6((cost(a, k) + cost(k, b)) - cost(a, b));
    if (t == 0 || added < best.added) best.place = int(t), best.added = added;
  }
  // The closing node 1 repeats tour_[0], so the loop stops before it.
  best.distance = cost(tour_[0], k);
  for (std::size_t t = 1; t + 1 < tour_.size(); ++t) best.distance = std::min(best.distance, cost(tour_[t], k));
  return best;
}

// Call only while done() is false: without an outside node there is no candidate to choose.
HeuristicStep InsertionHeuristicTour::insertNext() {
  HeuristicStep step;
  step.tourBefore = tour_;
  for (int v = 1; v <= matrices_.n; ++v)
    if (!inTour_[std::size_t(v)]) step.candidates.push_back(cheapestPlace(v));
  const InsertionCandidate* chosen = nullptr;
  for (const InsertionCandidate& c : step.candidates)
    if (!chosen || (rule_ == InsertionRule::Cheapest ? c.added < chosen->added : c.distance > chosen->distance))
      chosen = &c;
  step.chosen = *chosen;
  // Inserting after position place splits that link: node 2 at place 1 of 1, 3, 1 gives 1, 3, 2,
  // 1.
  tour_.insert(tour_.begin() + step.chosen.place + 1, step.chosen.node);
  inTour_[std::size_t(step.chosen.node)] = true;
  steps_.push_back(step);
  return step;
}

void InsertionHeuristicTour::run() {
  start();
  while (!done()) insertNext();
}

TourResult InsertionHeuristicTour::result() const { return TourResultOf(matrices_, tour_); }

TourResult TourResultOf(const DistanceMatrices& matrices, const std::vector<int>& tourNodes) {
  TourResult r;
  r.tourNodes = tourNodes;
  Extended total = 0;
  for (std::size_t t = 1; t < tourNodes.size(); ++t) {
    const Extended c = matrices.working(tourNodes[t - 1], tourNodes[t]).load();
    const Extended sum = total + c;
    total = std::fabs(sum) < kRouteLimit ? RoundToReal6(sum) : sum;
    r.linkForbidden.push_back(c > kRouteLimit);
  }
  r.total = total;
  if (!(total < kRouteLimit)) r.status = TourResult::Status::NoSatisfactoryTour;
  return r;
}

}  // namespace nodra::distance

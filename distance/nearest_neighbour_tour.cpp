/*
 * Grows a path from node 1 by one node per visitNext, with visited_ marking what path_ already
 * holds. tourNodes and result work out the closed tour and its total from that path without
 * changing it.
 */
#include "distance/nearest_neighbour_tour.h"

#include <cmath>

#include "distance/distance_limits.h"

namespace nodra::distance {

NearestNeighbourTour::NearestNeighbourTour(const DistanceMatrices& matrices)
    : matrices_(matrices), visited_(std::size_t(matrices.n) + 1, false) {
  visited_[1] = true;
}

int NearestNeighbourTour::visitNext() {
  const int from = path_.back();
  // 0 stands for no candidate yet. The strict comparison keeps the lowest number on ties: costs 5,
  // 3, 3 to nodes 2, 3, 4 choose node 3.
  int best = 0;
  for (int v = 1; v <= matrices_.n; ++v)
    if (!visited_[std::size_t(v)] &&
        (best == 0 || matrices_.working(from, v).load() < matrices_.working(from, best).load()))
      best = v;
  if (best == 0) return 0;
  visited_[std::size_t(best)] = true;
  path_.push_back(best);
  return best;
}

void NearestNeighbourTour::run() {
  while (!done()) visitNext();
}

std::vector<int> NearestNeighbourTour::tourNodes() const {
  std::vector<int> tour = path_;
  tour.push_back(1);
  return tour;
}

// Totals as the window's tour adds them (salesman_tour.cpp): Real6 after every link while
// below the limit, Extended past it.
TourResult NearestNeighbourTour::result() const {
  TourResult r;
  r.tourNodes = tourNodes();
  Extended total = 0;
  for (std::size_t t = 1; t < r.tourNodes.size(); ++t) {
    const Extended c = matrices_.working(r.tourNodes[t - 1], r.tourNodes[t]).load();
    const Extended sum = total + c;
    total = std::fabs(sum) < kRouteLimit ? RoundToReal6(sum) : sum;
    r.linkForbidden.push_back(c > kRouteLimit);
  }
  r.total = total;
  // Negated so that a total equal to the limit, or NaN, fails too.
  if (!(total < kRouteLimit)) r.status = TourResult::Status::NoSatisfactoryTour;
  return r;
}

}  // namespace nodra::distance

#pragma once
// How good a tour is, as the last step of every tour method says it: a lower bound,
// for up to 16 nodes the exact optimum, and how far above the best the tour can be.
#include <string>
#include <vector>

#include "distance/distance_steps.h"

namespace nodra::distance {

void AddQuality(Step& step, const SolvedDistanceProblem& p, const TourResult& tour,
                const std::vector<std::string>& names);

}  // namespace nodra::distance

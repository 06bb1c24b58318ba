#pragma once
// The steps of 2-opt: the window's tour (nearest insertion), each exchange of two
// links that shortens it most, until none does; the tour, its length and how good it is.
//
//   StepsDocument doc = BuildTwoOptSteps(problem, solution);   // solution: the window's
#include <memory>

#include "distance/distance_steps.h"

namespace nodra::distance {

StepsDocument BuildTwoOptSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                               const std::shared_ptr<const DistanceSolution>& solution);

}  // namespace nodra::distance

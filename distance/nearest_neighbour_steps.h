#pragma once
// The steps of the nearest-neighbour tour: each move to the nearest unvisited node,
// with the costs to every unvisited node; the tour, its length, and how good it is.
//
//   StepsDocument doc = BuildNearestNeighbourSteps(problem, solution);   // solution: the window's
#include <memory>

#include "distance/distance_steps.h"

namespace nodra::distance {

StepsDocument BuildNearestNeighbourSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                                         const std::shared_ptr<const DistanceSolution>& solution);

}  // namespace nodra::distance

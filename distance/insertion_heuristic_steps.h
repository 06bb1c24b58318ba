#pragma once
// The steps of the tour by cheapest or farthest insertion: the first tour of two
// nodes, each insertion with what every outside node would add at its cheapest place
// (and, farthest insertion, its distance from the tour); the tour, its length and how
// good it is.
//
//   StepsDocument doc = BuildInsertionHeuristicSteps(problem, solution, InsertionRule::Farthest);
#include <memory>

#include "distance/distance_steps.h"
#include "distance/insertion_heuristic_tour.h"

namespace nodra::distance {

StepsDocument BuildInsertionHeuristicSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                                           const std::shared_ptr<const DistanceSolution>& solution, InsertionRule rule);

}  // namespace nodra::distance

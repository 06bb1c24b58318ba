#pragma once
// The steps of the cheapest routes by Dijkstra's labels: each node fixed with its
// label and the labels it lowered, in a table of temporary and fixed labels; then the
// routes and the inequalities that prove no route can be shortened. With a negative
// cost Dijkstra does not apply: the first step says why and Floyd's steps follow.
//
//   StepsDocument doc = BuildDijkstraSteps(problem, solution, floydTrace);
#include <memory>

#include "distance/distance_steps.h"

namespace nodra::distance {

StepsDocument BuildDijkstraSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                                 const std::shared_ptr<const DistanceSolution>& solution,
                                 const std::shared_ptr<const FloydTrace>& floyd);

}  // namespace nodra::distance

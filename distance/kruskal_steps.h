#pragma once
// The steps of the spanning tree by Kruskal's method: the links in order of cost,
// each added or discarded because it would close a cycle, with the parts after each
// step; then the cut property that proves the tree shortest (or the parts of a
// network that is not connected).
//
//   StepsDocument doc = BuildKruskalSteps(problem, solution);   // solution: the window's (Prim's)
#include <memory>

#include "distance/distance_steps.h"

namespace nodra::distance {

StepsDocument BuildKruskalSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                                const std::shared_ptr<const DistanceSolution>& solution);

}  // namespace nodra::distance

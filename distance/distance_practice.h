#pragma once
// The practice of a distance calculation: the questions of the steps of the chosen
// method, for the student to answer one by one (workspace/practice.h). Floyd and
// Dijkstra (route_practice.h), Prim and Kruskal (tree_practice.h), and the tour
// methods (tour_practice.h) ask theirs on the problem as the last Calculate read
// it, from the origin it chose, with the costs' exact decimals.
//
//   std::unique_ptr<PracticeEngine> engine = MakeDistancePractice(problem, "kruskal");
//   PracticeSession session(std::move(engine));
//
// Null when there is nothing to practise: fewer than two nodes.
#include <memory>
#include <string>

#include "distance/distance_steps.h"
#include "workspace/practice.h"

namespace nodra::distance {

// `method`: a name of the model's step methods ("floyd", "dijkstra", "prim",
// "kruskal", "insercion-mas-cercana", "vecino-mas-cercano", "insercion-mas-barata",
// "insercion-mas-lejana", "2-opt"); another name means the model's defined method.
std::unique_ptr<PracticeEngine> MakeDistancePractice(std::shared_ptr<const SolvedDistanceProblem> problem,
                                                     const std::string& method);

}  // namespace nodra::distance

#pragma once
// The distance network at a step of the steps of a method other than the window's
// (workspace/step_methods.h): Dijkstra's fixed nodes and their route links, Kruskal's
// links added so far (the one of the step highlighted, a discarded one marked), the
// tour of a heuristic or of 2-opt so far with the links the step put in. The index
// of a step is that of the method's steps document; -1, or its last steps, the
// method's whole answer.
//
//   NetworkDiagram d = DistanceMethodDiagram(problem, solution, trace, "kruskal", 3);
//
// O(n^2) after the method's run (O(n^3) for the insertions).
#include <string>

#include "distance/distance_steps.h"
#include "workspace/network_diagram.h"

namespace nodra::distance {

NetworkDiagram DistanceMethodDiagram(const SolvedDistanceProblem& problem, const DistanceSolution& solution,
                                     const DistanceTrace& trace, const std::string& method, int step);

}  // namespace nodra::distance

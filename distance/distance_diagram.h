#pragma once
// The distance network as the diagram window draws it: one node per grid node
// (its column label), one arc per allowed link with its cost as typed (one
// undirected edge per pair when "Simétrica" is selected), and after a Calculate
// the solution of the model: the route tree from the origin with each node's
// distance, the spanning tree with its length, or the tour in order with its
// length. For a step of the steps document it shows what that step has built:
// the distances known after Floyd's node k, the tree so far, the tour so far.
//
//   NetworkDiagram typed = DistanceProblemDiagram(matrices, labels, costTexts, symmetric);
//   NetworkDiagram solved = DistanceSolutionDiagram(problem, solution, trace, -1);   // -1: the solution
//
// O(n^2) (a Floyd step replays the trace up to it: O(n^3) at most).
#include <string>

#include "distance/distance_steps.h"
#include "workspace/network_diagram.h"

namespace nodra::distance {

NetworkDiagram DistanceProblemDiagram(const DistanceMatrices& matrices, const NodeLabels& labels,
                                      const Matrix<std::string>& costTexts, bool symmetric);

// The title of the diagram of a network of no nodes, which has nothing else.
inline constexpr const char* kNoNodesTitle = "La red no tiene nodos: no hay nada que dibujar";

// `step` is an index of the steps document BuildDistanceSteps makes for the same
// solve; -1 (or the document's last steps) shows the whole solution.
NetworkDiagram DistanceSolutionDiagram(const SolvedDistanceProblem& problem, const DistanceSolution& solution,
                                       const DistanceTrace& trace, int step);

}  // namespace nodra::distance

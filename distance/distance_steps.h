#pragma once
// The steps of a distance calculation as a student follows them, with the proof
// that the answer is right (or how far it can be from the best):
// - routes: Floyd's tables after each intermediate node, the cells that improved
//   highlighted, then the routes from the origin and the inequalities that show
//   none can be shortened (or the negative cycle that stopped the method);
// - tree: each link Prim's method adds, the cheapest link of every other node into
//   the tree, then the cut property (or the parts of a network that is not connected);
// - tour: each insertion, then the tour, a lower bound, for up to 16 nodes the exact
//   optimum, and how far the tour can be above it.
//
//   DistanceTrace trace;
//   DistanceSolution s = SolveDistance(problem.matrices, problem.model, problem.origin, &trace);
//   StepsDocument doc = BuildDistanceSteps(problem, s, std::move(trace));
#include <memory>
#include <string>
#include <vector>

#include "distance/distance_input.h"
#include "distance/distance_solution.h"
#include "workspace/matrix.h"
#include "workspace/steps_document.h"

namespace nodra::distance {

// The problem a Calculate solved, as read then.
struct SolvedDistanceProblem {
  DistanceModel model = DistanceModel::ShortestRoute;
  int origin = 0;         // the routes' origin, 1..n
  bool symmetric = true;  // "Simétrica" was selected
  DistanceMatrices matrices;
  NodeLabels labels;
  Matrix<std::string> costTexts;  // (i, j): the text of the cell of row i, column j
};

// Grid texts of the problem, read the way Calculate reads the matrices.
Matrix<std::string> ReadCostTexts(int n, const CellReader& cell);

// How the steps name node k: its column label, or "nodo k" when that is empty or
// another node of the n has it too.
std::vector<std::string> StepNodeNames(const NodeLabels& labels, int n);

StepsDocument BuildDistanceSteps(const SolvedDistanceProblem& problem, const DistanceSolution& solution,
                                 DistanceTrace trace);

// One document per model, as BuildDistanceSteps chooses them.
StepsDocument BuildRouteSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                              const std::shared_ptr<const DistanceSolution>& solution,
                              const std::shared_ptr<const FloydTrace>& trace);
StepsDocument BuildTreeSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                             const std::shared_ptr<const DistanceSolution>& solution,
                             const std::shared_ptr<const std::vector<PrimStep>>& trace);
StepsDocument BuildTourSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                             const std::shared_ptr<const DistanceSolution>& solution,
                             const std::shared_ptr<const std::vector<Insertion>>& trace);

}  // namespace nodra::distance

/*
 * Prepares the texts, node names and shared data that the three step builders work from, then
 * hands over to the builder of the problem's model.
 */
#include "distance/distance_steps.h"

#include <map>

#include "workspace/numbers.h"

namespace nodra::distance {

Matrix<std::string> ReadCostTexts(int n, const CellReader& cell) {
  Matrix<std::string> texts(n + 1, n + 1);
  // The reader takes the column first, so matrix entry (i, j) is cell(j, i).
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) texts(i, j) = cell(j, i);
  return texts;
}

std::vector<std::string> StepNodeNames(const NodeLabels& labels, int n) {
  std::map<std::string, int> uses;
  for (int k = 1; k <= n; ++k) ++uses[labels.col(k)];
  std::vector<std::string> names(std::size_t(std::max(n, 1)) + 1);
  for (int k = 1; k <= std::max(n, 1); ++k) {
    const std::string& label = labels.col(k);
    // Every holder of a repeated label is renamed, not only the later ones: A, B, A gives "nodo
    // 1", "B", "nodo 3".
    names[std::size_t(k)] = label.empty() || uses[label] > 1 ? "nodo " + FormatInteger(k) : label;
  }
  return names;
}

StepsDocument BuildDistanceSteps(const SolvedDistanceProblem& problem, const DistanceSolution& solution,
                                 DistanceTrace trace) {
  // Copied into shared ownership because the window's solution is a local and its solved problem
  // is reset by the next Calculate.
  auto p = std::make_shared<const SolvedDistanceProblem>(problem);
  auto s = std::make_shared<const DistanceSolution>(solution);
  switch (problem.model) {
    case DistanceModel::ShortestRoute:
      return BuildRouteSteps(p, s, std::make_shared<const FloydTrace>(std::move(trace.floyd)));
    case DistanceModel::SpanningTree:
      return BuildTreeSteps(p, s, std::make_shared<const std::vector<PrimStep>>(std::move(trace.prim)));
    case DistanceModel::SalesmanTour:
      return BuildTourSteps(p, s, std::make_shared<const std::vector<Insertion>>(std::move(trace.insertions)));
  }
  return {};
}

}  // namespace nodra::distance

/*
 * Turns a solved problem and the trace of its solver into the steps document a student reads.
 * BuildDistanceSteps answers a network without nodes itself and hands any other to the builder of
 * the problem's model. ReadCostTexts and StepNodeNames prepare the cell texts and node names, both
 * indexed from 1 like the nodes.
 */
#include "distance/distance_steps.h"

#include <map>

#include "workspace/numbers.h"

namespace nodra::distance {

Matrix<std::string> ReadCostTexts(int n, const CellReader& cell) {
  // Row 0 and column 0 stay empty so that nodes index from 1. The reader takes the column first,
  // hence cell(j, i) for row i, column j.
  Matrix<std::string> texts(n + 1, n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) texts(i, j) = cell(j, i);
  return texts;
}

std::vector<std::string> StepNodeNames(const NodeLabels& labels, int n) {
  std::map<std::string, int> uses;
  for (int k = 1; k <= n; ++k) ++uses[labels.col(k)];
  // Entry 1 exists even when n is 0, so the first node can be named in an empty network.
  std::vector<std::string> names(std::size_t(std::max(n, 1)) + 1);
  for (int k = 1; k <= std::max(n, 1); ++k) {
    const std::string& label = labels.col(k);
    // If nodes 1 and 3 are both labelled "A", they become "nodo 1" and "nodo 3"; a label used once
    // is kept.
    names[std::size_t(k)] = label.empty() || uses[label] > 1 ? "nodo " + FormatInteger(k) : label;
  }
  return names;
}

namespace {

// An empty node count calculates, and the report gives a length of 0; the steps
// have nothing to build and say so, naming no node.
StepsDocument NoNodesSteps(DistanceModel model) {
  const char* title = "Ruta más corta";
  const char* length = "";
  if (model == DistanceModel::SpanningTree) title = "Árbol de mínima expansión", length = "Longitud del árbol: 0";
  if (model == DistanceModel::SalesmanTour) title = "Viajante de comercio", length = "Longitud: 0";
  // Capturing the bare pointer is enough: it points to a string literal, which outlives the
  // document.
  return StepsDocument(title, {"La red no tiene nodos"}, [length](int) {
    Step step{"La red no tiene nodos", {}};
    step.blocks.push_back(StepBlock::Sentence(
        "El número de nodos está vacío o es 0: no hay ningún nodo que unir ni que recorrer, así que el método no da "
        "ningún paso."));
    if (*length) step.blocks.push_back(StepBlock::Key(length));
    return step;
  });
}

}  // namespace

StepsDocument BuildDistanceSteps(const SolvedDistanceProblem& problem, const DistanceSolution& solution,
                                 DistanceTrace trace) {
  if (problem.matrices.n == 0) return NoNodesSteps(problem.model);
  auto p = std::make_shared<const SolvedDistanceProblem>(problem);
  auto s = std::make_shared<const DistanceSolution>(solution);
  // The problem's model decides, not the solution's, and only that model's part of the trace is
  // moved out, so all three arguments must come from the same solve.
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

/*
 * Builds the drawing in one pass over the pairs of real servers and tasks, after collecting which
 * pairs are assigned or on a path. A step, when given, supplies both sets and the title; otherwise
 * the result supplies the assignment. The total is added up in the same pass, in the units of the
 * typed costs.
 */
#include "assignment/assignment_diagram.h"

#include <algorithm>
#include <set>

#include "assignment/dual_prices.h"
#include "assignment/line_names.h"

namespace nodra::assignment {

NetworkDiagram BuildAssignmentDiagram(const AssignmentProblem& problem, const AssignmentLabels& labels,
                                      const AssignmentResult* result, const StepAssignment* step) {
  const int servers = problem.servers, tasks = problem.tasks;
  const int n = std::max(servers, tasks);
  const std::vector<std::string> rowNames = LineNames(labels.serverColumn, n, "fila");
  const std::vector<std::string> columnNames = LineNames(labels.taskRow, n, "columna");
  NetworkDiagram d;
  d.layout = DiagramLayout::Bipartite;
  // Servers go in first and tasks after them, because the arcs below refer to nodes by position.
  for (int i = 1; i <= servers; ++i) d.nodes.push_back({rowNames[std::size_t(i)], "", NodeRole::Normal, 0});
  for (int j = 1; j <= tasks; ++j) d.nodes.push_back({columnNames[std::size_t(j)], "", NodeRole::Normal, 1});

  std::set<std::pair<int, int>> assigned, onPath;
  if (step) {
    assigned.insert(step->starred.begin(), step->starred.end());
    onPath.insert(step->onPath.begin(), step->onPath.end());
    d.title = step->title;
  } else if (result) {
    // Runs to the square's size, so dummy pairs enter the set too; the loops below stop at the
    // real servers and tasks and never ask for them.
    for (int i = 1; i <= result->n; ++i) assigned.insert({i, result->taskOf[std::size_t(i)]});
  }
  const TypedCosts typed = ReadTypedCosts(problem);
  BigInteger total;
  for (int i = 1; i <= servers; ++i)
    for (int j = 1; j <= tasks; ++j) {
      if (!typed.allowed(i, j)) continue;
      DiagramArc arc;
      // With 3 servers, the pair (2, 1) joins node 1 to node 3, the first task.
      arc.from = i - 1;
      arc.to = servers + j - 1;
      arc.text = typed.decimal(typed.units(i, j));
      arc.directed = false;
      // The path is tested first, so a pair that is both assigned and on the path is drawn as
      // path. It still counts in the total below.
      if (onPath.count({i, j})) {
        arc.role = ArcRole::OnPath;
        arc.weight = 1;
      } else if (assigned.count({i, j})) {
        arc.role = ArcRole::Solution;
        arc.weight = 1;
      } else {
        arc.role = result ? ArcRole::Faint : ArcRole::Normal;
      }
      if (assigned.count({i, j})) total += typed.units(i, j);
      d.arcs.push_back(std::move(arc));
    }
  d.arcMeanings = {{ArcRole::Normal, "pareja permitida, con su costo"},
                   {ArcRole::Solution, "pareja asignada, con su costo"},
                   {ArcRole::OnPath, "camino de este paso"},
                   {ArcRole::Faint, "pareja no asignada"}};
  if (problem.objective == Objective::Maximize) {
    // Changes the texts by position, so Normal and Solution must stay the first two entries above.
    d.arcMeanings[0].second = "pareja permitida, con su beneficio";
    d.arcMeanings[1].second = "pareja asignada, con su beneficio";
  }
  if (result && !step) {
    const std::string word = problem.objective == Objective::Maximize ? "Beneficio" : "Costo";
    d.title =
        result->status == AssignmentStatus::Optimal ? word + " total: " + typed.decimal(total) : "Problema infactible";
  }
  return d;
}

}  // namespace nodra::assignment

/*
 * Solves small assignment problems written as text and checks the network diagram built from them:
 * its nodes, the role and text of its arcs, and its title. Read turns the text into problem,
 * labels and result, BuildAssignmentDiagram draws them, and Arcs lists the arcs of one role for
 * comparison. The last two arguments of the builder choose the picture: no result gives the plain
 * network, a result gives the solution, and a step gives that stage of the method.
 */
#include "assignment/assignment_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assignment/assignment_instances.h"

namespace nodra::assignment {
namespace {

// Keeps together what one diagram is built from. The builder gets the result by address, so the
// struct has to live through the call.
struct Drawn {
  AssignmentProblem problem;
  AssignmentLabels labels;
  AssignmentResult result;
};

Drawn Read(const std::string& grid, Objective objective = Objective::Minimize) {
  const testing::CostTable t = testing::ParseTable(grid);
  // Labels are read for a square of the larger size, while the problem keeps its real counts.
  // "2,3,1/4,1,2" has 2 servers and 3 tasks, so n is 3.
  const int n = std::max(t.servers, t.tasks);
  Drawn d;
  d.problem = ReadAssignment(t.tasks, t.servers, objective, t.cellText()).problem;
  d.labels = ReadAssignmentLabels(n, n, t.cellText());
  d.result = SolveAssignment(d.problem);
  return d;
}

// "Serv 1-Tarea 2 1" for every arc of a role, in order.
std::vector<std::string> Arcs(const NetworkDiagram& d, ArcRole role) {
  std::vector<std::string> arcs;
  // `from` and `to` are positions in the node list, which is how an arc finds the labels of its
  // ends.
  for (const DiagramArc& a : d.arcs)
    if (a.role == role)
      arcs.push_back(d.nodes[std::size_t(a.from)].label + "-" + d.nodes[std::size_t(a.to)].label + " " + a.text);
  return arcs;
}

using Texts = std::vector<std::string>;

// The cheapest choice is 1 + 2 + 2 = 5. Taking the 0 of server 2 and task 2 would force a total of
// 6. Of the nine pairs three are solution arcs, which leaves six faint ones.
TEST(AssignmentDiagram, RowsLeftColumnsRightAndTheAssignedPairsWithTheirCosts) {
  const Drawn p = Read("4,1,3/2,0,5/3,2,2");
  const NetworkDiagram d = BuildAssignmentDiagram(p.problem, p.labels, &p.result, nullptr);
  EXPECT_EQ(d.layout, DiagramLayout::Bipartite);
  ASSERT_EQ(d.nodes.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    // Servers come first: nodes 0 to 2 are on the left and 3 to 5 on the right, so node 3 is
    // "Tarea 1".
    EXPECT_EQ(d.nodes[std::size_t(k)].column, k < 3 ? 0 : 1);
    EXPECT_EQ(d.nodes[std::size_t(k)].label,
              k < 3 ? "Serv " + std::to_string(k + 1) : "Tarea " + std::to_string(k - 2));
  }
  EXPECT_EQ(Arcs(d, ArcRole::Solution), (Texts{"Serv 1-Tarea 2 1", "Serv 2-Tarea 1 2", "Serv 3-Tarea 3 2"}));
  EXPECT_EQ(Arcs(d, ArcRole::Faint).size(), 6u);
  EXPECT_EQ(d.title, "Costo total: 5");
  for (const DiagramArc& a : d.arcs) EXPECT_EQ(a.weight, a.role == ArcRole::Solution ? 1 : 0);
}

TEST(AssignmentDiagram, DrawsWhatEachProblemHas) {
  struct Case {
    const char* grid;
    Objective objective;
    Texts solution;
    // Counts the arcs of all roles together. A 2 by 2 grid with one "x" gives 3.
    std::size_t arcs;
    const char* title;
  } cases[] = {
      {"1,x/x,1", Objective::Minimize, {"Serv 1-Tarea 1 1", "Serv 2-Tarea 2 1"}, 2, "Costo total: 2"},
      // Task 1 stays undone: no dummy node, no link to it in the solution.
      {"2,3,1/4,1,2", Objective::Minimize, {"Serv 1-Tarea 3 1", "Serv 2-Tarea 2 1"}, 6, "Costo total: 2"},
      {"5,9/7,3", Objective::Maximize, {"Serv 1-Tarea 2 9", "Serv 2-Tarea 1 7"}, 4, "Beneficio total: 16"},
      {"x,x/1,1", Objective::Minimize, {"Serv 2-Tarea 1 1"}, 2, "Problema infactible"},
      {"0.1,x/2.50,1", Objective::Minimize, {"Serv 1-Tarea 1 0.1", "Serv 2-Tarea 2 1"}, 3, "Costo total: 1.1"},
  };
  // The infeasible case still shows the pair that could be made: server 1 has no allowed task, so
  // just server 2 has a solution arc and the title reports the failure.
  for (const Case& c : cases) {
    const Drawn p = Read(c.grid, c.objective);
    const NetworkDiagram d = BuildAssignmentDiagram(p.problem, p.labels, &p.result, nullptr);
    EXPECT_EQ(Arcs(d, ArcRole::Solution), c.solution) << c.grid;
    EXPECT_EQ(d.arcs.size(), c.arcs) << c.grid << ": forbidden pairs are not drawn";
    EXPECT_EQ(d.title, c.title) << c.grid;
  }
}

// Without a result no arc can be told apart as chosen, so the arcs are Normal and the title is
// empty. Five of the six pairs appear; the cost 0 is an ordinary cost and is drawn, the "x" is
// not.
TEST(AssignmentDiagram, BeforeACalculateEveryAllowedPairIsDrawnPlainly) {
  const Drawn p = Read("4,1,x/2,0,5");
  const NetworkDiagram d = BuildAssignmentDiagram(p.problem, p.labels, nullptr, nullptr);
  EXPECT_EQ(Arcs(d, ArcRole::Normal), (Texts{"Serv 1-Tarea 1 4", "Serv 1-Tarea 2 1", "Serv 2-Tarea 1 2",
                                             "Serv 2-Tarea 2 0", "Serv 2-Tarea 3 5"}));
  EXPECT_EQ(d.title, "");
}

TEST(AssignmentDiagram, AStepShowsItsStarredZerosAndItsExchangePath) {
  const Drawn p = Read("0,0,2,0,0/2,0,0,2,1/0,2,0,2,1/0,2,0,2,2/1,2,2,1,1");
  const std::optional<StepAssignment> reduction = AssignmentAtStep(p.problem, p.labels, 1);
  ASSERT_TRUE(reduction);
  // The solved result is passed as well, but the step decides the title and the roles, so the
  // final solution must not show through.
  const NetworkDiagram before = BuildAssignmentDiagram(p.problem, p.labels, &p.result, &*reduction);
  EXPECT_EQ(before.title, "Reducción de filas");
  EXPECT_TRUE(Arcs(before, ArcRole::Solution).empty()) << "nothing is starred before the first starring";

  const std::optional<StepAssignment> exchange = AssignmentAtStep(p.problem, p.labels, 3);
  ASSERT_TRUE(exchange);
  const NetworkDiagram d = BuildAssignmentDiagram(p.problem, p.labels, &p.result, &*exchange);
  EXPECT_EQ(d.title, "Paso 1: intercambio en caminos alternantes");
  // Read as a chain, these arcs run Serv 4, Tarea 3, Serv 2, Tarea 2, Serv 1, Tarea 5.
  EXPECT_EQ(Arcs(d, ArcRole::OnPath), (Texts{"Serv 1-Tarea 2 0", "Serv 1-Tarea 5 0", "Serv 2-Tarea 2 0",
                                             "Serv 2-Tarea 3 0", "Serv 4-Tarea 3 0"}));
  // Serv 5 has no zero in its row, whose smallest cost is 1. Reduction makes that cell a zero that
  // can be starred, while the arc keeps the original cost as its text.
  EXPECT_EQ(Arcs(d, ArcRole::Solution), (Texts{"Serv 3-Tarea 1 0", "Serv 5-Tarea 4 1"})) << "the stars off the path";
  // A step number past the last one gives no value, not the final step.
  EXPECT_FALSE(AssignmentAtStep(p.problem, p.labels, 99));
}

}  // namespace
}  // namespace nodra::assignment

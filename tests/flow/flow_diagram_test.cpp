// The diagram of a maximum-flow network: its nodes and arcs, their texts and
// roles, as typed, after a Calculate, and at each step.
#include "flow/flow_diagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/capacity_grid.h"
#include "flow/max_flow.h"

namespace nodra::flow {
namespace {

using testing::CapacityGrid;

const CapacityGrid kFiveNodes(
    5, {{'A', 'C', "2"}, {'A', 'D', "3"}, {'B', 'E', "1"}, {'C', 'B', "3"}, {'C', 'E', "2"}, {'D', 'B', "3"}});

// Solving must come first, because it fills the trace the diagram is drawn from. Step 0 is the
// initial network, 1 to 3 are the augmenting paths and 4 is the cut; -1 asks for the final
// solution.
NetworkDiagram Solved(const CapacityGrid& grid, int step) {
  const FlowProblem problem = grid.problem();
  MaxFlowTrace trace;
  SolveMaxFlow(problem, &trace);
  return SolvedFlowDiagram(problem, grid.labels(), trace, step);
}

// "A→C 2/2 Cut" for every arc, in the diagram's order.
std::vector<std::string> Arcs(const NetworkDiagram& d) {
  static const char* const roles[] = {"Normal", "Faint",    "Solution",  "Saturated", "Cut",
                                      "OnPath", "LoopPlus", "LoopMinus", "Labelling"};
  std::vector<std::string> arcs;
  for (const DiagramArc& a : d.arcs)
    arcs.push_back(d.nodes[std::size_t(a.from)].label + "→" + d.nodes[std::size_t(a.to)].label + " " + a.text + " " +
                   roles[int(a.role)]);
  return arcs;
}

TEST(FlowDiagram, TheFinalSolutionShowsTheFlowsTheSideSAndTheCut) {
  const NetworkDiagram d = Solved(kFiveNodes, -1);
  EXPECT_EQ(d.title, "Flujo máximo = 3");
  EXPECT_EQ(d.layout, DiagramLayout::Layered);
  ASSERT_EQ(d.nodes.size(), 5u);
  const NodeRole roles[] = {NodeRole::InCut, NodeRole::InCut, NodeRole::Normal, NodeRole::InCut, NodeRole::Sink};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(d.nodes[k].label, std::string(1, char('A' + k)));
    EXPECT_EQ(d.nodes[k].role, roles[k]) << k;
  }
  EXPECT_EQ(d.nodes[0].text, "origen");
  EXPECT_EQ(d.nodes[4].text, "destino");
  EXPECT_EQ(Arcs(d), (std::vector<std::string>{"A→C 2/2 Cut", "A→D 1/3 Solution", "B→E 1/1 Cut", "C→B 0/3 Faint",
                                               "C→E 2/2 Saturated", "D→B 1/3 Solution"}));
  // Thicker as it carries more: 2 is the largest flow.
  EXPECT_DOUBLE_EQ(d.arcs[0].weight, 1.0);
  EXPECT_DOUBLE_EQ(d.arcs[1].weight, 0.5);
  EXPECT_DOUBLE_EQ(d.arcs[3].weight, 0.0);
  // The steps' last step, "Corte mínimo", is the final solution too.
  EXPECT_EQ(Arcs(Solved(kFiveNodes, 4)), Arcs(d));
}

TEST(FlowDiagram, EachStepShowsItsPathItsLabelsAndTheFlowsAfterIt) {
  const NetworkDiagram initial = Solved(kFiveNodes, 0);
  EXPECT_EQ(initial.title, "Red inicial");
  EXPECT_EQ(Arcs(initial)[0], "A→C 0/2 Normal");

  // A → D → B ← C → E: C -> B gives back its 1.
  const NetworkDiagram third = Solved(kFiveNodes, 3);
  EXPECT_EQ(third.title, "Iteración 3: flujo acumulado 3");
  EXPECT_EQ(Arcs(third), (std::vector<std::string>{"A→C 2/2 Saturated", "A→D 1/3 OnPath", "B→E 1/1 Saturated",
                                                   "C→B 0/3 OnPath", "C→E 2/2 OnPath", "D→B 1/3 OnPath"}));
  const char* texts[] = {"(−, ∞)", "(D+, 3)", "(B−, 1)", "(A+, 3)", "(C+, 1)"};
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(third.nodes[k].text, texts[k]) << k;
  EXPECT_EQ(third.nodes[0].role, NodeRole::Source);
  EXPECT_EQ(third.nodes[2].role, NodeRole::Labelled);
  EXPECT_EQ(third.nodes[4].role, NodeRole::Sink);

  // After the first path A → C → B → E; D is labelled but off the path, and the
  // empty arc its label came through is drawn with it.
  const NetworkDiagram first = Solved(kFiveNodes, 1);
  EXPECT_EQ(Arcs(first), (std::vector<std::string>{"A→C 1/2 OnPath", "A→D 0/3 Labelling", "B→E 1/1 OnPath",
                                                   "C→B 1/3 OnPath", "C→E 0/2 Faint", "D→B 0/3 Faint"}));
  EXPECT_EQ(first.nodes[3].text, "(A+, 3)");
  EXPECT_EQ(first.nodes[3].role, NodeRole::Labelled);
}

TEST(FlowDiagram, TheNetworkAsTypedShowsItsCapacities) {
  CapacityGrid grid(3, {{'A', 'B', "0.5"}, {'B', 'C', "4"}, {'C', 'A', "0"}});
  // Column 0 holds the row labels, so this renames node B; its heading in row 0 stays "B", and the
  // diagram must take the row's text.
  grid.set(0, 2, "Medio");
  const NetworkDiagram d = TypedFlowDiagram(grid.problem(), grid.labels());
  EXPECT_EQ(d.title, "Capacidades (sin calcular)");
  ASSERT_EQ(d.nodes.size(), 3u);
  EXPECT_EQ(d.nodes[0].role, NodeRole::Source);
  EXPECT_EQ(d.nodes[1].label, "Medio");
  EXPECT_EQ(d.nodes[2].role, NodeRole::Sink);
  // C→A has capacity 0 and is therefore not drawn as an arc.
  EXPECT_EQ(Arcs(d), (std::vector<std::string>{"A→Medio 0.5 Normal", "Medio→C 4 Normal"}));
}

TEST(FlowDiagram, ANetworkWithoutPathsHasNoCutArcs) {
  const NetworkDiagram d = Solved(CapacityGrid(3, {{'A', 'B', "5"}, {'C', 'B', "5"}}), -1);
  EXPECT_EQ(d.title, "Flujo máximo = 0");
  EXPECT_EQ(Arcs(d), (std::vector<std::string>{"A→B 0/5 Faint", "C→B 0/5 Faint"}));
  // B can be reached from A but has no way on to C. The one arc between the two sides, C→B, points
  // into S, so it does not belong to the cut.
  EXPECT_EQ(d.nodes[1].role, NodeRole::InCut);
}

}  // namespace
}  // namespace nodra::flow

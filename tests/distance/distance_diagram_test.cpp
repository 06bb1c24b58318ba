// The distance network as the diagram window draws it, for each model, its steps
// and the problem as typed.
#include "distance/distance_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "distance/distance_window.h"
#include "distance_instances.h"
#include "support/window_fixture.h"

namespace nodra::distance {
namespace {

using testing::Link;
using testing::Network;
using testing::TextGrid;

// Labels and cost texts come from the same grid as the matrices, so an arc can show its cost as
// typed. testing::Read throws std::logic_error when the matrix is refused, which fails the test
// before any drawing is compared.
SolvedDistanceProblem Problem(int n, const TextGrid& grid, DistanceModel model, bool symmetric, int origin = 1) {
  return {
      model, origin, symmetric, testing::Read(n, grid), NodeLabels(n, grid.reader()), ReadCostTexts(n, grid.reader())};
}

// Solves afresh on each call and records the trace, from which the drawing of a single step is
// made. The default step of -1 asks for the finished solution; from 0 up the number selects a
// step.
NetworkDiagram Diagram(const SolvedDistanceProblem& p, int step = -1) {
  DistanceTrace trace;
  const DistanceSolution solution = SolveDistance(p.matrices, p.model, p.origin, &trace);
  return DistanceSolutionDiagram(p, solution, trace, step);
}

// Each arc as "B-A 1" (undirected) or "A->B 2", with its role when asked.
std::vector<std::string> Arcs(const NetworkDiagram& d, std::optional<ArcRole> role = std::nullopt) {
  std::vector<std::string> arcs;
  for (const DiagramArc& a : d.arcs) {
    if (role && a.role != *role) continue;
    // The ends of an arc are 0-based indices into d.nodes. The arc's own direction is kept even
    // when undirected: an edge from C to A reads "C-A", not "A-C".
    arcs.push_back(d.nodes[std::size_t(a.from)].label + (a.directed ? "->" : "-") + d.nodes[std::size_t(a.to)].label +
                   " " + a.text);
  }
  // Sorting by text makes the comparison independent of drawing order, so the expected lists below
  // must be written in sorted order too.
  std::sort(arcs.begin(), arcs.end());
  return arcs;
}

std::vector<std::string> NodeTexts(const NetworkDiagram& d) {
  std::vector<std::string> texts;
  for (const DiagramNode& n : d.nodes) texts.push_back(n.label + ": " + n.text);
  return texts;
}

std::vector<std::string> NodesWith(const NetworkDiagram& d, NodeRole role) {
  std::vector<std::string> nodes;
  for (const DiagramNode& n : d.nodes)
    if (n.role == role) nodes.push_back(n.label);
  return nodes;
}

using Lines = std::vector<std::string>;

TEST(DistanceDiagram, TypedNetworkHasOneArcPerAllowedLink) {
  // Of the six cells off the diagonal, three keep the "x" that Network writes first, and those
  // must produce no arc.
  const TextGrid grid = Network(3, {{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}}, false);
  const SolvedDistanceProblem directed = Problem(3, grid, DistanceModel::ShortestRoute, false);
  const NetworkDiagram d = DistanceProblemDiagram(directed.matrices, directed.labels, directed.costTexts, false);
  EXPECT_EQ(d.layout, DiagramLayout::Free);
  EXPECT_EQ(NodeTexts(d), (Lines{"A: ", "B: ", "C: "}));
  EXPECT_EQ(Arcs(d), (Lines{"A->B 2", "A->C 10", "B->C 3"}));
  EXPECT_EQ(Arcs(d, ArcRole::Normal).size(), 3u);

  // "Simétrica": one undirected edge per pair, its cost as typed.
  const SolvedDistanceProblem symmetric =
      Problem(3, Network(3, {{1, 2, "2.5"}, {2, 3, "3"}}, true), DistanceModel::SpanningTree, true);
  // Four filled cells make two edges here, because the last argument asks for one edge per pair.
  EXPECT_EQ(Arcs(DistanceProblemDiagram(symmetric.matrices, symmetric.labels, symmetric.costTexts, true)),
            (Lines{"A-B 2.5", "B-C 3"}));
}

TEST(DistanceDiagram, RouteTreeFromTheOriginWithEachDistance) {
  // Going through B costs 2 + 3 = 5 and beats the direct link of 10, so A->C ends up faint. D has
  // only a link leaving it, so no route from A reaches it.
  const SolvedDistanceProblem p = Problem(4, Network(4, {{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}, {4, 1, "1"}}, false),
                                          DistanceModel::ShortestRoute, false);
  const NetworkDiagram d = Diagram(p);
  EXPECT_EQ(d.title, "Rutas más cortas desde A");
  EXPECT_EQ(NodesWith(d, NodeRole::Source), Lines{"A"});
  EXPECT_EQ(NodeTexts(d), (Lines{"A: d = 0", "B: d = 2", "C: d = 5", "D: sin ruta"}));
  EXPECT_EQ(Arcs(d, ArcRole::Solution), (Lines{"A->B 2", "B->C 3"}));
  EXPECT_EQ(Arcs(d, ArcRole::Faint), (Lines{"A->C 10", "D->A 1"}));
  // Floyd's steps: the distances known after each intermediate node.
  EXPECT_EQ(NodeTexts(Diagram(p, 0)), (Lines{"A: d = 0", "B: d = 2", "C: d = 10", "D: d = ∞"}));
  // Step 2 lets routes pass through B, which lowers C from 10 to 5. In a step an unreached node
  // shows ∞, where the finished drawing says "sin ruta".
  EXPECT_EQ(NodeTexts(Diagram(p, 2)), (Lines{"A: d = 0", "B: d = 2", "C: d = 5", "D: d = ∞"}));
  EXPECT_EQ(Diagram(p, 2).title, "Distancias desde A pasando hasta por B");
}

TEST(DistanceDiagram, SpanningTreeGrowsStepByStep) {
  // The cheapest tree is 1 + 1 + 2 = 4. Six edges join the four nodes and three of them form the
  // tree, which leaves three faint.
  const SolvedDistanceProblem p =
      Problem(4, Network(4, {{1, 2, "1"}, {1, 3, "3"}, {1, 4, "4"}, {2, 3, "1"}, {2, 4, "5"}, {3, 4, "2"}}, true),
              DistanceModel::SpanningTree, true);
  const NetworkDiagram d = Diagram(p);
  EXPECT_EQ(d.title, "Longitud del árbol: 4");
  EXPECT_EQ(Arcs(d, ArcRole::Solution), (Lines{"A-B 1", "B-C 1", "C-D 2"}));
  EXPECT_EQ(Arcs(d, ArcRole::Faint).size(), 3u);
  EXPECT_EQ(NodesWith(d, NodeRole::InTree), (Lines{"A", "B", "C", "D"}));

  const NetworkDiagram second = Diagram(p, 2);  // "Paso 2: se agrega C-B (1)"
  EXPECT_EQ(second.title, "Árbol hasta el paso 2");
  // Edges of earlier steps have the Solution role and the one being added has OnPath, so an edge
  // belongs to just one of the two lists.
  EXPECT_EQ(Arcs(second, ArcRole::Solution), Lines{"A-B 1"});
  EXPECT_EQ(Arcs(second, ArcRole::OnPath), Lines{"B-C 1"});
  EXPECT_EQ(NodesWith(second, NodeRole::InTree), (Lines{"A", "B", "C"}));
  EXPECT_EQ(NodesWith(Diagram(p, 0), NodeRole::InTree), Lines{"A"});

  // A network in two parts: the forbidden link the method had to take is drawn too.
  const NetworkDiagram parts =
      Diagram(Problem(4, Network(4, {{1, 2, "2"}, {3, 4, "3"}}, true), DistanceModel::SpanningTree, true));
  EXPECT_EQ(parts.title, "La red no es conexa: no existe un árbol de mínima expansión");
  // Four nodes need three edges but only two links are allowed, so the third edge carries the "x"
  // of a forbidden cell as its text.
  EXPECT_EQ(Arcs(parts, ArcRole::Solution), (Lines{"A-B 2", "C-A x", "C-D 3"}));
}

TEST(DistanceDiagram, TourInOrderWithItsLength) {
  // The tour A-B-D-E-C-A costs 2 + 4 + 1 + 5 + 9 = 21. Costs are equal both ways, but symmetric is
  // false, so each pair gives two arcs: 5 * 4 = 20, less the five of the tour.
  const SolvedDistanceProblem p = Problem(5,
                                          Network(5,
                                                  {{1, 2, "2"},
                                                   {1, 3, "9"},
                                                   {1, 4, "10"},
                                                   {1, 5, "7"},
                                                   {2, 3, "6"},
                                                   {2, 4, "4"},
                                                   {2, 5, "3"},
                                                   {3, 4, "8"},
                                                   {3, 5, "5"},
                                                   {4, 5, "1"}},
                                                  true),
                                          DistanceModel::SalesmanTour, false);  // both ways, drawn as arcs
  const NetworkDiagram d = Diagram(p);
  EXPECT_EQ(d.title, "Longitud: 21");
  EXPECT_EQ(Arcs(d, ArcRole::Solution), (Lines{"A->B 2", "B->D 4", "C->A 9", "D->E 1", "E->C 5"}));
  EXPECT_EQ(Arcs(d, ArcRole::Faint).size(), 20u - 5u);

  const NetworkDiagram third = Diagram(p, 3);  // "Paso 3: se inserta D entre B y E (+2)"
  EXPECT_EQ(third.title, "Recorrido hasta el paso 3");
  // Inserting D replaces B->E (3) by B->D (4) and D->E (1), hence the +2. The two new arcs are
  // OnPath, the arcs kept from the earlier tour are Solution, and C is not in the tour yet.
  EXPECT_EQ(Arcs(third, ArcRole::OnPath), (Lines{"B->D 4", "D->E 1"}));
  EXPECT_EQ(Arcs(third, ArcRole::Solution), (Lines{"A->B 2", "E->A 7"}));
  EXPECT_EQ(NodesWith(third, NodeRole::InTree), (Lines{"A", "B", "D", "E"}));
}

using DistanceWindowDiagram = nodra::testing::WindowTest<DistanceWindow>;

TEST_F(DistanceWindowDiagram, TypedProblemBeforeACalculateAndItsSolutionAfter) {
  window.nodeCount.setText("3");
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      if (r != c) window.costs.setCell(c, r, "x");
  window.costs.setCell(2, 1, "1");
  window.costs.setCell(1, 2, "1");
  EXPECT_EQ(Arcs(window.networkDiagram(-1)), Lines{"A-B 1"});
  window.costs.setCell(3, 2, "4");  // followed at once
  window.costs.setCell(2, 3, "4");
  EXPECT_EQ(Arcs(window.networkDiagram(-1)), (Lines{"A-B 1", "B-C 4"}));

  // The cast relies on the radio items standing in the order of the enum.
  window.modelGroup.setItemIndex(int(DistanceModel::SpanningTree));
  window.calculateButton.click();
  EXPECT_EQ(window.networkDiagram(-1).title, "Longitud del árbol: 5");
  // With A-C at 1 the tree would cost 2, so the solution just drawn no longer belongs to the grid.
  window.costs.setCell(3, 1, "1");  // changed since: the problem as typed again
  window.costs.setCell(1, 3, "1");
  EXPECT_EQ(window.networkDiagram(-1).title, "Red");
  EXPECT_EQ(Arcs(window.networkDiagram(-1)).size(), 3u);

  // 1e39 lies beyond the stored number range and reading it raises a run-time error; the drawing
  // has to come back empty rather than let the error out.
  window.costs.setCell(3, 1, "1e39");  // unreadable: nothing to draw
  EXPECT_TRUE(window.networkDiagram(-1).empty());
}

// An empty node count calculates (the tour report still names node 1) and a single
// node is a network too: every step of the drawing and of the steps is made, and
// a network of no nodes draws nothing and names no node.
TEST_F(DistanceWindowDiagram, NetworksOfNoNodeOrOneAreDrawnAndExplainedStepByStep) {
  struct Case {
    const char* count;
    DistanceModel model;
  };
  for (const Case c : {Case{"", DistanceModel::SalesmanTour}, Case{"0", DistanceModel::SalesmanTour},
                       Case{"", DistanceModel::SpanningTree}, Case{"1", DistanceModel::SalesmanTour},
                       Case{"1", DistanceModel::SpanningTree}, Case{"1", DistanceModel::ShortestRoute}}) {
    SCOPED_TRACE(std::string("n = \"") + c.count + "\", model " + std::to_string(int(c.model)));
    window.matrixGroup.setItemIndex(0);
    window.modelGroup.setItemIndex(int(c.model));
    window.nodeCount.setText(c.count);
    desktop.inputAnswers = {"1"};
    window.calculateButton.click();
    const StepsDocument steps = window.stepsDocument();
    ASSERT_FALSE(steps.empty());
    const bool none = std::string(c.count) != "1";
    // Drawings and steps share their index, and -1 adds the drawing of the whole solution.
    for (int k = -1; k < steps.stepCount(); ++k) {
      const NetworkDiagram d = window.networkDiagram(k);
      EXPECT_EQ(d.nodes.size(), none ? 0u : 1u) << k;
      if (none) {
        EXPECT_EQ(d.title, kNoNodesTitle);
      }
      // There is no step -1 to read, and with one node the texts may rightly name it. The search
      // below is for a name given to a node that does not exist.
      if (k < 0 || !none) continue;
      for (const StepBlock& b : steps.step(k).blocks) EXPECT_EQ(b.text.find("nodo 1"), std::string::npos) << b.text;
    }
  }
}

}  // namespace
}  // namespace nodra::distance

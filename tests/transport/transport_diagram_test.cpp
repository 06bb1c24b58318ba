// The transportation network as the diagram window draws it: the grid as typed,
// the solution with its shipping routes, a dummy, the loop of a pivot, and a problem
// without a plan.
#include "transport/transport_diagram.h"

#include <gtest/gtest.h>

#include "transport_desk.h"

namespace nodra::transport {
namespace {

using testing::ObjectiveOf;
using testing::TransportDesk;

// Holds together what SolvedTransportDiagram needs, so that one calculation can be drawn at
// several steps.
struct Drawn {
  SolvedTransportProblem problem;
  TransportSolution solution;
  TransportTrace trace;
};

// Follows the same order as TransportDesk::calculate but also keeps the trace of the solver's
// steps. The marks go into the grid before RecordSolvedTransport reads it, so the record sees "x"
// where a cost was unreadable. The input status is not checked: callers must give a problem with
// valid sizes and amounts.
Drawn Calculated(TransportDesk& desk, bool maximise = false) {
  TransportInput in = ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), ObjectiveOf(maximise));
  for (const CellWrite& w : in.forbiddenMarks) desk.costs.setCell(w.col, w.row, w.text);
  Drawn d;
  d.problem = RecordSolvedTransport(in.problem, desk.reader());
  d.solution = SolveTransport(in.problem, {}, &d.trace);
  return d;
}

// "Orig 1 -> Dest 2: 20 [Solution]" for every arc of a role, in order.
std::vector<std::string> ArcsOf(const NetworkDiagram& d, ArcRole role) {
  // Keeps the order of d.arcs, which lets the tests compare whole lists as well as the first and
  // last entry. An arc's ends are indexes into d.nodes.
  std::vector<std::string> arcs;
  for (const DiagramArc& a : d.arcs)
    if (a.role == role)
      arcs.push_back(d.nodes[std::size_t(a.from)].label + " -> " + d.nodes[std::size_t(a.to)].label + ": " + a.text);
  return arcs;
}

// Both totals are 75, so no dummy node appears. The final "x" forbids Orig 3 -> Dest 4; tests that
// need all twelve routes pass their own costs with 5 there.
const char* const kSupplies = "20 30 25";
const char* const kDemands = "10 25 20 20";
const char* const kCosts = "3 2 7 6 / 7 5 2 3 / 2 5 4 x";

// Nodes are the origins followed by the destinations, so with 3 origins index 3 is Dest 1. Arcs
// carry the typed cost, and 3*4 routes less the forbidden one leave 11.
TEST(TransportDiagram, TheGridAsTypedInTwoColumns) {
  TransportDesk desk;
  desk.setProblem(kSupplies, kDemands, kCosts);
  const NetworkDiagram d = TypedTransportDiagram(desk.reader(), 3, 4);
  EXPECT_EQ(d.layout, DiagramLayout::Bipartite);
  ASSERT_EQ(d.nodes.size(), 7u);
  EXPECT_EQ(d.nodes[0].label, "Orig 1");
  EXPECT_EQ(d.nodes[0].text, "20");
  EXPECT_EQ(d.nodes[0].column, 0);
  EXPECT_EQ(d.nodes[3].label, "Dest 1");
  EXPECT_EQ(d.nodes[3].text, "10");
  EXPECT_EQ(d.nodes[3].column, 1);
  ASSERT_EQ(d.arcs.size(), 11u);  // the "x" route is not drawn
  EXPECT_EQ(ArcsOf(d, ArcRole::Normal).front(), "Orig 1 -> Dest 1: 3");
  EXPECT_EQ(ArcsOf(d, ArcRole::Normal).back(), "Orig 3 -> Dest 3: 4");
}

// Step -1 asks for the final solution. Six of the twelve routes ship, and the other six are drawn
// faint and without text.
TEST(TransportDiagram, TheSolutionShipsBoldTheRestFaint) {
  TransportDesk desk;
  desk.setProblem(kSupplies, kDemands, "3 2 7 6 / 7 5 2 3 / 2 5 4 5");
  const Drawn s = Calculated(desk);
  const NetworkDiagram d = SolvedTransportDiagram(s.problem, s.solution, s.trace, -1);
  EXPECT_EQ(d.title, "Costo total: 205");
  EXPECT_EQ(ArcsOf(d, ArcRole::Solution),
            (std::vector<std::string>{"Orig 1 -> Dest 2: 20", "Orig 2 -> Dest 3: 20", "Orig 2 -> Dest 4: 10",
                                      "Orig 3 -> Dest 1: 10", "Orig 3 -> Dest 2: 5", "Orig 3 -> Dest 4: 10"}));
  EXPECT_EQ(ArcsOf(d, ArcRole::Faint).size(), 6u);
  for (const DiagramArc& a : d.arcs) {
    if (a.role == ArcRole::Faint) {
      EXPECT_EQ(a.text, "");
    }
    if (a.role == ArcRole::Solution) {
      // The weight is the shipment divided by the largest one, 20: 10 gives 0.5 and 5 gives 0.25.
      EXPECT_NEAR(a.weight, a.text == "20" ? 1.0 : a.text == "5" ? 0.25 : 0.5, 1e-12);
    }
  }
  // The first step shows the table as read, the corner step its start.
  EXPECT_EQ(ArcsOf(SolvedTransportDiagram(s.problem, s.solution, s.trace, 0), ArcRole::Normal).size(), 12u);
  // The corner plan fills from the top left: Dest 1 takes 10 of Orig 1's 20, Dest 2 the other 10
  // and then 15 from Orig 2, and so on.
  EXPECT_EQ(ArcsOf(SolvedTransportDiagram(s.problem, s.solution, s.trace, 1), ArcRole::Solution),
            (std::vector<std::string>{"Orig 1 -> Dest 1: 10", "Orig 1 -> Dest 2: 10", "Orig 2 -> Dest 2: 15",
                                      "Orig 2 -> Dest 3: 15", "Orig 3 -> Dest 3: 5", "Orig 3 -> Dest 4: 20"}));
}

// Sending one unit round the loop changes the cost by 2 - 3 + 2 - 5 + 2 - 4 = -6, which is why
// Orig 3 -> Dest 1 enters. The amounts are those before the shift, so the entering route shows a
// bare "+".
TEST(TransportDiagram, APivotShowsItsLoop) {
  TransportDesk desk;
  desk.setProblem(kSupplies, kDemands, "3 2 7 6 / 7 5 2 3 / 2 5 4 5");
  const Drawn s = Calculated(desk);
  const NetworkDiagram d = SolvedTransportDiagram(s.problem, s.solution, s.trace, 2);  // iteration 1
  EXPECT_EQ(d.title, "Iteración 1");
  // The loop's signs as the steps write them: + and −.
  EXPECT_EQ(ArcsOf(d, ArcRole::LoopPlus),
            (std::vector<std::string>{"Orig 1 -> Dest 2: 10 (+)", "Orig 2 -> Dest 3: 15 (+)", "Orig 3 -> Dest 1: +"}));
  EXPECT_EQ(
      ArcsOf(d, ArcRole::LoopMinus),
      (std::vector<std::string>{"Orig 1 -> Dest 1: 10 (−)", "Orig 2 -> Dest 2: 15 (−)", "Orig 3 -> Dest 3: 5 (−)"}));
  // This route is in the plan but not on the loop, so it keeps the Solution role.
  EXPECT_EQ(ArcsOf(d, ArcRole::Solution), std::vector<std::string>{"Orig 3 -> Dest 4: 20"});
}

// Demand 30 exceeds supply 20, so a third origin with 10 is inserted after the real ones and moves
// the destinations to index 3 onwards.
TEST(TransportDiagram, ADummyHasItsOwnRoleAndAnInfeasibleProblemNoPlan) {
  TransportDesk desk;
  desk.setProblem("10 10", "15 15", "1 2 / 2 1");
  const Drawn s = Calculated(desk);
  const NetworkDiagram d = SolvedTransportDiagram(s.problem, s.solution, s.trace, -1);
  ASSERT_EQ(d.nodes.size(), 5u);
  EXPECT_EQ(d.nodes[2].label, "Orig 3");
  EXPECT_EQ(d.nodes[2].text, "10");
  EXPECT_EQ(d.nodes[2].role, NodeRole::Dummy);
  EXPECT_EQ(d.nodes[0].role, NodeRole::Source);
  EXPECT_EQ(d.nodes[3].role, NodeRole::Sink);
  EXPECT_EQ(ArcsOf(d, ArcRole::Solution), (std::vector<std::string>{"Orig 1 -> Dest 1: 10", "Orig 2 -> Dest 2: 10",
                                                                    "Orig 3 -> Dest 1: 5", "Orig 3 -> Dest 2: 5"}));

  // Both routes into Dest 1 are forbidden, so its demand cannot be met although the totals
  // balance. The two routes into Dest 2 are still drawn.
  TransportDesk none;
  none.setProblem("10 10", "10 10", "x 1 / x 1");
  const Drawn t = Calculated(none);
  const NetworkDiagram e = SolvedTransportDiagram(t.problem, t.solution, t.trace, -1);
  EXPECT_EQ(e.title, "Sin solución factible");
  EXPECT_TRUE(ArcsOf(e, ArcRole::Solution).empty());
  EXPECT_EQ(e.arcs.size(), 2u);  // the allowed routes, faint
}

}  // namespace
}  // namespace nodra::transport

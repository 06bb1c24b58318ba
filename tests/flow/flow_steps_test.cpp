// The steps document of a maximum-flow calculation: its titles, key lines and
// highlighted cells for the defined networks, built from the solver's trace.
#include "flow/flow_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/capacity_grid.h"
#include "flow/max_flow.h"

namespace nodra::flow {
namespace {

using testing::ArcText;
using testing::CapacityGrid;
using Lines = std::vector<std::string>;

// The trace that the solver fills is what the steps are built from, so both calls must get the
// same problem. The trace is moved into the document and must not be read afterwards. The solver's
// own result is dropped here, because these tests look only at what the steps say.
StepsDocument StepsOf(const CapacityGrid& grid) {
  const FlowProblem problem = grid.problem();
  MaxFlowTrace trace;
  SolveMaxFlow(problem, &trace);
  return BuildFlowSteps(problem, grid.labels(), std::move(trace));
}

Lines Titles(const StepsDocument& doc) {
  Lines titles;
  for (int k = 0; k < doc.stepCount(); ++k) titles.push_back(doc.stepTitle(k));
  return titles;
}

// Keeps the blocks' order in the step, so a comparison with an expected list also checks the order
// in which lines are shown. Only the block's text is taken; the content of a table has to be read
// through TableOf.
Lines BlocksOf(const Step& step, StepBlock::Kind kind) {
  Lines texts;
  for (const StepBlock& b : step.blocks)
    if (b.kind == kind) texts.push_back(b.text);
  return texts;
}
Lines KeyLines(const Step& step) { return BlocksOf(step, StepBlock::Kind::KeyLine); }
// Each sentence ends in a newline, so a phrase searched for with find cannot match across the end
// of one sentence and the start of the next.
std::string Prose(const Step& step) {
  std::string text;
  for (const std::string& s : BlocksOf(step, StepBlock::Kind::Sentence)) text += s + "\n";
  return text;
}

// The reference points into the step passed in, so that step must outlive it. A missing caption
// throws, which ends the test with the caption in the message instead of handing back something
// unusable.
const StepTable& TableOf(const Step& step, const std::string& caption) {
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::Table && b.table.caption == caption) return b.table;
  throw std::runtime_error("no table " + caption);
}
// A temporary Step prefers this overload, so passing one does not compile. Keep the step in a
// named local first, as the tests below do.
const StepTable& TableOf(const Step&& step, const std::string& caption) = delete;  // would dangle
// The cell of node `from`'s row and node `to`'s column of a node table.
const StepCell& ArcCell(const StepTable& table, char from, char to) {
  // Row 0 and column 0 hold the headings, hence the + 1: C → B is row 3, column 2. A letter beyond
  // the table makes at() throw.
  return table.rows.at(std::size_t(from - 'A' + 1)).at(std::size_t(to - 'A' + 1));
}

// A is the source and E the sink. The maximum is 3: A → C (2) and B → E (1) are the arcs that hold
// it back, although A → D and D → B have room for 3 each.
const CapacityGrid kFiveNodes(
    5, {{'A', 'C', "2"}, {'A', 'D', "3"}, {'B', 'E', "1"}, {'C', 'B', "3"}, {'C', 'E', "2"}, {'D', 'B', "3"}});

// Each iteration adds 1. The first is limited by B → E (1), the second by the 1 left on A → C, and
// the third by the 1 that C → B can give back, with C → E also having just 1 left.
TEST(FlowSteps, TheFiveNodeNetworkStepByStep) {
  const StepsDocument doc = StepsOf(kFiveNodes);
  EXPECT_EQ(Titles(doc), (Lines{"Red inicial", "Iteración 1: A → C → B → E", "Iteración 2: A → C → E",
                                "Iteración 3: A → D → B ← C → E", "Corte mínimo"}));

  const Step first = doc.step(1);
  EXPECT_EQ(first.title, "Iteración 1: A → C → B → E");
  EXPECT_EQ(KeyLines(first), (Lines{"Camino aumentante 1: A → C → B → E (aumento 1)", "Flujo acumulado: 1"}));
  EXPECT_NE(Prose(first).find("Primera ronda"), std::string::npos);
  EXPECT_EQ(KeyLines(doc.step(2)), (Lines{"Camino aumentante 2: A → C → E (aumento 1)", "Flujo acumulado: 2"}));

  // A → C is full by now (2 of 2), so C can be reached only from B, by cancelling the unit that
  // iteration 1 sent along C → B.
  const Step third = doc.step(3);
  EXPECT_EQ(KeyLines(third), (Lines{"Camino aumentante 3: A → D → B ← C → E (aumento 1)", "Flujo acumulado: 3"}));
  const std::string prose = Prose(third);
  EXPECT_NE(prose.find("comienza la segunda ronda"), std::string::npos) << prose;
  EXPECT_NE(prose.find("En B ← C se devuelve flujo: el arco C → B llevaba 1 y ahora lleva 0."), std::string::npos)
      << prose;
  // C is labelled from B backward, with the 1 that C -> B carries.
  const StepTable& labels = TableOf(third, "Etiquetas");
  // Column 0 of the labels table names the node; columns 1 to 3 hold where its label comes from,
  // the sign and the amount.
  const auto c = std::find_if(labels.rows.begin(), labels.rows.end(), [](auto& row) { return row[0].text == "C"; });
  ASSERT_NE(c, labels.rows.end());
  EXPECT_EQ((*c)[1].text, "B");
  EXPECT_EQ((*c)[2].text, "−");
  EXPECT_EQ((*c)[3].text, "1");
  EXPECT_EQ((*c)[1].role, CellRole::OnPath);
  const StepTable& flows = TableOf(third, "Flujos después de la iteración 3");
  EXPECT_EQ(ArcCell(flows, 'C', 'B').text, "0");  // the flow sent back
  EXPECT_EQ(ArcCell(flows, 'C', 'B').role, CellRole::OnPath);
  EXPECT_EQ(ArcCell(flows, 'D', 'B').text, "1");
  EXPECT_EQ(ArcCell(flows, 'D', 'B').role, CellRole::OnPath);
  // A → C is full but not part of this iteration's path, so it shows as saturated, not as on the
  // path.
  EXPECT_EQ(ArcCell(flows, 'A', 'C').role, CellRole::Saturated);
  EXPECT_EQ(ArcCell(flows, 'A', 'C').text, "2");

  // From A there is still room to D and from D to B, which gives S = {A, B, D}. C stays outside,
  // since A → C is full and C → B carries nothing to return.
  const Step cut = doc.step(4);
  EXPECT_EQ(KeyLines(cut), (Lines{"Corte mínimo: S = {A, B, D}", "Arcos del corte: A → C (2), B → E (1)",
                                  "Capacidad del corte = 3 = Flujo máximo"}));
  EXPECT_NE(Prose(cut).find("ningún arco que entra en S lleva flujo"), std::string::npos);
  const StepTable& final = TableOf(cut, "Flujo máximo");
  EXPECT_EQ(ArcCell(final, 'A', 'C').role, CellRole::InCut);
  EXPECT_EQ(ArcCell(final, 'B', 'E').role, CellRole::InCut);
  EXPECT_EQ(ArcCell(final, 'C', 'E').text, "2");
  // C → E is full too, but both its ends lie outside S, so it must not be marked as a cut arc.
  EXPECT_EQ(ArcCell(final, 'C', 'E').role, CellRole::Saturated);
  EXPECT_EQ(ArcCell(final, 'A', 'D').role, CellRole::None);
}

TEST(FlowSteps, TheInitialNetworkShowsTheCapacitiesTyped) {
  const Step initial = StepsOf(kFiveNodes).step(0);
  EXPECT_EQ(initial.title, "Red inicial");
  const StepTable& capacities = TableOf(initial, "Capacidades");
  // Five nodes plus the heading row.
  ASSERT_EQ(capacities.rows.size(), 6u);
  EXPECT_EQ(capacities.rows[0][3].text, "C");
  EXPECT_EQ(capacities.rows[0][3].role, CellRole::Heading);
  EXPECT_EQ(ArcCell(capacities, 'C', 'B').text, "3");
  EXPECT_EQ(ArcCell(capacities, 'B', 'C').text, "");
}

TEST(FlowSteps, KeyLinesOfOtherNetworks) {
  const struct {
    const char* name;
    int n;
    std::vector<ArcText> arcs;
    Lines titles;
    Lines cutLines;
  } cases[] = {
      {"NoPathToTheSink",
       3,
       {{'A', 'B', "5"}, {'C', 'B', "5"}},
       {"Red inicial", "Corte mínimo"},
       {"Corte mínimo: S = {A, B}", "Arcos del corte: ninguno", "Capacidad del corte = 0 = Flujo máximo"}},
      // Amounts as the student typed them, not as their Real6 prints (0.100000000000023).
      {"DecimalAsTyped",
       2,
       {{'A', 'B', "0.1"}},
       {"Red inicial", "Iteración 1: A → B", "Corte mínimo"},
       {"Corte mínimo: S = {A}", "Arcos del corte: A → B (0.1)", "Capacidad del corte = 0.1 = Flujo máximo"}},
      // A path of capacities above what the source offers is used again.
      {"AboveFlowInfinity",
       3,
       {{'A', 'B', "1E38"}, {'B', 'C', "1.2E38"}},
       {"Red inicial", "Iteración 1: A → B → C", "Iteración 2: A → B → C", "Iteración 3: A → B → C",
        "Iteración 4: A → B → C", "Iteración 5: A → B → C", "Iteración 6: A → B → C", "Corte mínimo"},
       {"Corte mínimo: S = {A}", "Arcos del corte: A → B (1E38)", "Capacidad del corte = 1E38 = Flujo máximo"}},
  };
  // Only the last step's key lines are compared, since the cut is always the closing step. The
  // first case also covers a network whose cut has no arcs: the list then reads "ninguno" and the
  // capacity is 0.
  for (const auto& c : cases) {
    const StepsDocument doc = StepsOf(CapacityGrid(c.n, c.arcs));
    EXPECT_EQ(Titles(doc), c.titles) << c.name;
    EXPECT_EQ(KeyLines(doc.step(doc.stepCount() - 1)), c.cutLines) << c.name;
  }
}

TEST(FlowSteps, NettingIsSaidWhereItHappens) {
  // The scan sends 3 along C -> B and then 1 along B -> C: the first round ends
  // by netting the pair, which the first step of round 2 (or the cut) says.
  const CapacityGrid grid(5, {{'A', 'C', "3"},
                              {'A', 'D', "1"},
                              {'B', 'C', "2"},
                              {'B', 'E', "3"},
                              {'C', 'B', "4"},
                              {'C', 'E', "4"},
                              {'D', 'B', "1"}});
  const StepsDocument doc = StepsOf(grid);
  int told = 0;
  for (int k = 0; k < doc.stepCount(); ++k)
    if (Prose(doc.step(k)).find("entre B y C se resta 1 en cada sentido") != std::string::npos) ++told;
  // The sentence must appear once in the whole document, whichever step carries it.
  EXPECT_EQ(told, 1);
  // The last step's flows are the report's: netted.
  const Step last = doc.step(doc.stepCount() - 1);
  const StepTable& final = TableOf(last, "Flujo máximo");
  // 3 on C → B less 1 on B → C leaves 2 one way and nothing the other. The emptied arc is blank in
  // this table, even though it has a capacity.
  EXPECT_EQ(ArcCell(final, 'C', 'B').text, "2");
  EXPECT_EQ(ArcCell(final, 'B', 'C').text, "");
}

TEST(FlowSteps, EditedLabelsNameTheNodes) {
  CapacityGrid grid(2, {{'A', 'B', "7"}});
  // The column comes first: column 0, row 1 is the heading of the first node. B keeps its letter,
  // so the title mixes edited and default names.
  grid.set(0, 1, "Fuente");
  const StepsDocument doc = StepsOf(grid);
  EXPECT_EQ(doc.stepTitle(1), "Iteración 1: Fuente → B");
  EXPECT_EQ(KeyLines(doc.step(2))[0], "Corte mínimo: S = {Fuente}");
}

}  // namespace
}  // namespace nodra::flow

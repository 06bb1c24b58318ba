// The flow steps on decimal capacities and on labels that use two opposite arcs:
// every number as typed or as the exact sum of typed numbers, residual tables
// from which the labels are read, and the sign of each label as the push uses it.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include "flow/capacity_grid.h"
#include "flow/flow_generator.h"
#include "flow/flow_steps.h"
#include "flow/max_flow.h"
#include "workspace/steps_text.h"

namespace nodra::flow {
namespace {

using testing::CapacityGrid;

StepsDocument StepsOf(const CapacityGrid& grid) {
  const FlowProblem problem = grid.problem();
  MaxFlowTrace trace;
  SolveMaxFlow(problem, &trace);
  return BuildFlowSteps(problem, grid.labels(), std::move(trace));
}

const StepTable* TableOf(const Step& step, const std::string& caption) {
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::Table && b.table.caption == caption) return &b.table;
  return nullptr;
}

// A number with more decimals than the data: a remainder of binary rounding.
std::string NoisyNumber(const std::string& text, int decimals) {
  const std::regex number("[0-9]+\\.([0-9]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
    if (int((*it)[1].length()) > decimals) return it->str();
  return "";
}

TEST(FlowStepsExact, TwoDecimalCapacitiesAreShownAsTypedInTheFirstTableAndTheCut) {
  const CapacityGrid grid(3, {{'A', 'B', "95.05"}, {'B', 'C', "40.1"}, {'A', 'C', "0.07"}});
  const StepsDocument doc = StepsOf(grid);
  const Step first = doc.step(0);
  const StepTable* capacities = TableOf(first, "Capacidades");
  ASSERT_NE(capacities, nullptr);
  EXPECT_EQ(capacities->rows[1][2].text, "95.05");
  const std::string text = WriteStepsText(doc);
  EXPECT_EQ(NoisyNumber(text, 2), "") << text;
  EXPECT_NE(text.find("Capacidad del corte = 40.17 = Flujo máximo"), std::string::npos) << text;
}

// Random networks of one- and two-decimal capacities: no step shows a number with
// more decimals than the data.
TEST(FlowStepsExact, RandomDecimalNetworksShowNoBinaryRemainderInAnyStep) {
  std::mt19937 rng(28);
  for (int decimals : {1, 2}) {
    for (int rep = 0; rep < 40; ++rep) {
      const int n = 3 + rep % 8;
      CapacityGrid grid(n);
      std::uniform_int_distribution<int> capacity(1, 99999);
      std::bernoulli_distribution present(0.5);
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
          if (i == j || i == n || j == 1 || !present(rng)) continue;
          int c = capacity(rng);
          if (decimals == 1) c -= c % 10;
          const std::string cents = std::to_string(100 + c % 100).substr(1);
          grid.set(j, i, std::to_string(c / 100) + "." + cents);
        }
      const std::string text = WriteStepsText(StepsOf(grid));
      EXPECT_EQ(NoisyNumber(text, 2), "") << decimals << " decimals, #" << rep;
    }
  }
}

// `--generar flujo --tamano 8 --desde 10 --hasta 999 --arcos 0.5 --semilla 1106`, iteration 10:
// B is reached from F by returning the 23 of B → F and by the spare capacity of F → B.
TEST(FlowStepsExact, ALabelThatReturnsFlowAndUsesSpareCapacityShowsBothAndTheResidualTablesShowThemApart) {
  RandomProblemOptions o = DefaultRandomProblemOptions(RandomProblemKind::Flow);
  o.rows = o.cols = 8;
  o.from = 1000;
  o.to = 99900;
  o.arcShare = 5000;
  o.seed = 1106;
  const GeneratedProblem generated = *GenerateFlowProblem(o);
  CapacityGrid grid(8);
  for (const CellText& c : generated.cells) grid.set(c.col, c.row, c.text);
  const StepsDocument doc = StepsOf(grid);
  ASSERT_GT(doc.stepCount(), 10);
  const Step step = doc.step(10);
  const StepTable* labels = TableOf(step, "Etiquetas");
  ASSERT_NE(labels, nullptr);
  std::string labelB;
  for (const auto& row : labels->rows)
    if (row[0].text == "B") labelB = row[1].text + " " + row[2].text + " " + row[3].text;
  EXPECT_EQ(labelB, "F −+ 224");
  const StepTable* spare = TableOf(step, "Capacidad libre (fila → columna)");
  const StepTable* back = TableOf(step, "Flujo que se puede devolver (de la fila a la columna)");
  ASSERT_NE(spare, nullptr);
  ASSERT_NE(back, nullptr);
  const int b = 2, f = 6;
  EXPECT_EQ(back->rows[f][b].text, "23") << "F can take back the 23 of B → F";
  EXPECT_EQ(spare->rows[f][b].text, "424") << "and send the rest on F → B, which has room";
  EXPECT_EQ(back->rows[b][f].text, "");
  std::string prose;
  for (const StepBlock& block : step.blocks) prose += block.text + "\n";
  EXPECT_NE(prose.find("En F → B se devuelve flujo: el arco B → F llevaba 23 y ahora lleva 0; el resto del aumento, "
                       "201, sigue por F → B"),
            std::string::npos)
      << prose;
  EXPECT_NE(doc.stepTitle(10).find("F → B"), std::string::npos) << doc.stepTitle(10);
}

// The example of the flow help page: the cut its steps show is the one the page names.
TEST(FlowStepsExact, TheHelpPageNamesTheCutItsExampleShows) {
  const CapacityGrid grid(4, {{'A', 'B', "4"}, {'A', 'C', "2"}, {'B', 'C', "1"}, {'B', 'D', "2"}, {'C', 'D', "3"}});
  const StepsDocument doc = StepsOf(grid);
  std::vector<std::string> keys;
  for (const StepBlock& b : doc.step(doc.stepCount() - 1).blocks)
    if (b.kind == StepBlock::Kind::KeyLine) keys.push_back(b.text);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"Corte mínimo: S = {A, B}", "Arcos del corte: A → C (2), B → C (1), B → D (2)",
                                      "Capacidad del corte = 5 = Flujo máximo"}));
  std::ifstream page(std::string(NODRA_SOURCE_DIR) + "/help/400.html");
  std::stringstream html;
  html << page.rdbuf();
  EXPECT_NE(
      html.str().find("los pasos\nmuestran el corte S = {A, B}, cuyos arcos A&rarr;C (2), B&rarr;C (1) y B&rarr;D (2)"),
      std::string::npos);
}

}  // namespace
}  // namespace nodra::flow

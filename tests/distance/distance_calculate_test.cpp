// Calculate of the distance window, step by step: what it asks, what it changes
// and which messages it shows before the report, for each model.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "distance/distance_limits.h"
#include "distance/distance_report.h"
#include "distance/distance_texts.h"
#include "distance/distance_window.h"
#include "distance/origin_question.h"
#include "distance_instances.h"
#include "support/window_fixture.h"
#include "workspace/run_time_error.h"
#include "workspace/windows/problem_grid.h"

namespace nodra::distance {
namespace {

using testing::Link;
using testing::Network;
using testing::TextGrid;
using Lines = std::vector<std::string>;

// Show puts a problem in the window and calculate presses the button with the dialog answers
// ready. The fake desktop records the questions and messages, which add up over a test unless the
// test clears them.
class CalculateDistance : public nodra::testing::WindowTest<DistanceWindow> {
 protected:
  // The window showing `grid` in the given matrix mode, with `nodes` in the node
  // count field and label editing on.
  void Show(const TextGrid& grid, bool symmetric, const std::string& nodes) {
    // Item 0 of the group is the symmetric matrix and item 1 the non-symmetric one.
    window.matrixGroup.setItemIndex(symmetric ? 0 : 1);
    window.nodeCount.setText(std::to_string(kMaxNodes));
    // From 0, so the labels in the heading row and column are replaced together with the costs.
    for (int row = 0; row <= kMaxNodes; ++row)
      for (int col = 0; col <= kMaxNodes; ++col) window.costs.setCell(col, row, grid.cell(col, row));
    // Set last and passed on as text, since some tests need a count that isn't a number, such as
    // abc.
    window.nodeCount.setText(nodes);
    // Label editing starts on, so a test can see whether Calculate got far enough to switch it
    // off; a refusal leaves it on.
    window.editLabels.setChecked(true);
  }
  // Runs one calculation and returns the report's lines. An answer of nullopt is a cancelled
  // question, and the answers given here replace those left from an earlier call.
  Lines calculate(DistanceModel model, std::vector<std::optional<std::string>> origins = {}) {
    // Relies on the models standing in the group in the order of their enum values.
    window.modelGroup.setItemIndex(int(model));
    desktop.inputAnswers = {origins.begin(), origins.end()};
    window.calculateButton.click();
    return window.resultMemo.lines();
  }
  int originDialogs() const { return int(desktop.inputs.size()); }
};

// Going through node 2 costs 2 + 3 = 5, less than the direct 10, so a right report for node 3 has
// to name the middle node.
const std::vector<Link> kThreeNodeRoutes{{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}};

TEST_F(CalculateDistance, ShortestRoutesAskForTheOrigin) {
  Show(Network(3, kThreeNodeRoutes, false), false, "3");
  // The blank before the number is part of the test: it must not spoil the answer.
  Lines memo = calculate(DistanceModel::ShortestRoute, {" 1"});
  EXPECT_EQ(originDialogs(), 1);
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(memo.at(4), "A-B-C;  Costo total: 5");
  EXPECT_FALSE(window.editLabels.checked());
}

TEST_F(CalculateDistance, TheOriginMayBeNamedByItsEditedLabel) {
  Show(Network(3, kThreeNodeRoutes, false), false, "3");
  window.editLabels.setChecked(true);
  // The name is typed into the row heading only, yet the route below shows it too, which is read
  // from the column heading; the edit was mirrored.
  ui::TypeIntoCell(window.costs, 0, 2, "Salta");
  window.editLabels.setChecked(false);
  Lines memo = calculate(DistanceModel::ShortestRoute, {"Salta"});
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(memo.at(1), "desde: Salta");
  EXPECT_EQ(memo.at(3), "Salta-C;  Costo total: 3");
  // No node among the three is labelled D, so the answer is refused and the report is left with
  // nothing but blank lines.
  EXPECT_EQ(calculate(DistanceModel::ShortestRoute, {"D"}), Lines(kResultLineCount));
  EXPECT_EQ(desktop.messageTexts(), Lines{kOriginMessage});
}

TEST_F(CalculateDistance, AnOriginGivenBeforehandServesTheNextCalculateOnly) {
  Show(Network(3, kThreeNodeRoutes, false), false, "3");
  window.setOriginAnswer("2");
  // No answer is queued, so a question asked here would show in the count of dialogs.
  Lines memo = calculate(DistanceModel::ShortestRoute);
  EXPECT_EQ(originDialogs(), 0);
  EXPECT_EQ(memo.at(1), "desde: B");
  EXPECT_EQ(memo.at(3), "B-C;  Costo total: 3");
  calculate(DistanceModel::ShortestRoute, {"1"});
  EXPECT_EQ(originDialogs(), 1) << "the next Calculate asks again";

  window.setOriginAnswer("7");  // refused like a typed answer
  // The stored 7 is above the three nodes. It brings the usual message, and no question follows to
  // replace it.
  EXPECT_EQ(calculate(DistanceModel::ShortestRoute), Lines(kResultLineCount));
  EXPECT_EQ(desktop.messageTexts(), Lines{kOriginMessage});
  EXPECT_EQ(originDialogs(), 1);

  window.setOriginAnswer("1");  // a Calculate of another model uses it up
  calculate(DistanceModel::SpanningTree);
  calculate(DistanceModel::ShortestRoute, {"1"});
  // The tree needs no origin but still drops the stored one, so the last call has to ask: the
  // second question of this test.
  EXPECT_EQ(originDialogs(), 2);
}

TEST_F(CalculateDistance, RefusalsShowTheirMessageAndWriteNothing) {
  // Refusals come at two points, told apart by originDialogs: 1 when the question had already been
  // put, 0 when the node count or a cost stopped the command before it.
  struct Case {
    const char* name;
    std::string nodes;
    std::vector<Link> links;
    std::optional<std::string> origin;
    std::string message;
    int originDialogs;
  } cases[] = {
      {"CancelledOrigin", "3", kThreeNodeRoutes, std::nullopt, kOriginMessage, 1},
      {"OriginAboveTheNodeCount", "3", kThreeNodeRoutes, "4", kOriginMessage, 1},
      {"NoNodes", "abc", kThreeNodeRoutes, "1", kOriginMessage, 1},
      {"NegativeCycle", "2", {{1, 2, "1"}, {2, 1, "-2"}}, "1", kNegativeCycleMessage, 1},
      {"NodeCountAboveFifty", "51", kThreeNodeRoutes, "1", kNodeCountMessage, 0},
      {"CostTooLarge",
       "3",
       {{1, 2, "2E30"}},
       "1",
       "El costo de la fila 1 (A), columna 2 (B) es demasiado grande: los costos deben ser menores "
       "que 1E29 en valor absoluto",
       0},
  };
  for (const Case& c : cases) {
    // Messages and questions would otherwise add up from case to case, and the counts are per
    // case.
    desktop.messages.clear();
    desktop.inputs.clear();
    TextGrid grid = Network(3, c.links, false);
    // This case gets a grid of two nodes to match its count; going round costs 1 - 2 = -1, so no
    // shortest route exists.
    if (c.name == std::string("NegativeCycle")) grid = Network(2, c.links, false);
    Show(grid, false, c.nodes);
    Lines memo = calculate(DistanceModel::ShortestRoute, {c.origin});
    EXPECT_EQ(desktop.messageTexts(), Lines{c.message}) << c.name;
    EXPECT_EQ(originDialogs(), c.originDialogs) << c.name;
    // The report must be blank, not half written.
    EXPECT_EQ(memo, Lines(kResultLineCount)) << c.name;
    EXPECT_TRUE(window.editLabels.checked()) << c.name << ": label editing goes on";
  }
}

TEST_F(CalculateDistance, TreeOfANonSymmetricGridIsComputedFromTheSymmetrizedGrid) {
  // Above the diagonal every link costs 1, below it A-B and A-C cost 5. Switching
  // to "Simétrica" keeps the entries below the diagonal: A-B 5, A-C 5, B-C 1.
  Show(Network(3, {{1, 2, "1"}, {1, 3, "1"}, {2, 3, "1"}, {2, 1, "5"}, {3, 1, "5"}, {3, 2, "1"}}, false), false, "3");
  // On the kept entries the tree takes B-C at 1 and one link of 5, in all 6. The entries above the
  // diagonal would have given 1 + 1 = 2.
  Lines memo = calculate(DistanceModel::SpanningTree);
  // The switch is made in the window itself and stays after the calculation: the group and the
  // cell in column 2, row 1, once 1, both show it.
  EXPECT_EQ(window.matrixGroup.itemIndex(), 0);
  EXPECT_EQ(window.costs.cell(2, 1), "5");
  EXPECT_EQ(desktop.messageTexts(), Lines{kTreeNeedsSymmetricMessage});
  EXPECT_EQ(memo.at(0), "Longitud del árbol: 6");
  EXPECT_EQ(memo.at(2), "B-A");
  EXPECT_EQ(memo.at(3), "C-B");
  EXPECT_FALSE(window.editLabels.checked());
}

TEST_F(CalculateDistance, ModelsReportWithoutMessages) {
  Show(Network(3, {{1, 2, "1"}, {2, 3, "1"}}, true), true, "3");
  EXPECT_EQ(calculate(DistanceModel::SpanningTree).at(0), "Longitud del árbol: 2");
  // A tour of three nodes needs all three links, and A-C was not given. The way back to A is the
  // one that lacks its link, and its line carries the mark **.
  EXPECT_EQ(calculate(DistanceModel::SalesmanTour).at(5), "** A");
  window.nodeCount.setText("abc");
  // A count that can't be read works as zero nodes here, which gives a length of 0 and no message.
  EXPECT_EQ(calculate(DistanceModel::SpanningTree).at(0), "Longitud del árbol: 0");
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(originDialogs(), 0);
}

TEST_F(CalculateDistance, CostsJustBelowTheLimitAreAllowedLinksInEveryModel) {
  // Fifty nodes, every link at the given cost: a tour of fifty such links still
  // stays below the limit that marks a forbidden link; from 1E29 on a cost is refused.
  const std::string refusal =
      "El costo de la fila 1 (A), columna 2 (B) es demasiado grande: los costos deben ser menores que 1E29 "
      "en valor absoluto";
  // Costs on both sides of 1E29. Negative ones are tried only for the tree and the tour, because a
  // negative link open in both directions is already a negative cycle for the routes.
  struct Case {
    DistanceModel model;
    const char* cost;
    int line;  // the line that shows the links were allowed; -1: refused
    std::string text;
  } cases[] = {
      {DistanceModel::ShortestRoute, "9.9E28", 51, "A-V23;  Costo total: 9.9E28"},
      // The exact sums of 49 and 50 links, each stored once (a running sum of
      // stored reals gave 4.850999999966E30 and 4.949999999965E30).
      {DistanceModel::SpanningTree, "9.9E28", 0, "Longitud del árbol: 4.851E30"},
      {DistanceModel::SpanningTree, "-9.9E28", 0, "Longitud del árbol: -4.851E30"},
      {DistanceModel::SalesmanTour, "9.9E28", 54, "Costo= 4.95E30"},
      {DistanceModel::SalesmanTour, "-9.9E28", 54, "Costo= -4.95E30"},
      {DistanceModel::ShortestRoute, "1E29", -1, ""},
      {DistanceModel::SpanningTree, "1E29", -1, ""},
      {DistanceModel::SpanningTree, "-1E29", -1, ""},
      {DistanceModel::SalesmanTour, "1E29", -1, ""},
      {DistanceModel::SalesmanTour, "-1E29", -1, ""},
  };
  for (const Case& c : cases) {
    TextGrid grid = TextGrid::Nodes();
    // Every pair is linked in both directions; the diagonal is left as the empty grid has it.
    for (int i = 1; i <= kMaxNodes; ++i)
      for (int j = 1; j <= kMaxNodes; ++j)
        if (i != j) grid.link(i, j, c.cost);
    desktop.messages.clear();
    Show(grid, true, "50");
    Lines memo = calculate(c.model, {"1"});
    // Model number and cost together name the case in a failure, since each alone occurs several
    // times.
    const std::string name = std::to_string(int(c.model)) + " " + c.cost;
    if (c.line < 0) {
      // All the costs are too large, but there is one message, and it names the first such cell by
      // rows: row 1, column 2.
      EXPECT_EQ(desktop.messageTexts(), Lines{refusal}) << name;
      EXPECT_EQ(memo, Lines(kResultLineCount)) << name;
    } else {
      EXPECT_TRUE(desktop.messages.empty()) << name;
      EXPECT_EQ(memo.at(std::size_t(c.line)), c.text) << name;
    }
  }
}

TEST_F(CalculateDistance, ReportsNameTheOriginByItsRowLabelAndEveryOtherNodeByItsColumnLabel) {
  // Labels typed in one heading are mirrored into the other; a problem file can
  // hold them different.
  TextGrid grid = Network(3, {{1, 2, "1"}, {2, 3, "1"}, {1, 3, "5"}}, true);
  // Column 0 holds the row labels and row 0 the column labels. They are set apart in the grid
  // itself, because typing them would make them equal.
  for (int k = 1; k <= 3; ++k) {
    grid.set(0, k, "f" + std::to_string(k));
    grid.set(k, 0, "c" + std::to_string(k));
  }
  Show(grid, true, "3");
  Lines routes = calculate(DistanceModel::ShortestRoute, {"1"});
  EXPECT_EQ(routes.at(1), "desde: f1");
  // The origin appears as f1 in the heading line and as c1 in the routes: only that one line uses
  // the row label.
  EXPECT_EQ(routes.at(3), "c1-c2;  Costo total: 1");
  EXPECT_EQ(routes.at(4), "c1-c2-c3;  Costo total: 2");
  Lines tree = calculate(DistanceModel::SpanningTree);
  EXPECT_EQ(tree.at(2), "c2-c1");
  EXPECT_EQ(tree.at(3), "c3-c2");
  Lines tour = calculate(DistanceModel::SalesmanTour);
  EXPECT_EQ(Lines(tour.begin() + 2, tour.begin() + 6), (Lines{"c1", "c2", "c3", "c1"}));
}

TEST_F(CalculateDistance, StepsShowTheLastCalculationWithoutAskingAgain) {
  // Before the first calculation the document holds a message in place of steps.
  EXPECT_EQ(window.stepsDocument().message(), "Todavía no hay pasos que mostrar: calcule el problema primero.");
  Show(Network(3, kThreeNodeRoutes, false), false, "3");
  calculate(DistanceModel::ShortestRoute, {"2"});
  // The grid changes afterwards; the steps stay those of the problem calculated.
  window.costs.setCell(3, 2, "1");
  const StepsDocument routes = window.stepsDocument();
  EXPECT_EQ(originDialogs(), 1) << "the origin is not asked again";
  EXPECT_EQ(routes.title(), "Ruta más corta desde B");
  EXPECT_EQ(routes.stepTitle(routes.stepCount() - 1), "Rutas desde B");
  EXPECT_EQ(routes.step(routes.stepCount() - 1).blocks.front().text, "B → C (costo total 3)");

  calculate(DistanceModel::SpanningTree);
  // Only the latest calculation is kept: the tree takes the place of the routes.
  EXPECT_EQ(window.stepsDocument().title(), "Árbol de mínima expansión");
  calculate(DistanceModel::ShortestRoute, {std::nullopt});  // refused: no steps
  // The cancelled origin also drops the tree's steps, so what is shown never belongs to an earlier
  // command than the last.
  EXPECT_FALSE(window.stepsDocument().message().empty());

  // A negative cycle refuses the report, yet its steps show where the method stopped.
  Show(Network(2, {{1, 2, "1"}, {2, 1, "-2"}}, false), false, "2");
  calculate(DistanceModel::ShortestRoute, {"1"});
  const StepsDocument cycle = window.stepsDocument();
  EXPECT_EQ(cycle.stepTitle(cycle.stepCount() - 1), "Ciclo de costo negativo");
  // Starting a new problem asks about the unsaved changes, so the answer has to be queued before
  // the click.
  desktop.messageAnswers = {ui::MessageResult::Discard};  // the changed problem: No guardar
  window.newItem.click();
  // The steps of the cycle go with the old problem.
  EXPECT_FALSE(window.stepsDocument().message().empty());
}

// A cost such as 2E30 can still be stored and is refused with a message; 1e39 can't, and the
// command ends with an exception.
TEST_F(CalculateDistance, NumberBeyondTheStoredRangeEndsTheCommand) {
  Show(Network(3, {{2, 3, "1e39"}}, true), true, "3");
  window.modelGroup.setItemIndex(int(DistanceModel::SalesmanTour));
  // The handler is called directly and not through calculate(), so that the exception is what this
  // line checks.
  EXPECT_THROW(window.calculateClicked(), RunTimeError);
  // The exception comes before any line of the report is written.
  EXPECT_EQ(window.resultMemo.lines(), Lines(kResultLineCount));
}

}  // namespace
}  // namespace nodra::distance

#include <gtest/gtest.h>

#include <deque>

#include "distance/distance_calculate.h"
#include "distance/shortest_routes.h"
#include "distance/spanning_tree.h"
#include "distance_instances.h"
#include "workspace/run_time_error.h"

namespace nodra::distance {
namespace {

using testing::Link;
using testing::Network;
using testing::TestGrid;

// The window as Calculate sees it: its grid, the answers to the origin dialog and
// the message boxes shown.
struct FakeWindow {
  explicit FakeWindow(TestGrid g, bool sym = true, std::deque<std::optional<std::string>> answers = {})
      : grid(std::move(g)), symmetric(sym), originAnswers(std::move(answers)) {}

  TestGrid grid;
  bool symmetric = true;
  std::deque<std::optional<std::string>> originAnswers;
  int originDialogs = 0;
  std::vector<std::string> messages;

  DistanceWindowAccess access() {
    return {grid.reader(),
            [this] {
              ++originDialogs;
              auto answer = originAnswers.front();
              originAnswers.pop_front();
              return answer;
            },
            [this] {
              symmetric = true;
              grid.apply(SymmetrizeGrid(grid.reader()));
            },
            [this](const std::string& text) { messages.push_back(text); }};
  }
  DistanceCalculation calculate(const std::string& nodes, DistanceModel model) {
    return CalculateDistance(nodes, model, symmetric, access());
  }
};

const std::vector<Link> kThreeNodeRoutes{{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}};

TEST(CalculateDistance, ShortestRoutesAskForTheOrigin) {
  FakeWindow window(Network(3, kThreeNodeRoutes, false), false, {" 1"});
  DistanceCalculation result = window.calculate("3", DistanceModel::ShortestRoute);
  EXPECT_EQ(window.originDialogs, 1);
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(result.memo.line(4), "A-B-C;  Costo total: 5");
  EXPECT_TRUE(result.labelEditingOff);
}

TEST(CalculateDistance, RefusalsShowTheirMessageAndWriteNothing) {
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
      {"CostTooLarge", "3", {{1, 2, "2E30"}}, "1",
       "El costo de la fila 1 (A), columna 2 (B) es demasiado grande: los costos deben ser menores "
       "que 1E29 en valor absoluto", 0},
  };
  for (const Case& c : cases) {
    FakeWindow window(Network(3, c.links, false), false, {c.origin});
    DistanceCalculation result = window.calculate(c.nodes, DistanceModel::ShortestRoute);
    EXPECT_EQ(window.messages, std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(window.originDialogs, c.originDialogs) << c.name;
    EXPECT_EQ(result.memo, ResultMemo()) << c.name;
    EXPECT_FALSE(result.labelEditingOff) << c.name;
  }
}

TEST(CalculateDistance, TreeOfANonSymmetricGridIsComputedFromTheSymmetrizedGrid) {
  // Above the diagonal every link costs 1, below it A-B and A-C cost 5. Switching
  // to "Simétrica" keeps the entries below the diagonal: A-B 5, A-C 5, B-C 1.
  FakeWindow window(Network(3, {{1, 2, "1"}, {1, 3, "1"}, {2, 3, "1"}, {2, 1, "5"}, {3, 1, "5"}, {3, 2, "1"}}, false),
                    false);
  DistanceCalculation result = window.calculate("3", DistanceModel::SpanningTree);
  EXPECT_TRUE(window.symmetric);
  EXPECT_EQ(window.grid.cell(2, 1), "5");
  EXPECT_EQ(window.messages, std::vector<std::string>{kTreeNeedsSymmetricMessage});
  EXPECT_EQ(result.memo.line(0), "Longitud del árbol: 6");
  EXPECT_EQ(result.memo.line(2), "B-A");
  EXPECT_EQ(result.memo.line(3), "C-B");
  EXPECT_TRUE(result.labelEditingOff);
}

TEST(CalculateDistance, ModelsReportWithoutMessages) {
  FakeWindow window(Network(3, {{1, 2, "1"}, {2, 3, "1"}}, true));
  EXPECT_EQ(window.calculate("3", DistanceModel::SpanningTree).memo.line(0), "Longitud del árbol: 2");
  EXPECT_EQ(window.calculate("3", DistanceModel::SalesmanTour).memo.line(5), "** A");
  EXPECT_EQ(window.calculate("abc", DistanceModel::SpanningTree).memo.line(0), "Longitud del árbol: 0");
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(window.originDialogs, 0);
}

TEST(CalculateDistance, CostsJustBelowTheLimitAreAllowedLinksInEveryModel) {
  // Fifty nodes, every link at the given cost: a tour of fifty such links still
  // stays below the limit that marks a forbidden link; from 1E29 on a cost is refused.
  const std::string refusal =
      "El costo de la fila 1 (A), columna 2 (B) es demasiado grande: los costos deben ser menores que 1E29 "
      "en valor absoluto";
  struct Case {
    DistanceModel model;
    const char* cost;
    int line;  // the line that shows the links were allowed; -1: refused
    std::string text;
  } cases[] = {
      {DistanceModel::ShortestRoute, "9.9E28", 51, "A-V23;  Costo total: 9.90000000000266E28"},
      {DistanceModel::SpanningTree, "9.9E28", 0, "Longitud del árbol: 4.85099999996571E30"},
      {DistanceModel::SpanningTree, "-9.9E28", 0, "Longitud del árbol: -4.85099999996571E30"},
      {DistanceModel::SalesmanTour, "9.9E28", 54, "Costo= 4.94999999996472E30"},
      {DistanceModel::SalesmanTour, "-9.9E28", 54, "Costo= -4.94999999996472E30"},
      {DistanceModel::ShortestRoute, "1E29", -1, ""},
      {DistanceModel::SpanningTree, "1E29", -1, ""},
      {DistanceModel::SpanningTree, "-1E29", -1, ""},
      {DistanceModel::SalesmanTour, "1E29", -1, ""},
      {DistanceModel::SalesmanTour, "-1E29", -1, ""},
  };
  for (const Case& c : cases) {
    TestGrid grid;
    for (int i = 1; i <= kMaxNodes; ++i)
      for (int j = 1; j <= kMaxNodes; ++j)
        if (i != j) grid.link(i, j, c.cost);
    FakeWindow window(grid, true, {"1"});
    DistanceCalculation result = window.calculate("50", c.model);
    const std::string name = std::to_string(int(c.model)) + " " + c.cost;
    if (c.line < 0) {
      EXPECT_EQ(window.messages, std::vector<std::string>{refusal}) << name;
      EXPECT_EQ(result.memo, ResultMemo()) << name;
    } else {
      EXPECT_TRUE(window.messages.empty()) << name;
      EXPECT_EQ(result.memo.line(c.line), c.text) << name;
    }
  }
}

TEST(CalculateDistance, ReportsNameTheOriginByItsRowLabelAndEveryOtherNodeByItsColumnLabel) {
  // Labels typed in one heading are mirrored into the other; a problem file can
  // hold them different.
  TestGrid grid = Network(3, {{1, 2, "1"}, {2, 3, "1"}, {1, 3, "5"}}, true);
  for (int k = 1; k <= 3; ++k) {
    grid.set(0, k, "f" + std::to_string(k));
    grid.set(k, 0, "c" + std::to_string(k));
  }
  FakeWindow window(grid, true, {"1"});
  ResultMemo routes = window.calculate("3", DistanceModel::ShortestRoute).memo;
  EXPECT_EQ(routes.line(1), "desde: f1");
  EXPECT_EQ(routes.line(3), "c1-c2;  Costo total: 1");
  EXPECT_EQ(routes.line(4), "c1-c2-c3;  Costo total: 2");
  ResultMemo tree = window.calculate("3", DistanceModel::SpanningTree).memo;
  EXPECT_EQ(tree.line(2), "c2-c1");
  EXPECT_EQ(tree.line(3), "c3-c2");
  ResultMemo tour = window.calculate("3", DistanceModel::SalesmanTour).memo;
  EXPECT_EQ(std::vector<std::string>(tour.lines().begin() + 2, tour.lines().begin() + 6),
            (std::vector<std::string>{"c1", "c2", "c3", "c1"}));
}

TEST(CalculateDistance, NumberBeyondTheStoredRangeEndsTheCommand) {
  FakeWindow window(Network(3, {{2, 3, "1e39"}}, true));
  EXPECT_THROW(window.calculate("3", DistanceModel::SalesmanTour), RunTimeError);
}

}  // namespace
}  // namespace nodra::distance

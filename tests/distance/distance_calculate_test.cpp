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

TEST(CalculateDistance, NumberBeyondTheStoredRangeEndsTheCommand) {
  FakeWindow window(Network(3, {{2, 3, "1e39"}}, true));
  EXPECT_THROW(window.calculate("3", DistanceModel::SalesmanTour), RunTimeError);
}

}  // namespace
}  // namespace nodra::distance

/*
 * Tests ShortestRoutes from a chosen origin together with the lines that RoutesReport writes. The
 * table cases solve a small directed network, require the Optimal status and compare the whole
 * memo, which pins tie-breaking, rounding and listing order. Separate tests cover negative cycles,
 * where no routes may be returned, costs so large that repeated passes could overflow, and the cut
 * of long lines.
 */
#include "distance/shortest_routes.h"

#include <gtest/gtest.h>

#include "distance/distance_report.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::Link;
using testing::Network;
using testing::TextGrid;

struct RouteCase {
  const char* name;
  int n;
  std::vector<Link> links;  // one way each; every other cell off the diagonal "x"
  int origin;
  std::vector<std::string> lines;  // memo lines from 0; the rest empty
  // Diagonal cells to overwrite, as node and text; the default leaves the diagonal as Network made
  // it.
  std::vector<std::pair<int, std::string>> diagonal = {};
};

// Lets GoogleTest name the failing case by its text rather than by a byte dump.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class ShortestRoutesTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(ShortestRoutesTest, WritesOneLinePerReachableNode) {
  const RouteCase& c = GetParam();
  TextGrid grid = Network(c.n, c.links, false);
  // This has to happen before Read, which takes the costs from the grid.
  for (const auto& [node, text] : c.diagonal) grid.link(node, node, text);
  ShortestRoutesResult routes = ShortestRoutes(testing::Read(c.n, grid), c.origin);
  // Stops here on another status, since the expected lines describe routes that exist only for an
  // optimal result.
  ASSERT_EQ(routes.status, ShortestRoutesResult::Status::Optimal);
  ResultMemo memo = RoutesReport(routes, NodeLabels(c.n, grid.reader()));
  // Lines beyond the listed ones must be empty, so a route to an unreachable node or to the origin
  // itself fails the case.
  for (int i = 0; i < ResultMemo::kLineCount; ++i)
    EXPECT_EQ(memo.line(i), std::size_t(i) < c.lines.size() ? c.lines[std::size_t(i)] : "") << i;
}

// A detour replaces a route only when its stored sum is strictly smaller. In
// EqualSumKeepsDirectLink 2 + 3 ties with 5 and A-C stays, while in StoredDecimalsDecide the
// stored sum of 0.1 and 0.2 falls below the stored 0.3, so the route goes through B although the
// total still prints as 0.3. Routes are listed by the number of their end node and not by cost:
// LongChainInRouteOrder prints totals 2, 4, 3, 1 for B, C, D, E.
INSTANTIATE_TEST_SUITE_P(
    Examples, ShortestRoutesTest,
    ::testing::Values(
        RouteCase{"ThroughB",
                  3,
                  {{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}},
                  1,
                  {"Solución:", "desde: A", "", "A-B;  Costo total: 2", "A-B-C;  Costo total: 5"}},
        RouteCase{"EqualSumKeepsDirectLink",
                  3,
                  {{1, 2, "2"}, {2, 3, "3"}, {1, 3, "5"}},
                  1,
                  {"Solución:", "desde: A", "", "A-B;  Costo total: 2", "A-C;  Costo total: 5"}},
        RouteCase{"StoredDecimalsDecide",
                  3,
                  {{1, 2, "0.1"}, {2, 3, "0.2"}, {1, 3, "0.3"}},
                  1,
                  {"Solución:", "desde: A", "", "A-B;  Costo total: 0.1", "A-B-C;  Costo total: 0.3"}},
        RouteCase{"SingleDecimalLink", 2, {{1, 2, "2.7"}}, 1, {"Solución:", "desde: A", "", "A-B;  Costo total: 2.7"}},
        RouteCase{"NodeWithoutIncomingLinkLeftOut",
                  3,
                  {{1, 2, "2"}, {3, 2, "1"}},
                  1,
                  {"Solución:", "desde: A", "", "A-B;  Costo total: 2"}},
        RouteCase{"NothingReachable", 3, {{2, 1, "4"}, {3, 1, "4"}}, 1, {"Solución:", "desde: A"}},
        RouteCase{"OriginNeverListedWhateverItsDiagonal",
                  2,
                  {{1, 2, "4"}},
                  1,
                  {"Solución:", "desde: A", "", "A-B;  Costo total: 4"},
                  {{1, "9"}}},
        RouteCase{"RowToColumnDirection",
                  3,
                  {{2, 1, "4"}, {1, 3, "1"}},
                  2,
                  {"Solución:", "desde: B", "", "B-A;  Costo total: 4", "B-A-C;  Costo total: 5"}},
        RouteCase{"LongChainInRouteOrder",
                  5,
                  {{1, 5, "1"}, {5, 2, "1"}, {2, 4, "1"}, {4, 3, "1"}},
                  1,
                  {"Solución:", "desde: A", "", "A-E-B;  Costo total: 2", "A-E-B-D-C;  Costo total: 4",
                   "A-E-B-D;  Costo total: 3", "A-E;  Costo total: 1"}},
        RouteCase{"OneNode", 1, {}, 1, {"Solución:", "desde: A"}},
        // Through B-D, which costs 0, D offers the same stored total to C that B
        // gives; the route must not go on to D and come back to B. The total of
        // 0.6 + 0.1 is stored with a rounding of its own, and shown as it holds.
        RouteCase{"NoDetourThroughAZeroLink",
                  4,
                  {{1, 2, "0.6"},
                   {2, 1, "0.6"},
                   {1, 3, "2.3"},
                   {3, 1, "2.3"},
                   {1, 4, "2.3"},
                   {4, 1, "2.3"},
                   {2, 3, "0.1"},
                   {3, 2, "0.1"},
                   {2, 4, "0"},
                   {4, 2, "0"},
                   {3, 4, "0.9"},
                   {4, 3, "0.9"}},
                  1,
                  {"Solución:", "desde: A", "", "A-B;  Costo total: 0.6", "A-B-C;  Costo total: 0.700000000001",
                   "A-B-D;  Costo total: 0.6"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The cycles sum to -1, to -2 and to -0.5. The second is a single negative link used in both
// directions; the third runs between nodes 2 and 3, so a check limited to the origin would miss
// it.
TEST(ShortestRoutes, NegativeCycleWritesNoRoutes) {
  struct Case {
    const char* name;
    int n;
    std::vector<Link> links;
    bool bothWays;
  } cases[] = {
      {"TwoNodeCycle", 2, {{1, 2, "1"}, {2, 1, "-2"}}, false},
      {"SymmetricNegativeLink", 2, {{1, 2, "-1"}}, true},
      {"CycleAwayFromTheOrigin",
       3,
       {{1, 2, "1"}, {2, 3, "1"}, {3, 2, "-1.5"}, {2, 1, "0"}, {3, 1, "0"}, {1, 3, "0"}},
       false},
  };
  for (const Case& c : cases) {
    TextGrid grid = Network(c.n, c.links, c.bothWays);
    DistanceMatrices m = testing::Read(c.n, grid);
    // Without this check, a negative cost that was not read as intended could make the case fail
    // for a reason unrelated to the routes.
    ASSERT_FALSE(m.unreadable) << c.name << ": negatives reach the model only when every cell parses";
    ShortestRoutesResult routes = ShortestRoutes(m, 1);
    EXPECT_EQ(routes.status, ShortestRoutesResult::Status::NegativeCycle) << c.name;
    EXPECT_TRUE(routes.routes.empty()) << c.name;
  }
}

TEST(ShortestRoutes, DenseNegativeNetworkStopsBeforeTheDistancesOverflow) {
  // Every cost -9E28: each pass of the triple loop would double the distances,
  // far past the stored range long before the fiftieth.
  TextGrid grid = TextGrid::Nodes();
  for (int i = 1; i <= 50; ++i)
    for (int j = 1; j <= 50; ++j)
      if (i != j) grid.link(i, j, "-9e28");
  DistanceMatrices m = testing::Read(50, grid);
  // Declared outside the macro, because ASSERT_NO_THROW runs its statement in a scope of its own
  // and the status is needed afterwards.
  ShortestRoutesResult routes;
  ASSERT_NO_THROW(routes = ShortestRoutes(m, 1));
  EXPECT_EQ(routes.status, ShortestRoutesResult::Status::NegativeCycle);
}

// The uncut route to node 3 has 100 + 1 + 100 + 1 + 100 = 302 characters before any cost text. The
// cut at 255 leaves 255 - 202 = 53 letters of the last label, and the cost is lost with the rest.
TEST(ShortestRoutes, RouteLineIsCutAt255Characters) {
  TextGrid grid = Network(3, {{1, 2, "1"}, {2, 3, "1"}}, false);
  // Column 0 of a row holds the node's label. Nodes 1, 2 and 3 become runs of b, c and d, so the
  // cut text shows which label was shortened.
  for (int k = 1; k <= 3; ++k) grid.set(k, 0, std::string(100, char('a' + k)));
  ResultMemo memo = RoutesReport(ShortestRoutes(testing::Read(3, grid), 1), NodeLabels(3, grid.reader()));
  EXPECT_EQ(memo.line(4), std::string(100, 'b') + "-" + std::string(100, 'c') + "-" + std::string(53, 'd'));
}

}  // namespace
}  // namespace nodra::distance

/*
 * Tests SpanningTree and the lines that TreeReport makes of it. The table cases build a symmetric
 * network, solve it and compare every memo line, so the order in which nodes join, the choice
 * between equal costs and the heading are all fixed. A last test looks at the result itself,
 * because the heading for a disconnected network does not show the length.
 */
#include "distance/spanning_tree.h"

#include <gtest/gtest.h>

#include "distance/distance_report.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::Link;
using testing::Network;
using testing::TextGrid;

struct TreeCase {
  const char* name;
  int n;
  std::vector<Link> links;  // symmetric; every other cell off the diagonal "x"
  SpanningTreeResult::Status status;
  std::vector<std::string> lines;
};

// GoogleTest calls this to show the case name when a test fails.
void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class SpanningTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(SpanningTreeTest, ListsTheLinksInJoiningOrder) {
  const TreeCase& c = GetParam();
  TextGrid grid = Network(c.n, c.links, true);
  SpanningTreeResult tree = SpanningTree(testing::Read(c.n, grid));
  EXPECT_EQ(tree.status, c.status);
  ResultMemo memo = TreeReport(tree, NodeLabels(c.n, grid.reader()));
  // Lines not listed must be empty, so a surplus link fails the case as well.
  for (int i = 0; i < ResultMemo::kLineCount; ++i)
    EXPECT_EQ(memo.line(i), std::size_t(i) < c.lines.size() ? c.lines[std::size_t(i)] : "") << i;
}

// Each link line names the joining node first and its neighbour in the tree second. FourNodes
// grows from A: B joins for 1, C through B for 1 and D through C for 2, which makes 4. On equal
// costs the lower node joins first, and a node keeps the neighbour found first: in
// EqualCostKeepsFirstNeighbour C could join through A or B for 2 and stays with A. In
// DisconnectedNetwork C joins over a marked forbidden link, after which D can still join for 3.
INSTANTIATE_TEST_SUITE_P(
    Examples, SpanningTreeTest,
    ::testing::Values(TreeCase{"FourNodes",
                               4,
                               {{1, 2, "1"}, {1, 3, "3"}, {1, 4, "4"}, {2, 3, "1"}, {2, 4, "5"}, {3, 4, "2"}},
                               SpanningTreeResult::Status::Tree,
                               {"Longitud del árbol: 4", "", "B-A", "C-B", "D-C"}},
                      TreeCase{"EqualCostsLowestNodeFirst",
                               3,
                               {{1, 2, "2"}, {1, 3, "2"}, {2, 3, "5"}},
                               SpanningTreeResult::Status::Tree,
                               {"Longitud del árbol: 4", "", "B-A", "C-A"}},
                      TreeCase{"EqualCostKeepsFirstNeighbour",
                               3,
                               {{1, 2, "1"}, {1, 3, "2"}, {2, 3, "2"}},
                               SpanningTreeResult::Status::Tree,
                               {"Longitud del árbol: 3", "", "B-A", "C-A"}},
                      TreeCase{"DecimalLink",
                               2,
                               {{1, 2, "2.7"}},
                               SpanningTreeResult::Status::Tree,
                               {"Longitud del árbol: 2.7", "", "B-A"}},
                      TreeCase{"OneNode", 1, {}, SpanningTreeResult::Status::Tree, {"Longitud del árbol: 0"}},
                      TreeCase{"NoNodes", 0, {}, SpanningTreeResult::Status::Tree, {"Longitud del árbol: 0"}},
                      // No forbidden link is counted (it would add the -1 of its cell) and the
                      // student learns that no spanning tree exists.
                      TreeCase{"DisconnectedNetwork",
                               4,
                               {{1, 2, "2"}, {3, 4, "3"}},
                               SpanningTreeResult::Status::Disconnected,
                               {kTreeDisconnectedLine, "", "B-A", "** C-A", "D-C"}},
                      TreeCase{"IsolatedNodes",
                               3,
                               {},
                               SpanningTreeResult::Status::Disconnected,
                               {kTreeDisconnectedLine, "", "** B-A", "** C-A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpanningTree, LengthCountsOnlyAllowedLinks) {
  TextGrid grid = Network(4, {{1, 2, "2"}, {3, 4, "3"}}, true);
  SpanningTreeResult report = SpanningTree(testing::Read(4, grid));
  // Only 2 + 3 count; adding the -1 of the forbidden cell would give 4.
  EXPECT_EQ(report.length, 5);
  // A tree on 4 nodes has 3 links even when one is forbidden. The assertion also guards the index
  // below.
  ASSERT_EQ(report.links.size(), 3u);
  // Links stand in joining order, so index 1 is the link that brings in node 3.
  EXPECT_TRUE(report.links[1].forbidden);
}

}  // namespace
}  // namespace nodra::distance

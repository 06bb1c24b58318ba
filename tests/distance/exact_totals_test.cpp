// A solution's totals are the decimal sums of the costs as typed: 1.1 + 2.7 is 3.8
// in the report, where the running sum of stored reals gave 3.800000000003.
#include "distance/exact_totals.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "distance/distance_solution.h"
#include "distance_instances.h"
#include "workspace/numbers.h"

namespace nodra::distance {
namespace {

using testing::Network;

// Random complete networks with costs of one decimal: each total equals the sum of
// its links' tenths, written as a decimal (the running sums showed tails in about
// half of such trees).
TEST(ExactTotals, RandomNetworksOfOneDecimalShowTheirSumsOfTenths) {
  std::mt19937 rng(12);
  std::uniform_int_distribution<int> tenths(1, 9999);
  for (int trial = 0; trial < 40; ++trial) {
    const int n = 8;
    std::vector<std::vector<int>> cost(n + 1, std::vector<int>(n + 1, 0));
    std::vector<testing::Link> links;
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j) {
        cost[i][j] = cost[j][i] = tenths(rng);
        links.push_back({i, j, std::to_string(cost[i][j] / 10) + "." + std::to_string(cost[i][j] % 10)});
      }
    const DistanceMatrices m = testing::Read(n, Network(n, links, true));
    auto decimal = [](long t) { return std::to_string(t / 10) + (t % 10 ? "." + std::to_string(t % 10) : ""); };
    auto walk = [&](const std::vector<int>& nodes) {
      long sum = 0;
      for (std::size_t k = 0; k + 1 < nodes.size(); ++k) sum += cost[nodes[k]][nodes[k + 1]];
      return sum;
    };
    DistanceSolution tree = SolveDistance(m, DistanceModel::SpanningTree, 1);
    StoreExactTotals(tree, m);
    long treeSum = 0;
    for (const TreeLink& l : tree.tree.links) treeSum += cost[l.node][l.neighbour];
    EXPECT_EQ(FormatNumber(tree.tree.length), decimal(treeSum)) << "trial " << trial;
    DistanceSolution routes = SolveDistance(m, DistanceModel::ShortestRoute, 1);
    StoreExactTotals(routes, m);
    for (const Route& r : routes.routes.routes)
      EXPECT_EQ(FormatNumber(r.total), decimal(walk(r.nodes))) << "trial " << trial << ", node " << r.node;
    DistanceSolution tour = SolveDistance(m, DistanceModel::SalesmanTour, 1);
    StoreExactTotals(tour, m);
    EXPECT_EQ(FormatNumber(tour.tour.total), decimal(walk(tour.tour.tourNodes))) << "trial " << trial;
  }
}

// A tree that needs a forbidden link keeps the solver's sum of its allowed links.
TEST(ExactTotals, AForbiddenLinkLeavesTheTotalAsSummed) {
  const DistanceMatrices m = testing::Read(3, Network(3, {{1, 2, "1.1"}}, true));
  DistanceSolution tree = SolveDistance(m, DistanceModel::SpanningTree, 1);
  const Extended summed = tree.tree.length;
  StoreExactTotals(tree, m);
  EXPECT_EQ(tree.tree.length, summed);
  EXPECT_EQ(FormatNumber(tree.tree.length), "1.1");
}

}  // namespace
}  // namespace nodra::distance

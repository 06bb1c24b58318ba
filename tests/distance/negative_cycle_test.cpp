/*
 * Checks NegativeCycle on 120 random networks against the separate answer of
 * LemonHasNegativeCycle. Each returned cycle is then walked link by link on AllowedLinks, built
 * from the grid and not from the matrices that NegativeCycle read. One generator feeds the whole
 * loop, so each network also depends on the draws before it.
 */
#include "distance/negative_cycle.h"

#include <gtest/gtest.h>

#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::AllowedLinks;
using testing::RandomNetwork;
using testing::RandomNetworkShape;

TEST(NegativeCycle, FoundExactlyWhenLemonFindsOneAndMadeOfAllowedLinks) {
  std::mt19937 rng(11);
  int cycles = 0, none = 0;
  for (int rep = 0; rep < 120; ++rep) {
    // Different moduli mix the properties: rep 5 gives 7 nodes, 0.3 in the fourth field and
    // Potentials.
    RandomNetworkShape shape{
        2 + rep % 9,  rep % 3 == 0,
        rep % 2 == 0, 0.3 * (rep % 4 == 1),
        0.0,          rep % 5 == 0 ? RandomNetworkShape::Negatives::Potentials : RandomNetworkShape::Negatives::Wild};
    const testing::TextGrid grid = RandomNetwork(shape, rng);
    const DistanceMatrices m = testing::Read(shape.n, grid);
    const AllowedLinks links(shape.n, grid);
    const std::vector<int> cycle = NegativeCycle(m);
    const std::string where = "#" + std::to_string(rep);
    ASSERT_EQ(!cycle.empty(), testing::LemonHasNegativeCycle(links)) << where;
    if (cycle.empty()) {
      ++none;
      continue;
    }
    ++cycles;
    ASSERT_GE(cycle.size(), 3u) << where;
    EXPECT_EQ(cycle.front(), cycle.back()) << where;
    long double cost = 0;
    std::vector<int> visits(std::size_t(shape.n) + 1, 0);
    // Starting at 1 counts the closing node once, although it stands at both ends.
    for (std::size_t s = 1; s < cycle.size(); ++s) {
      ASSERT_TRUE(links.at(cycle[s - 1], cycle[s])) << where << ": not an allowed link";
      cost += *links.at(cycle[s - 1], cycle[s]);
      EXPECT_EQ(++visits[std::size_t(cycle[s])], 1) << where << ": a node twice";
    }
    EXPECT_LT(cost, 0) << where;
  }
  EXPECT_GT(cycles, 10);
  EXPECT_GT(none, 20);
}

}  // namespace
}  // namespace nodra::distance

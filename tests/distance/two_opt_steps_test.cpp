// 2-opt and its steps: a square whose crossed tour one exchange uncrosses, and a random
// table against an independent rule (every pair of links tried by the whole tour's
// length, the most shortening and earliest pair made) with the certificate: no
// exchange shortens the final tour and it is never shorter than the optimum.
#include "distance/two_opt_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "distance/exact_tour.h"
#include "distance/two_opt_tour.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::TextGrid;

SolvedDistanceProblem Problem(int n, const TextGrid& grid) {
  return {DistanceModel::SalesmanTour,    1, true, testing::Read(n, grid), NodeLabels(n, grid.reader()),
          ReadCostTexts(n, grid.reader())};
}

TextGrid Full(int n, const std::vector<std::vector<int>>& cost) {
  TextGrid grid = TextGrid::Nodes();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j) grid.link(i, j, std::to_string(cost[std::size_t(i - 1)][std::size_t(j - 1)]));
  return grid;
}

long double Length(const DistanceMatrices& m, const std::vector<int>& tour) {
  long double length = 0;
  for (std::size_t t = 1; t < tour.size(); ++t) length += m.working(tour[t - 1], tour[t]).load();
  return length;
}

// A unit square 1, 2, 3, 4 (sides 1, diagonals 2), started from the crossed tour
// 1-3-2-4-1 (2 + 1 + 2 + 1 = 6): exchanging 1-3 and 2-4 for 1-2 and 3-4 gives 4.
TEST(TwoOptSteps, OneExchangeUncrossesTheSquare) {
  const SolvedDistanceProblem p = Problem(4, Full(4, {{0, 1, 2, 1}, {1, 0, 1, 2}, {2, 1, 0, 1}, {1, 2, 1, 0}}));
  TwoOptTour method(p.matrices, {1, 3, 2, 4, 1});
  method.run();
  ASSERT_EQ(method.exchanges().size(), 1u);
  EXPECT_EQ(method.tourNodes(), (std::vector<int>{1, 2, 3, 4, 1}));
  const TwoOptExchange& e = method.exchanges()[0];
  EXPECT_EQ((std::vector<int>{e.x, e.y, e.z, e.w}), (std::vector<int>{1, 3, 2, 4}));
  EXPECT_EQ(e.change, -2);

  // The document starts from the window's tour; on this square it is already the best.
  auto problem = std::make_shared<const SolvedDistanceProblem>(p);
  const StepsDocument doc =
      BuildTwoOptSteps(problem, std::make_shared<const DistanceSolution>(SolveDistance(p.matrices, p.model, p.origin)));
  EXPECT_EQ(doc.stepTitle(0), "Recorrido de partida");
  EXPECT_EQ(doc.stepTitle(doc.stepCount() - 2), "Recorrido final");
}

TEST(TwoOptSteps, ALongLinkIsExchangedAwayUntilTheRingIsReached) {
  // A ring 1-2-3-4-5-1 of links 1, every other link 9, started through two long links.
  const SolvedDistanceProblem p =
      Problem(5, Full(5, {{0, 1, 9, 9, 1}, {1, 0, 1, 9, 9}, {9, 1, 0, 1, 9}, {9, 9, 1, 0, 1}, {1, 9, 9, 1, 0}}));
  TwoOptTour method(p.matrices, {1, 3, 2, 4, 5, 1});
  method.run();
  ASSERT_FALSE(method.exchanges().empty());
  EXPECT_EQ(Length(p.matrices, method.tourNodes()), 5);
}

std::vector<int> IndependentTwoOpt(const DistanceMatrices& m, std::vector<int> tour) {
  const int links = int(tour.size()) - 1;
  for (;;) {
    int bestI = -1, bestJ = -1;
    Extended best = 0;
    for (int i = 0; i + 2 < links; ++i)
      for (int j = i + 2; j < links; ++j) {
        if (i == 0 && j == links - 1) continue;
        std::vector<int> other = tour;
        std::reverse(other.begin() + i + 1, other.begin() + j + 1);
        const Extended change = RoundToReal6(Length(m, other) - Length(m, tour));
        if (change < best) best = change, bestI = i, bestJ = j;
      }
    if (bestI < 0) return tour;
    std::reverse(tour.begin() + bestI + 1, tour.begin() + bestJ + 1);
  }
}

TEST(TwoOptSteps, RandomNetworksFollowTheRuleAndEndWhereNoExchangeShortens) {
  std::mt19937 rng(34);
  for (int rep = 0; rep < 60; ++rep) {
    const int n = 2 + rep % 10;
    testing::RandomNetworkShape shape{n, rep % 2 == 0, rep % 3 == 1, 0.0, 0.1};
    const SolvedDistanceProblem p = Problem(n, testing::RandomNetwork(shape, rng));
    const std::vector<int> start = SolveDistance(p.matrices, p.model, p.origin).tour.tourNodes;
    TwoOptTour method(p.matrices, start);
    method.run();
    EXPECT_EQ(method.tourNodes(), IndependentTwoOpt(p.matrices, start)) << "#" << rep;
    EXPECT_LE(Length(p.matrices, method.tourNodes()), Length(p.matrices, start) + 1e-9) << "#" << rep;
    const ExactTourResult exact = ExactTour(p.matrices);
    ASSERT_TRUE(exact.found) << "#" << rep;
    EXPECT_GE(double(Length(p.matrices, method.tourNodes())), exact.length - 1e-6) << "#" << rep;
  }
}

}  // namespace
}  // namespace nodra::distance

// The stepping-stone method on exact amounts with an infinitesimal per start route
// (transport/lex_amount.h), started by each rule on degenerate data (few distinct
// amounts and costs): every basis keeps m + n - 1 positive routes, no two giving
// routes tie, each coefficient stays -1, 0 or 1, and the method ends optimal.
#include "transport/lex_amount.h"

#include <gtest/gtest.h>

#include <random>

#include "transport/start_rules.h"
#include "transport/stepping_stone.h"

namespace nodra::transport {
namespace {

TEST(LexAmount, OrdersByValueThenByEachInfinitesimal) {
  const LexAmount zero{}, e1 = LexAmount::Unit(0, 0), e2 = LexAmount::Unit(0, 1), five{5, {}};
  EXPECT_TRUE(IsPositive(e1));
  EXPECT_TRUE(IsPositive(e2));
  EXPECT_FALSE(IsPositive(zero));
  EXPECT_LT(e2, e1) << "ε_1 outweighs ε_2";
  EXPECT_LT(e1, five);
  EXPECT_FALSE(IsPositive(e2 - e1));
  EXPECT_EQ((e1 + e2) - e2, e1);
  EXPECT_TRUE((e1 - e1).epsilons.empty());
}

TEST(LexAmount, EveryStartRunsToTheOptimumWithoutTiesOrZeros) {
  std::mt19937_64 rng(42);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const StartRule rules[] = {StartRule::NorthWestCorner, StartRule::LeastCost, StartRule::Vogel, StartRule::Russell};
  for (int t = 0; t < 400; ++t) {
    const int m = uniform(1, 9), n = uniform(1, 9);
    // Amounts from {1, 2, 3} with the totals made equal: many ties and zeros.
    std::vector<Int128> supply(std::size_t(m + 1)), demand(std::size_t(n + 1));
    Int128 total = 0;
    for (int i = 1; i <= m; ++i) total += supply[std::size_t(i)] = uniform(1, 3);
    for (int j = 1; j < n; ++j) demand[std::size_t(j)] = 1;
    demand[std::size_t(n)] = total - (n - 1);
    if (demand[std::size_t(n)] <= 0) continue;
    Matrix<ExactCost> G(m + 1, n + 1);
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j) G(i, j) = {0, uniform(0, 3)};
    const StartRule rule = rules[t % 4];
    const std::vector<StartAllocation> start = RunStartRule(rule, G, supply, demand, m, n);
    ASSERT_EQ(int(start.size()), m + n - 1) << t;
    Matrix<LexAmount> X(m + 1, n + 1);
    for (std::size_t k = 0; k < start.size(); ++k)
      X(start[k].cell.first, start[k].cell.second) = LexAmount::Unit(start[k].amount, k);
    SteppingStone<LexAmount, ExactCost> method(G, X, m, n);
    int pivots = 0;
    for (;;) {
      const TestOutcome test = method.test();
      ASSERT_NE(test, TestOutcome::Undetermined) << t;
      if (test == TestOutcome::Optimal) break;
      ASSERT_EQ(method.pivot(), PivotOutcome::Moved) << t << " pivot " << pivots;
      ASSERT_LT(++pivots, 1000) << t;
      int basic = 0;
      for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) {
          const LexAmount& x = X(i, j);
          ASSERT_GE(x.value, 0) << t;
          for (std::int8_t c : x.epsilons) ASSERT_TRUE(c >= -1 && c <= 1) << t;
          basic += IsPositive(x) ? 1 : 0;
        }
      ASSERT_EQ(basic, m + n - 1) << t << " pivot " << pivots;
    }
    // Optimal: no route has u + v - G > 0, checked on the potentials anew.
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j) ASSERT_FALSE(IsPositive(method.u(i) + method.v(j) - G(i, j))) << t;
  }
}

}  // namespace
}  // namespace nodra::transport

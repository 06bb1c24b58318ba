// The exact costs behind the distance steps: decimals as typed, sums without
// binary remainders, and the tour's percentage rounded to the nearest tenth.
#include "distance/exact_costs.h"

#include <gtest/gtest.h>

namespace nodra::distance {
namespace {

TEST(ExactCosts, DecimalCostsAddUpAsDecimalsAndForbiddenLinksHaveNoLength) {
  DistanceMatrices m;
  m.n = 3;
  m.working(1, 2) = Real6(0.1L);
  m.working(2, 3) = Real6(0.2L);
  m.working(3, 1) = Real6(95.05L);
  m.working(1, 3) = Real6(kRouteLimit);
  const ExactCosts c(m);
  ASSERT_TRUE(c.exact());
  DecimalUnits units = 0;
  ASSERT_TRUE(c.length({1, 2, 3, 1}, units));
  EXPECT_EQ(c.text(units), "95.35");
  EXPECT_EQ(c.text(c.cost(1, 2) + c.cost(2, 3)), "0.3");
  EXPECT_FALSE(c.length({1, 3}, units)) << "a forbidden link";
  EXPECT_EQ(ShortestDecimal(Real6(-2.5L)), "-2.5");
  EXPECT_EQ(ShortestDecimal(Real6(95.05L)), "95.05");
}

TEST(ExactCosts, PercentAboveIsRoundedToTheNearestTenth) {
  struct Case {
    DecimalUnits value, bound;
    const char* percent;
  } cases[] = {{238, 210, "13.3"},  {32, 29, "10.3"},      {21, 20, "5"},   {2001, 2000, "0.1"}, {40001, 40000, "0"},
               {1003, 1000, "0.3"}, {10005, 10000, "0.1"}, {100, 100, "0"}, {300, 100, "200"}};
  for (const Case& c : cases)
    EXPECT_EQ(PercentAbove(c.value, c.bound), c.percent) << (long long)c.value << " / " << (long long)c.bound;
}

}  // namespace
}  // namespace nodra::distance

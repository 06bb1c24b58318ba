// The pieces of the transportation window that carry rules of their own: the cell
// rule of the grid, the corner start with its perturbation, the choice of the
// entering route, rounding and the texts shown.
#include <gtest/gtest.h>

#include "transport/costs_cell_rules.h"
#include "transport/stepping_stone.h"
#include "transport/transport_report.h"
#include "transport/transport_solver.h"
#include "workspace/run_time_error.h"

namespace nodra::transport {
namespace {

// Cells are given as (column, row): costs start at (2,2), amounts sit in row 0 and column 0 from
// index 2 on, names in row 1 and column 1. Lower-case "x" passes in a cost cell but not as an
// amount; "-0" stays because it is not below 0; a negative index returns the text untouched.
TEST(CostsCellRule, KeepsEmptiesOrRestores) {
  const struct {
    int col, row;
    const char* value;
    const char* kept;
  } cases[] = {
      {2, 2, "12.5", "12.5"}, {2, 2, "5.", "5."},       {2, 2, ".", "."},       {2, 2, "-", ""},
      {2, 2, "-3", ""},       {2, 2, "x", "x"},         {2, 2, "X", ""},        {2, 2, "xx", ""},
      {2, 2, "1e", ""},       {2, 2, "-0", "-0"},       {2, 2, " 7", " 7"},     {2, 2, "7 ", ""},
      {3, 0, "40", "40"},     {3, 0, "x", ""},          {3, 0, "-1", ""},       {0, 3, "25.5", "25.5"},
      {0, 3, "x", ""},        {0, 3, "abc", ""},        {3, 1, "Lima", "Lima"}, {1, 3, "x", "x"},
      {1, 3, "", ""},         {1, 0, "Dem", "Demanda"}, {0, 1, "", "Oferta"},   {0, 0, "a", ""},
      {1, 1, "b", ""},        {-1, 5, "any", "any"},    {5, -1, "any", "any"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CostsCellText(c.col, c.row, c.value), c.kept) << c.col << "," << c.row << " " << c.value;

  // The edit rule reports corrections alone: accepted text gives no write, refused text gives one
  // write that clears the cell, and typing in the corner rewrites the corner's cells.
  EXPECT_TRUE(CostsSetEditText(2, 2, "12").writes.empty());
  EXPECT_EQ(CostsSetEditText(2, 2, "-").writes, (std::vector<CellWrite>{{2, 2, ""}}));
  EXPECT_EQ(CostsSetEditText(0, 0, "z").writes, CornerCells());
  // A number too large raises an error instead of clearing the cell as other refused text does.
  EXPECT_THROW(CostsCellText(2, 2, "1e39"), RunTimeError);  // stored before the sign test
}

// Each supply gains ε and the last demand gains m ε, so the totals stay equal. In the first case
// 10+ε meets 10 and leaves ε for (1,2), where the plain amounts would leave a basic cell at 0.
TEST(NorthWestCorner, PerturbationKeepsEveryCornerRoutePositive) {
  const Extended e = kEpsilon;
  const struct {
    std::vector<Extended> supply, demand;
    std::vector<std::vector<Extended>> X;  // expected, approximately
  } cases[] = {
      {{10, 20}, {10, 20}, {{10, e}, {0, 20 + e}}},
      {{30, 20}, {20, 30}, {{20, 10 + e}, {0, 20 + e}}},
      // A dummy destination (last) receives the m epsilon of the perturbation.
      {{5, 5, 5}, {4, 4, 7}, {{4, 1 + e, 0}, {0, 3 - e, 2 + 2 * e}, {0, 0, 5 + e}}},
  };
  for (const auto& c : cases) {
    int m = int(c.supply.size()), n = int(c.demand.size());
    // Index 0 is an unused entry, since the solver counts origins and destinations from 1.
    std::vector<Real6> supply(1), demand(1);
    for (Extended s : c.supply) supply.push_back(s);
    for (Extended d : c.demand) demand.push_back(d);
    PerturbAmounts(supply, demand, m, n);
    Matrix<Real6> X(m + 1, n + 1);
    EXPECT_EQ(NorthWestCorner(supply, demand, m, n, X), CornerOutcome::Spanning);
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j) {
        EXPECT_NEAR(double(Extended(X(i, j))), double(c.X[i - 1][j - 1]), 1e-11) << i << "," << j;
        // The sign is compared exactly, beside the tolerance: a basic cell must be strictly
        // positive however small, and no other cell may be.
        EXPECT_EQ(X(i, j) > 0, c.X[i - 1][j - 1] > 0) << i << "," << j;
      }
  }
}

TEST(OptimalityTest, LargestReducedCostEntersFirstInRowOrder) {
  // Corner basis of a 3 x 3 problem with every amount 10: (1,1) (1,2) (2,2) (2,3) (3,3).
  // Their costs are 0, so every potential is 0 and a route's reduced cost is minus its cost.
  const struct {
    // In the first case (2,1) and (3,1) tie at 5 and the earlier row wins, while (1,3) has 4 and
    // loses although it comes first. In the second, (3,1) precedes (3,2) whatever the order
    // listed.
    std::vector<std::tuple<int, int, Extended>> costs;
    int ie, je;
  } cases[] = {
      {{{2, 1, -5}, {3, 1, -5}, {1, 3, -4}}, 2, 1},
      {{{3, 2, -5}, {3, 1, -5}}, 3, 1},
      {{{3, 2, -0.5L}, {2, 1, -0.25L}}, 3, 2},
  };
  for (const auto& c : cases) {
    std::vector<Real6> supply{0, 10, 10, 10}, demand{0, 10, 10, 10};
    PerturbAmounts(supply, demand, 3, 3);
    Matrix<Real6> X(4, 4), G(4, 4);
    ASSERT_EQ(NorthWestCorner(supply, demand, 3, 3, X), CornerOutcome::Spanning);
    for (auto [i, j, g] : c.costs) G(i, j) = g;
    SteppingStone<Real6, Real6> method(G, X, 3, 3);
    ASSERT_EQ(method.test(), TestOutcome::NotOptimal);
    EXPECT_EQ(method.enteringRow(), c.ie);
    EXPECT_EQ(method.enteringCol(), c.je);
    EXPECT_EQ(method.pivot(), PivotOutcome::Moved);
    // The corner leaves 10−ε in (2,2), the least giving cell of all three loops, so the entering
    // route receives a positive amount.
    EXPECT_TRUE(X(c.ie, c.je) > 0);
  }
}

// Zero shows as an empty cell. Captions are padded to 8 characters and grow when the number is
// longer; whole values show no decimals, others two, and 2.125 goes up to 2.13.
TEST(ShownTexts, ShipmentsFromThousandthsAndValueCaptions) {
  const struct {
    Extended thousandths;
    const char* text;
  } shipments[] = {{33333, "33.333"}, {0, ""}, {1, "0.001"}, {2500000000.0L, "2500000"}, {16667, "16.667"}};
  for (const auto& s : shipments) EXPECT_EQ(ShipmentText(s.thousandths), s.text);

  const struct {
    Extended value;
    const char* caption;
  } values[] = {{205, "     205"},     {1234.5L, " 1234.50"}, {7, "       7"},
                {2.125L, "    2.13"},  {-40, "     -40"},     {123456789, "123456789"},
                {3500004, " 3500004"}, {3e9L, "3000000000"},  {3e9L + 0.5L, "3000000000.50"}};
  for (const auto& v : values) EXPECT_EQ(ValueCaption(v.value), v.caption) << double(v.value);
}

// The last values lie beyond 32-bit and 64-bit integers, so rounding by way of an integer type
// would fail here.
TEST(ShownTexts, RoundingHalvesGoToEven) {
  const std::pair<Extended, Extended> cases[] = {{0.5L, 0},    {1.5L, 2},     {2.5L, 2},
                                                 {2.4999L, 2}, {-2.5L, -2},   {2147483648.5L, 2147483648.0L},
                                                 {7, 7},       {1e20L, 1e20L}};
  for (auto [x, rounded] : cases) EXPECT_EQ(RoundHalfEven(x), rounded) << double(x);
}

}  // namespace
}  // namespace nodra::transport

// Calculate from the grid to what the window shows: the worked examples of the
// method, dummies, the amount check, forbidden routes, and the problems on which
// stored reals cannot carry the method.
#include <gtest/gtest.h>

#include "transport_desk.h"
#include "workspace/messages.h"
#include "workspace/run_time_error.h"

namespace nodra::transport {
namespace {

using testing::TransportCalculation;
using testing::TransportDesk;

// Selects the branch of the switch in the test below. MissingAmounts ends the test at once, so the
// last four columns of such a case are not compared. Infeasible skips just the shipments and the
// caption.
enum class Shown { Plan, Infeasible, MissingAmounts };

// setProblem takes the number of origins and destinations from the words in supplies and demands,
// so costs needs matching rows and columns. When the totals differ, shipments must also list the
// dummy's row or column. The caption is compared with its leading spaces: 205 is expected
// right-aligned in eight characters.
struct CalculateCase {
  const char* name;
  const char* supplies;
  const char* demands;
  const char* costs;  // by rows, "_" an empty cell
  bool maximise;
  Shown shown;
  const char* shipments;  // the solution grid by rows, empty cells as 0
  const char* caption;
  int pivots;  // of the stored method; -1 unchecked
  ExactReason exact;
};

class CalculateTest : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(CalculateTest, ShowsTheOptimalPlan) {
  const CalculateCase& k = GetParam();
  TransportDesk desk;
  desk.setProblem(k.supplies, k.demands, k.costs);
  // A marker that is no number: finding it again afterwards proves that calculate left the caption
  // alone.
  desk.value = "before";
  TransportCalculation calc = desk.calculate(k.maximise);
  switch (k.shown) {
    // calculate returns before solving here, so calc.solution holds no result and the checks after
    // the switch must be skipped.
    case Shown::MissingAmounts:
      EXPECT_EQ(calc.input.status, InputStatus::MissingAmounts);
      EXPECT_EQ(desk.value, "before");
      return;
    // The results are filled for a Ready input, hence the ASSERT before they are read. The checks
    // after the switch still apply to this case.
    case Shown::Infeasible:
      ASSERT_EQ(calc.input.status, InputStatus::Ready);
      EXPECT_TRUE(calc.results.infeasible);
      EXPECT_EQ(calc.solution.status, TransportStatus::Infeasible);
      EXPECT_EQ(desk.value, "before");
      break;
    // With an infeasible result calculate writes neither cells nor caption, so the test stops here
    // rather than compare a grid that was sized but not filled.
    case Shown::Plan:
      ASSERT_EQ(calc.input.status, InputStatus::Ready);
      ASSERT_FALSE(calc.results.infeasible);
      EXPECT_EQ(desk.shipments(), k.shipments);
      EXPECT_EQ(desk.value, k.caption);
      break;
  }
  if (k.pivots >= 0) {
    EXPECT_EQ(calc.solution.pivots, k.pivots);
  }
  EXPECT_EQ(calc.solution.exactReason, k.exact);
}

// The captions can be checked by hand. Minimise: 20*2 + 20*2 + 10*3 + 10*2 + 5*5 + 10*5 = 205.
// DecimalCostsAndValue: 1.5*1.25 + 0.5*3 + 2*1 = 5.375, shown as 5.38. In
// LargeAmountsTieForLeaving the corner plan would be "200000 0 / 100000 200000", yet another plan
// is expected with 0 pivots: the count covers the stored method, not the exact one named by the
// last column.
const CalculateCase kCases[] = {
    {"Minimise", "20 30 25", "10 25 20 20", "3 2 7 6 / 7 5 2 3 / 2 5 4 5", false, Shown::Plan,
     "0 20 0 0 / 0 0 20 10 / 10 5 0 10", "     205", 3, ExactReason::None},
    {"Maximise", "20 30 25", "10 25 20 20", "3 2 7 6 / 7 5 2 3 / 2 5 4 5", true, Shown::Plan,
     "0 0 20 0 / 10 20 0 0 / 0 5 0 20", "     435", 4, ExactReason::None},
    {"CornerAlreadyOptimal", "10 20", "15 15", "4 4 / 4 4", false, Shown::Plan, "10 0 / 5 15", "     120", 0,
     ExactReason::None},
    {"EpsilonShipmentShowsEmpty", "10 20", "10 20", "1 1 / 1 1", false, Shown::Plan, "10 0 / 0 20", "      30", 0,
     ExactReason::None},
    {"DummyDestinationTakesUnsentSupply", "30 20", "10 10 10", "1 2 3 / 3 2 1", false, Shown::Plan,
     "10 10 0 10 / 0 0 10 10", "      40", -1, ExactReason::None},
    {"DummyOriginSuppliesUnmetDemand", "10 10", "15 15", "1 2 / 2 1", false, Shown::Plan, "10 0 / 0 10 / 5 5",
     "      20", -1, ExactReason::None},
    {"DecimalCostsAndValue", "1.5 2.5", "2 2", "1.25 2 / 3 1", false, Shown::Plan, "1.5 0 / 0.5 2", "    5.38", -1,
     ExactReason::None},
    // The Real6 totals of 0.1 + 0.6 and 0.2 + 0.5 differ in their last bit.
    {"BalancedDecimalsAddNoDummy", "0.1 0.6", "0.2 0.5", "1 2 / 3 1", false, Shown::Plan, "0.1 0 / 0.1 0.5", "    0.90",
     -1, ExactReason::None},
    {"SupplyLeftAtZero", "0 20", "10 10", "1 1 / 1 1", false, Shown::MissingAmounts, "", "", -1, ExactReason::None},
    {"EmptyDemandCell", "10 20", "_ 30", "1 1 / 1 1", false, Shown::MissingAmounts, "", "", -1, ExactReason::None},
    {"EveryPlanUsesAForbiddenRoute", "10 10", "10 10", "x x / 1 1", false, Shown::Infeasible, "", "", -1,
     ExactReason::ForbiddenShipment},
    {"MaximiseAvoidsTheForbiddenRoute", "10 10", "5 15", "x 3 / 4 1", true, Shown::Plan, "0 10 / 5 5", "      55", -1,
     ExactReason::None},
    // Beyond 2^17 the perturbation is lost in Real6; these used to hang.
    {"LargeAmountsDegenerateCorner", "200000 300000", "200000 300000", "1 2 / 3 4", false, Shown::Plan,
     "200000 0 / 0 300000", " 1400000", 0, ExactReason::ZeroCornerCell},
    {"LargeAmountsTieForLeaving", "200000 300000", "300000 200000", "5 1 / 1 5", false, Shown::Plan,
     "0 200000 / 300000 0", "  500000", 0, ExactReason::LeavingTie},
    // Round-off gives a basic route a reduced cost of about 1E-13.
    {"RoundOffEntersABasicRoute", "10 20", "15 15", "0.1 0.7 / 0.3 0.2", false, Shown::Plan, "10 0 / 5 15", "    5.50",
     0, ExactReason::NoLoop},
    // The penalty L + 100 does not exceed the cost of avoiding the forbidden route.
    {"PenaltyTooSmallMinimise", "10 10", "10 10", "x 200 / 200 0", false, Shown::Plan, "0 10 / 10 0", "    4000", 0,
     ExactReason::ForbiddenShipment},
    {"PenaltyTooSmallMaximise", "10 10", "10 10", "x 10 / 10 200", true, Shown::Plan, "0 10 / 10 0", "     200", -1,
     ExactReason::ForbiddenShipment},
    // Thousandths beyond 32 bits.
    {"ShipmentsBeyond32Bits", "3000000 1", "2500000 500001", "1 2 / 3 4", false, Shown::Plan, "2500000 500000 / 0 1",
     " 3500004", 0, ExactReason::None},
    {"ShipmentInThousandths", "33.3333 66.6667", "50 50", "1 1 / 1 1", false, Shown::Plan, "33.333 0 / 16.667 50",
     "     100", 0, ExactReason::None},
};

// The case name becomes part of the test name, so gtest needs it to be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Transport, CalculateTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Supply 50 against demand 30 adds a fourth destination. Its label is read from grid column 5, one
// past the last visible column (3 destinations + 2), so text left there shows up in the solution.
// The second half does the same for a dummy origin, whose label is the default one.
TEST(CalculateDummy, LabelsComeFromTheCellsPastTheVisibleOnes) {
  TransportDesk desk;
  desk.setProblem("30 20", "10 10 10", "1 2 3 / 3 2 1");
  desk.costs.setCell(5, 1, "Sobrante");
  desk.calculate();
  ASSERT_EQ(desk.solution.colCount(), 5);
  EXPECT_EQ(desk.solution.cell(4, 0), "Sobrante");
  EXPECT_EQ(desk.solution.cell(4, 1), "10");  // 30 - 10 - 10, the supply not sent

  desk.setProblem("10 10", "15 15", "1 2 / 2 1");
  desk.calculate();
  ASSERT_EQ(desk.solution.rowCount(), 4);
  EXPECT_EQ(desk.solution.cell(0, 3), "Orig 3");  // grid cell (1, m + 2)
  EXPECT_EQ(desk.solution.cell(1, 0), "Dest 1");
}

// Row 4 is the first hidden row of a two-origin grid and holds the dummy origin's costs. With the
// default costs the dummy sends 5 to each destination; at 100 for destination 1 it sends all 10 to
// destination 2, and origin 2 splits its supply instead.
TEST(CalculateDummy, CostsComeFromTheRowPastTheVisibleOnes) {
  TransportDesk desk;
  desk.setProblem("10 10", "15 15", "1 2 / 2 1");
  desk.costs.setCell(2, 4, "100");  // dummy origin to destination 1
  TransportCalculation calc = desk.calculate();
  EXPECT_EQ(desk.shipments(), "10 0 / 5 5 / 0 10");
  EXPECT_EQ(calc.input.problem.dummy, Dummy::Origin);
}

// Shrinking the grid changes its counts but keeps the cell texts. If the hidden 50 were still
// added, supply would be 70 against a demand of 20 and a dummy destination would appear. The
// solution grid has one extra row and column for the labels.
TEST(CalculateInput, HiddenAmountsDoNotCount) {
  TransportDesk desk;
  desk.setProblem("10 10 50", "10 10", "1 1 / 1 1 / 1 1");
  desk.setSizes(2, 2);  // origin 3 and its supply stay in the grid, hidden
  TransportCalculation calc = desk.calculate();
  EXPECT_EQ(calc.input.problem.m, 2);
  EXPECT_EQ(calc.input.problem.dummy, Dummy::None);
  EXPECT_EQ(desk.solution.rowCount(), 3);
  EXPECT_EQ(desk.solution.colCount(), 3);
}

// The zero supply stops the first calculate before any mark is written, so the empty cost stays
// empty. Once the supply is 10, both costs of origin 1 turn into "x", and with no route left for
// its 10 units the problem is infeasible.
TEST(CalculateInput, UnreadableCostsBecomeForbiddenOnlyAfterTheCheck) {
  TransportDesk desk;
  desk.setProblem("0 10", "10 10", "_ abc / 1 1");
  EXPECT_EQ(desk.calculate().input.status, InputStatus::MissingAmounts);
  EXPECT_EQ(desk.costs.cell(2, 2), "");
  desk.costs.setCell(0, 2, "10");
  TransportCalculation calc = desk.calculate();
  EXPECT_EQ(desk.costs.cell(2, 2), "x");
  EXPECT_EQ(desk.costs.cell(3, 2), "x");
  EXPECT_TRUE(calc.results.infeasible);
}

// Costs are read by rows, left to right, and 1e39 is too large for the stored real. calculate
// writes the marks gathered so far and then throws, before it sizes the solution grid, which
// therefore keeps the 6 rows set by the desk's constructor.
TEST(CalculateInput, AnOverflowingCostEndsTheCommandAfterTheMarksBeforeIt) {
  TransportDesk desk;
  desk.setProblem("10 10", "10 10", "abc 1e39 / zz 1");
  EXPECT_THROW(desk.calculate(), RunTimeError);
  EXPECT_EQ(desk.costs.cell(2, 2), "x");   // read before the overflow: marked
  EXPECT_EQ(desk.costs.cell(2, 3), "zz");  // after it: never read
  EXPECT_EQ(desk.solution.rowCount(), 6);  // the solution grid is not sized
}

TEST(CalculateInput, NegativeLoadedCostIsARouteNotAForbiddenOne) {
  // A negative cost can only come from a file; with a forbidden route elsewhere it
  // must stay the cheap route it is.
  TransportDesk desk;
  // The value is 10*(-5) + 5*1 + 5*1 = -40.
  desk.setProblem("10 10", "10 5 5", "-5 1 x / 1 1 1");
  desk.calculate();
  EXPECT_EQ(desk.shipments(), "10 0 0 / 0 5 5");
  EXPECT_EQ(desk.value, "     -40");
}

// CheckTransportSizes takes the grid's row and column counts, which include the two leading rows
// and columns for amounts and labels: 4 stands for 2 origins and 50 for 48. The refusals are
// compared by the address of their range and in order, origins before destinations.
TEST(CalculateInput, SizesOutsideTwoToFortyEightAreRefused) {
  const struct {
    int rows, cols;
    std::vector<const SizeRange*> refused;
  } cases[] = {{50, 50, {}},
               {4, 4, {}},
               {51, 6, {&kOriginRange}},
               {6, 51, {&kDestinationRange}},
               {51, 3, {&kOriginRange, &kDestinationRange}},
               {1, 6, {&kOriginRange}}};
  for (const auto& c : cases) {
    std::vector<SizeRefusal> refusals = CheckTransportSizes(c.rows, c.cols);
    std::vector<const SizeRange*> fields;
    for (const SizeRefusal& r : refusals) fields.push_back(r.range);
    EXPECT_EQ(fields, c.refused) << c.rows << " x " << c.cols;
  }
  EXPECT_EQ(CheckTransportSizes(51, 6)[0].message, "El número de orígenes debe ser un número entre 2 y 50");
  EXPECT_EQ(CheckTransportSizes(6, 51)[0].message, "El número de destinos debe ser un número entre 2 y 50");

  // 49 origins make 51 grid rows, so calculate itself must return the refusal without solving.
  TransportDesk desk;
  desk.setSizes(49, 4);
  TransportCalculation calc = desk.calculate();
  EXPECT_EQ(calc.input.status, InputStatus::SizeRefused);
}

// The largest accepted size still has to leave room for a dummy. Supply is 48*1 and demand 48*2,
// so a 49th origin provides the missing 48, and its label and costs come from grid row 50, past
// the visible rows. The expected value is 0 because the costs keep their defaults.
TEST(CalculateInput, FortyEightOriginsWithADummyFillTheGrid) {
  TransportDesk desk;
  desk.setSizes(48, 48);
  for (int k = 2; k <= 49; ++k) {
    desk.costs.setCell(0, k, "1");
    desk.costs.setCell(k, 0, "2");
  }
  TransportCalculation calc = desk.calculate();
  ASSERT_EQ(calc.input.status, InputStatus::Ready);
  EXPECT_EQ(calc.input.problem.m, 49);
  EXPECT_EQ(desk.solution.cell(0, 49), "Orig 49");
  EXPECT_EQ(desk.value, "       0");
}

}  // namespace
}  // namespace nodra::transport

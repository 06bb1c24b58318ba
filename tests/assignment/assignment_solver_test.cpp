/*
 * Runs small tables through reading, solving and presenting, and compares the status, the value
 * label and each cell of the solution grid with what a user should see. Two further tests look at
 * the second solve, which takes over when the fixed penalty lets a forbidden pair into the answer.
 * One checks the costs built for it by hand-worked numbers, the other that costs near the top of
 * the stored range still give the right assignment.
 */
#include "assignment/assignment_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "assignment/assignment_instances.h"
#include "assignment/assignment_report.h"

namespace nodra::assignment {
namespace {

constexpr Objective kMin = Objective::Minimize;
constexpr Objective kMax = Objective::Maximize;

struct CalculationCase {
  const char* name;
  const char* grid;  // servers x tasks as typed
  Objective objective;
  AssignmentStatus status;
  // Compared with its padding: the text is right-aligned in eight characters, and a nine-digit
  // total takes nine. Empty for infeasible cases, where it is not compared.
  const char* value;     // the value label
  const char* solution;  // the solution grid's data cells, servers x tasks
  bool penaltyRaised;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const CalculationCase& c, std::ostream* os) { *os << c.name; }

AssignmentResult Solve(const testing::CostTable& t, Objective objective) {
  const AssignmentReading read = ReadAssignment(t.tasks, t.servers, objective, t.cellText());
  // EXPECT and not ASSERT, because a fatal assertion returns from the function without a value and
  // so cannot be used where one is due.
  EXPECT_FALSE(read.refusal);
  return SolveAssignment(read.problem);
}

class Calculation : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(Calculation, ShowsTheAssignmentAndItsValue) {
  const CalculationCase& c = GetParam();
  const testing::CostTable t = testing::ParseTable(c.grid);
  const AssignmentResult out = Solve(t, c.objective);
  ASSERT_EQ(out.status, c.status);
  // Checked before the early return, so the infeasible cases also pin that the penalty was raised
  // before the solver gave up.
  EXPECT_EQ(out.penaltyRaised, c.penaltyRaised);
  if (c.status != AssignmentStatus::Optimal) return;
  const AssignmentView view = PresentAssignment(out, ReadAssignmentLabels(t.tasks, t.servers, t.cellText()));
  EXPECT_EQ(view.valueText, c.value);

  // Keyed by column, then row. A cell the view leaves out reads as an empty string and fails the
  // comparison below.
  std::map<std::pair<int, int>, std::string> solution;
  for (const SolutionCell& cell : view.cells) solution[{cell.col, cell.row}] = cell.text;
  const testing::CostTable expected = testing::ParseTable(c.solution);
  for (int row = 0; row <= t.servers; ++row)
    for (int col = 0; col <= t.tasks; ++col) {
      // Row 0 and column 0 must repeat the labels of the input; the other cells come from the
      // expected grid, which has no headings and counts from 0.
      const std::string want = row == 0 || col == 0 ? t.cell(col, row) : expected.at(row - 1, col - 1);
      // The extra parentheses keep the macro from splitting its argument at the comma inside the
      // braces.
      EXPECT_EQ((solution[{col, row}]), want) << "cell " << col << "," << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, Calculation,
    ::testing::Values(
        CalculationCase{"ThreeByThree", "4,1,3/2,0,5/3,2,2", kMin, AssignmentStatus::Optimal, "       5",
                        "0,1,0/1,0,0/0,0,1", false},
        CalculationCase{"Maximise", "5,9/7,3", kMax, AssignmentStatus::Optimal, "      16", "0,1/1,0", false},
        CalculationCase{"HalfShowsTwoDecimals", "12.5,20/20,0", kMin, AssignmentStatus::Optimal, "   12.50", "1,0/0,1",
                        false},
        CalculationCase{"ZeroTotal", "0,0/0,0", kMin, AssignmentStatus::Optimal, "       0", "0,1/1,0", false},
        CalculationCase{"HalfRoundsAwayFromZero", "2.125,9/9,0", kMin, AssignmentStatus::Optimal, "    2.13", "1,0/0,1",
                        false},
        CalculationCase{"NineDigitsShownWhole", "123456789,999999999/999999999,0", kMin, AssignmentStatus::Optimal,
                        "123456789", "1,0/0,1", false},
        CalculationCase{"TwoServersThreeTasks", "2,3,1/4,1,2", kMin, AssignmentStatus::Optimal, "       2",
                        "0,0,1/0,1,0", false},
        CalculationCase{"IdleServerTakesTheDummyTask", "x,x/1,5/3,4", kMin, AssignmentStatus::Optimal, "       5",
                        "0,0/1,0/0,1", false},
        CalculationCase{"DiagonalAvoidsForbidden", "1,x/x,1", kMin, AssignmentStatus::Optimal, "       2", "1,0/0,1",
                        false},
        CalculationCase{"ServerWithOnlyForbiddenPairs", "x,x/1,1", kMin, AssignmentStatus::Infeasible, "", "", true},
        CalculationCase{"TwoTasksForOneAllowedServer", "x,x/x,x/1,1", kMin, AssignmentStatus::Infeasible, "", "", true},
        // The fixed penalty of 100 lets the forbidden pair win (300 < 400).
        CalculationCase{"PenaltyBelowFeasibleTotal", "x,200/200,0", kMin, AssignmentStatus::Optimal, "     400",
                        "0,1/1,0", true},
        // Benefit 0 for a forbidden pair ties it with the feasible assignment of total 0.
        CalculationCase{"MaximisingPenaltyTies", "x,0/0,5", kMax, AssignmentStatus::Optimal, "       0", "0,1/1,0",
                        true},
        CalculationCase{"NegativeFromFileIsForbidden", "-5,0/0,0", kMin, AssignmentStatus::Optimal, "       0",
                        "0,1/1,0", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calculation, DominatingPenaltyOutweighsEveryFeasibleTotal) {
  const testing::CostTable t = testing::ParseTable("x,200/200,0.5");
  Matrix<Real6> entered(3, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) {
      const std::string& text = t.at(i - 1, j - 1);
      // A forbidden pair is marked by a negative entry, here -1.
      entered(i, j) = text == "x" ? -1.0L : std::stold(text);
    }
  // Allowed costs 0.5..200: spread 199.5, so a forbidden pair costs 2 * 2 * 199.5 + 1.
  const Matrix<Real6> min = DominatingPenaltyCosts(kMin, 2, entered);
  // Any allowed assignment costs at most 2 * 199.5 = 399 after the shift, so one forbidden pair at
  // 799 outweighs them all. Minimising subtracts the smallest allowed cost (200 - 0.5 = 199.5);
  // maximising subtracts each benefit from the largest (200 - 0.5 again, but for the other pair).
  EXPECT_EQ(Extended(min(1, 1)), 799);
  EXPECT_EQ(Extended(min(1, 2)), 199.5L);
  EXPECT_EQ(Extended(min(2, 2)), 0);
  const Matrix<Real6> max = DominatingPenaltyCosts(kMax, 2, entered);
  EXPECT_EQ(Extended(max(1, 1)), 799);
  EXPECT_EQ(Extended(max(1, 2)), 0);
  EXPECT_EQ(Extended(max(2, 2)), 199.5L);
}

TEST(Calculation, DominatingPenaltyOfHugeCostsStaysInTheStoredRange) {
  // 2 n S + 1 would exceed the largest stored real although the feasible totals fit.
  struct Case {
    const char* grid;
    Objective objective;
    // The expected total is rounded to the stored type first, since the sum 5e37 + 5e37 is
    // compared exactly.
    Extended total;
  } cases[] = {{"x,5e37/5e37,0", kMin, Extended(Real6(1e38L))}, {"x,0/0,5e37", kMax, 0}};
  for (const Case& c : cases) {
    const testing::CostTable t = testing::ParseTable(c.grid);
    const AssignmentResult out = Solve(t, c.objective);
    ASSERT_EQ(out.status, AssignmentStatus::Optimal) << c.grid;
    EXPECT_TRUE(out.penaltyRaised) << c.grid;
    EXPECT_EQ(out.taskOf[1], 2) << c.grid;
    EXPECT_EQ(out.taskOf[2], 1) << c.grid;
    EXPECT_EQ(out.total, c.total) << c.grid;
  }
}

}  // namespace
}  // namespace nodra::assignment

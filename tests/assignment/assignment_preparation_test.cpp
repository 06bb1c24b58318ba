/*
 * Checks the step that turns a table as typed into the two square matrices the solver works on.
 * Each row of the case table is parsed, read into a problem and prepared, then compared with the
 * expected size, entered costs, work costs and forbidden flag. Two further tests pin the rounding
 * of stored values and the error raised for a cost too large to store.
 */
#include "assignment/assignment_preparation.h"

#include <gtest/gtest.h>

#include <string>

#include "assignment/assignment_instances.h"
#include "workspace/numbers.h"

namespace nodra::assignment {
namespace {

// Tasks go before servers in the call, although the grids list servers first. A refusal in the
// reading is not looked at here.
AssignmentProblem Read(const testing::CostTable& t, Objective objective) {
  return ReadAssignment(t.tasks, t.servers, objective, t.cellText()).problem;
}

// An n x n matrix written as "a,b/c,d", indices from 1.
Matrix<Real6> Square(const std::string& text) {
  const testing::CostTable t = testing::ParseTable(text);
  // One row and one column more than the data, because indices start at 1; row 0 and column 0 keep
  // the value the matrix was built with.
  Matrix<Real6> m(t.servers + 1, t.tasks + 1);
  for (int i = 1; i <= t.servers; ++i)
    for (int j = 1; j <= t.tasks; ++j) m(i, j) = ParseNumber(t.at(i - 1, j - 1)).value;
  return m;
}

struct PreparationCase {
  // Becomes the suffix of the test name, so it must be unique and hold letters, digits or
  // underscores.
  const char* name;
  const char* grid;  // servers x tasks as typed
  Objective objective;
  const char* entered;  // n x n
  const char* work;     // n x n
  bool hasForbidden;
};

void PrintTo(const PreparationCase& c, std::ostream* os) { *os << c.name; }

class Preparation : public ::testing::TestWithParam<PreparationCase> {};

TEST_P(Preparation, BuildsTheSquareCostMatrix) {
  const PreparationCase& c = GetParam();
  const testing::CostTable t = testing::ParseTable(c.grid);
  const PreparedAssignment p = PrepareAssignment(Read(t, c.objective));
  EXPECT_EQ(p.n, std::max(t.servers, t.tasks));
  EXPECT_EQ(p.enteredCosts, Square(c.entered));
  EXPECT_EQ(p.workCosts, Square(c.work));
  EXPECT_EQ(p.hasForbidden, c.hasForbidden);
}

constexpr Objective kMin = Objective::Minimize;
constexpr Objective kMax = Objective::Maximize;

// When minimising, a forbidden pair costs the largest cost plus 100: 40 gives 140. When
// maximising, each benefit is taken from the largest, so 5,9/7,3 becomes 4,0/2,6, and a forbidden
// pair ends one above that largest value.
INSTANTIATE_TEST_SUITE_P(
    Grids, Preparation,
    ::testing::Values(
        PreparationCase{"NumbersOnly", "4,1/2.5,0", kMin, "4,1/2.5,0", "4,1/2.5,0", false},
        PreparationCase{"EmptyCellIsForbiddenLikeX", "1,/x,3", kMin, "1,-1/-1,3", "1,103/103,3", true},
        PreparationCase{"PenaltyIsLargestCostPlus100", "40,x/7, 3", kMin, "40,-1/7,3", "40,140/7,3", true},
        PreparationCase{"PenaltyOfZeroCostsIs100", "0,0/0,X", kMin, "0,0/0,-1", "0,0/0,100", true},
        PreparationCase{"MoreTasksThanServers", "1,2,3,4,5/6,7,8,9,1/2,3,4,5,6", kMin,
                        "1,2,3,4,5/6,7,8,9,1/2,3,4,5,6/0,0,0,0,0/0,0,0,0,0",
                        "1,2,3,4,5/6,7,8,9,1/2,3,4,5,6/0,0,0,0,0/0,0,0,0,0", false},
        PreparationCase{"MoreServersThanTasks", "1,2/3,4/5,6/7,8", kMin, "1,2,0,0/3,4,0,0/5,6,0,0/7,8,0,0",
                        "1,2,0,0/3,4,0,0/5,6,0,0/7,8,0,0", false},
        PreparationCase{"BenefitsBecomeCosts", "5,9/7,3", kMax, "5,9/7,3", "4,0/2,6", false},
        PreparationCase{"ForbiddenBenefitEndsBelowZero", "0,1/x,0", kMax, "0,1/-1,0", "1,0/2,1", true},
        PreparationCase{"DummyBenefitsCostTheLargest", "1,8,3/2,4,6", kMax, "1,8,3/2,4,6/0,0,0", "7,0,5/6,4,2/8,8,8",
                        false},
        // A negative number comes only from a problem file; it is forbidden, so it is
        // penalised like a non-numeric cell instead of attracting the solver.
        PreparationCase{"NegativeFromFileIsPenalised", "-5,0/0,0", kMin, "-5,0/0,0", "100,0/0,0", true},
        PreparationCase{"NegativeBenefitFromFileIsPenalised", "-5,2/1,0", kMax, "-5,2/1,0", "3,0/1,2", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Preparation, StoresEveryValueAsReal6) {
  const testing::CostTable t = testing::ParseTable("0.1,x/2.3,1");
  const PreparedAssignment p = PrepareAssignment(Read(t, kMin));
  EXPECT_EQ(Extended(p.enteredCosts(1, 1)), RoundToReal6(0.1L));
  // The penalty starts from the largest cost after it was rounded for storage, and the sum is
  // rounded again; adding 100 to the unrounded 2.3 could differ in the last bits.
  EXPECT_EQ(Extended(p.workCosts(1, 2)), RoundToReal6(RoundToReal6(2.3L) + 100));
}

TEST(Preparation, RefusesWhatTheMatricesCannotHold) {
  const testing::CostTable big = testing::ParseTable("1e39,0/0,0");
  EXPECT_THROW(PrepareAssignment(Read(big, kMin)), RunTimeError);
}

}  // namespace
}  // namespace nodra::assignment

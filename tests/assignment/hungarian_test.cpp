#include "assignment/hungarian.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "assignment/assignment_instances.h"
#include "workspace/numbers.h"

namespace nodra::assignment {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

Matrix<Real6> Costs(const std::string& text) {
  const testing::CostTable t = testing::ParseTable(text);
  Matrix<Real6> c(t.servers + 1, t.tasks + 1);
  for (int i = 1; i <= t.servers; ++i)
    for (int j = 1; j <= t.tasks; ++j) c(i, j) = ParseNumber(t.at(i - 1, j - 1)).value;
  return c;
}

Pairs StarredPairs(int n, const Matrix<Mark>& marks) {
  Pairs pairs;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (marks(i, j) == Mark::Starred) pairs.emplace_back(i, j);
  return pairs;
}

struct SolverCase {
  const char* name;
  const char* costs;
  Pairs pairs;  // empty: any assignment of the given cost
  long double cost;
  int coveringSteps;  // -1: not fixed
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

class SolverExamples : public ::testing::TestWithParam<SolverCase> {};

TEST_P(SolverExamples, FindTheAssignmentOfTheTieRules) {
  const SolverCase& c = GetParam();
  Matrix<Real6> costs = Costs(c.costs);
  const Matrix<Real6> original = costs;
  const int n = costs.rows() - 1;
  const AssignmentMarks result = SolveAssignment(n, costs);

  EXPECT_EQ(result.starCount, n);
  const Pairs pairs = StarredPairs(n, result.marks);
  ASSERT_EQ(pairs.size(), std::size_t(n));
  std::vector<int> rowStars(static_cast<std::size_t>(n + 1)), colStars(static_cast<std::size_t>(n + 1));
  long double total = 0;
  for (auto [i, j] : pairs) {
    ++rowStars[std::size_t(i)];
    ++colStars[std::size_t(j)];
    total += original(i, j);
  }
  for (int k = 1; k <= n; ++k) EXPECT_TRUE(rowStars[std::size_t(k)] == 1 && colStars[std::size_t(k)] == 1);
  if (!c.pairs.empty()) {
    EXPECT_EQ(pairs, c.pairs);
  }
  EXPECT_EQ(total, c.cost);
  if (c.coveringSteps >= 0) {
    EXPECT_EQ(result.coveringSteps, c.coveringSteps);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Classroom, SolverExamples,
    ::testing::Values(
        SolverCase{"AllZeros", "0,0,0/0,0,0/0,0,0", {{1, 3}, {2, 2}, {3, 1}}, 0, 0},
        SolverCase{"OneCoveringStep", "4,1,3/2,0,5/3,2,2", {{1, 2}, {2, 1}, {3, 3}}, 5, 1},
        SolverCase{"TwoCoveringSteps", "10,19,8,15/10,18,7,17/13,16,9,14/12,19,8,18",
                   {{1, 4}, {2, 1}, {3, 2}, {4, 3}}, 49, 2},
        SolverCase{"NoCoveringStep", "9,2,7,8/6,4,3,7/5,8,1,8/7,6,9,4",
                   {{1, 2}, {2, 1}, {3, 3}, {4, 4}}, 13, 0},
        SolverCase{"DummyTask", "1,2,0/3,4,0/5,6,0", {{1, 2}, {2, 1}, {3, 3}}, 5, -1},
        // Greedy starring stops at four zeros although five fit; the labelling would
        // then label every column and leave nothing uncovered.
        SolverCase{"StarringStalls", "0,0,2,0,0/2,0,0,2,1/0,2,0,2,1/0,2,0,2,2/1,2,2,1,1", {}, 1, -1},
        // Starring stops short but the labelling leaves elements uncovered: the
        // covering step is taken as written, with no exchange, as by hand.
        SolverCase{"ShortStarringWithoutStall",
                   "0,2,0,0,2,2/1,2,2,0,1,0/0,2,0,0,1,0/2,0,1,2,1,2/1,1,2,1,2,0/1,0,2,1,1,1",
                   {{1, 3}, {2, 4}, {3, 1}, {4, 5}, {5, 6}, {6, 2}}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolverSteps, OneCoveringStepCoversRowThreeAndColumnTwo) {
  Matrix<Real6> costs = Costs("4,1,3/2,0,5/3,2,2");
  ReduceRowsAndColumns(3, costs);
  EXPECT_EQ(costs, Costs("2,0,2/1,0,5/0,0,0"));

  Matrix<Mark> marks;
  ASSERT_EQ(StarZeros(3, costs, marks), 2);
  EXPECT_EQ(StarredPairs(3, marks), (Pairs{{1, 2}, {3, 1}}));
  EXPECT_EQ(CompleteStarredZeros(3, costs, marks, 2), 2);  // two stars are all these zeros allow

  const ZeroCover cover = CoverZeros(3, marks);
  EXPECT_EQ(cover.labelledRows, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(cover.labelledColumns, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(AdjustUncovered(3, cover, costs), 1);
  EXPECT_EQ(costs, Costs("1,0,1/0,0,4/0,1,0"));
}

TEST(SolverSteps, StalledStarringIsCompletedByAnExchange) {
  Matrix<Real6> costs = Costs("0,0,2,0,0/2,0,0,2,1/0,2,0,2,1/0,2,0,2,2/1,2,2,1,1");
  ReduceRowsAndColumns(5, costs);
  Matrix<Mark> marks;
  ASSERT_EQ(StarZeros(5, costs, marks), 4);
  const ZeroCover stalled = CoverZeros(5, marks);
  for (int j = 1; j <= 5; ++j) EXPECT_TRUE(stalled.labelledColumns[std::size_t(j)]) << "nothing would be uncovered";

  EXPECT_EQ(CompleteStarredZeros(5, costs, marks, 4), 5);
  const Pairs pairs = StarredPairs(5, marks);
  ASSERT_EQ(pairs.size(), 5u);
  for (auto [i, j] : pairs) EXPECT_EQ(Extended(costs(i, j)), 0);
}

TEST(SolverSteps, StarringChoosesLinesAndZerosByTheTieRules) {
  struct Case {
    const char* costs;
    Pairs stars;
    const char* why;
  };
  const Case cases[] = {
      {"0,0,1/0,0,1/0,1,0", {{1, 2}, {2, 1}, {3, 3}},
       "column 3 has strictly fewer free zeros than every row; then row 1 wins a tie with "
       "columns and gives its rightmost zero"},
      {"1,0,0,0/0,0,0,1/0,0,1,0/1,0,0,0", {{1, 4}, {2, 3}, {3, 1}, {4, 2}},
       "column 1 wins and gives its lowest zero; a column that only ties a row loses"},
      {"5,6,5/6,5,7/7,7,5", {{1, 1}, {2, 2}, {3, 3}},
       "the first smallest of row 1 reduces it; starring (3,3) crosses (1,3) in its column"},
  };
  for (const Case& c : cases) {
    Matrix<Real6> costs = Costs(c.costs);
    const int n = costs.rows() - 1;
    ReduceRowsAndColumns(n, costs);
    Matrix<Mark> marks;
    EXPECT_EQ(StarZeros(n, costs, marks), n) << c.costs;
    EXPECT_EQ(StarredPairs(n, marks), c.stars) << c.costs << ": " << c.why;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        EXPECT_EQ(marks(i, j) != Mark::None, Extended(costs(i, j)) == 0) << "every zero is marked";
  }
}

// The solver carries what one step leaves for the next (the zeros of every line,
// adjustments of integral costs kept aside, the switch to rounded sums); each step
// function starts from the bare costs and marks. Both must take the same choices.
TEST(SolverSteps, OneSolutionTakesTheChoicesOfItsStepsRunOneByOne) {
  std::mt19937_64 rng(29);
  struct Kind {
    const char* name;
    Extended (*value)(std::mt19937_64&, int i, int j);
  };
  const Kind kinds[] = {
      {"0/1/2", [](std::mt19937_64& r, int, int) { return Extended(r() % 3); }},
      {"hundredths", [](std::mt19937_64& r, int, int) { return Extended(r() % 100001) / 100; }},
      {"i*j", [](std::mt19937_64&, int i, int j) { return Extended(i * j); }},
      // Integers whose reductions and adjustments grow past 2^39, where the sums
      // must be rounded again.
      {"wide integers",
       [](std::mt19937_64& r, int, int) { return (r() % 2 ? 1 : -1) * Extended((1ull << 38) - 1 - r() % 1000); }},
  };
  for (int round = 0; round < 800; ++round) {
    const Kind& kind = kinds[round % 4];
    const int n = round == 2 ? 50 : 2 + int(rng() % 15);
    Matrix<Real6> costs(n + 1, n + 1);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) costs(i, j) = kind.value(rng, i, j);
    Matrix<Real6> stepwise = costs;
    const AssignmentMarks solved = SolveAssignment(n, costs);

    ReduceRowsAndColumns(n, stepwise);
    Matrix<Mark> marks;
    auto star = [&] {
      const int stars = StarZeros(n, stepwise, marks);
      return stars < n ? CompleteStarredZeros(n, stepwise, marks, stars) : stars;
    };
    int steps = 0;
    for (int stars = star(); stars < n; stars = star(), ++steps) AdjustUncovered(n, CoverZeros(n, marks), stepwise);

    SCOPED_TRACE(std::string(kind.name) + ", round " + std::to_string(round) + ", n " + std::to_string(n));
    ASSERT_EQ(solved.coveringSteps, steps);
    ASSERT_EQ(solved.marks, marks);
    ASSERT_EQ(costs, stepwise);
  }
}

}  // namespace
}  // namespace nodra::assignment

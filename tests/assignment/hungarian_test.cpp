#include "assignment/hungarian.h"

#include <gtest/gtest.h>

#include <algorithm>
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

Pairs StarredPairs(const HungarianMethod& m) {
  Pairs pairs;
  for (int i = 1; i <= m.size(); ++i)
    for (int j = 1; j <= m.size(); ++j)
      if (m.mark(i, j) == Mark::Starred) pairs.emplace_back(i, j);
  return pairs;
}

// The labelled lines of a cover, as flags 0..n (0 unused).
std::vector<bool> LabelledRows(const ZeroCover& c, int n) {
  std::vector<bool> flags(std::size_t(n + 1));
  for (int k = 1; k <= n; ++k) flags[std::size_t(k)] = c.rowLabelled(k);
  return flags;
}
std::vector<bool> LabelledColumns(const ZeroCover& c, int n) {
  std::vector<bool> flags(std::size_t(n + 1));
  for (int k = 1; k <= n; ++k) flags[std::size_t(k)] = c.columnLabelled(k);
  return flags;
}

// The starring as the rule reads, on the bare zeros: while a line has free zeros
// (neither starred nor crossed), the row with the fewest (the lowest on a tie), or a
// column with strictly fewer, stars its highest-index free zero; the other free
// zeros of that zero's column and row are crossed.
Matrix<Mark> StarringByTheRule(int n, const Matrix<Real6>& costs) {
  Matrix<Mark> marks(n + 1, n + 1, Mark::None);
  std::vector<bool> starredRow(std::size_t(n + 1)), starredColumn(std::size_t(n + 1));
  auto isFree = [&](int i, int j) {
    return Extended(costs(i, j)) == 0 && marks(i, j) == Mark::None && !starredRow[std::size_t(i)] &&
           !starredColumn[std::size_t(j)];
  };
  for (;;) {
    int best = n + 1, line = 0;
    bool row = true;
    for (int i = 1; i <= n; ++i) {
      int count = 0;
      for (int j = 1; j <= n; ++j) count += isFree(i, j);
      if (count > 0 && count < best) best = count, line = i;
    }
    for (int j = 1; j <= n; ++j) {
      int count = 0;
      for (int i = 1; i <= n; ++i) count += isFree(i, j);
      if (count > 0 && count < best) best = count, line = j, row = false;
    }
    if (line == 0) return marks;
    int i = line, j = line;
    if (row)
      for (j = n; !isFree(i, j); --j) {
      }
    else
      for (i = n; !isFree(i, j); --i) {
      }
    for (int k = 1; k <= n; ++k) {
      if (isFree(k, j)) marks(k, j) = Mark::Crossed;
      if (isFree(i, k)) marks(i, k) = Mark::Crossed;
    }
    marks(i, j) = Mark::Starred;
    starredRow[std::size_t(i)] = starredColumn[std::size_t(j)] = true;
  }
}

// The labels as the rule reads, from the marks: the rows without a star, then, until
// nothing changes, the columns of crossed zeros in labelled rows and the rows of
// stars in labelled columns.
ZeroCover LabelsByTheRule(const Matrix<Mark>& marks) {
  const int n = marks.rows() - 1;
  ZeroCover c;
  for (int i = 1; i <= n; ++i) {
    bool starred = false;
    for (int j = 1; j <= n; ++j) starred |= marks(i, j) == Mark::Starred;
    if (!starred) c.labelledRows |= Bit(i);
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        if (c.rowLabelled(i) && marks(i, j) == Mark::Crossed && !c.columnLabelled(j))
          c.labelledColumns |= Bit(j), changed = true;
        if (c.columnLabelled(j) && marks(i, j) == Mark::Starred && !c.rowLabelled(i))
          c.labelledRows |= Bit(i), changed = true;
      }
  }
  return c;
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
  const Matrix<Real6> original = Costs(c.costs);
  const int n = original.rows() - 1;
  HungarianMethod result(n, original);
  result.run();

  EXPECT_EQ(result.starCount(), n);
  const Pairs pairs = StarredPairs(result);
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
    EXPECT_EQ(result.coveringSteps(), c.coveringSteps);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Classroom, SolverExamples,
    ::testing::Values(
        SolverCase{"AllZeros", "0,0,0/0,0,0/0,0,0", {{1, 3}, {2, 2}, {3, 1}}, 0, 0},
        SolverCase{"OneCoveringStep", "4,1,3/2,0,5/3,2,2", {{1, 2}, {2, 1}, {3, 3}}, 5, 1},
        SolverCase{
            "TwoCoveringSteps", "10,19,8,15/10,18,7,17/13,16,9,14/12,19,8,18", {{1, 4}, {2, 1}, {3, 2}, {4, 3}}, 49, 2},
        SolverCase{"NoCoveringStep", "9,2,7,8/6,4,3,7/5,8,1,8/7,6,9,4", {{1, 2}, {2, 1}, {3, 3}, {4, 4}}, 13, 0},
        SolverCase{"DummyTask", "1,2,0/3,4,0/5,6,0", {{1, 2}, {2, 1}, {3, 3}}, 5, -1},
        // Greedy starring stops at four zeros although five fit; the labelling would
        // then label every column and leave nothing uncovered.
        SolverCase{"StarringStalls", "0,0,2,0,0/2,0,0,2,1/0,2,0,2,1/0,2,0,2,2/1,2,2,1,1", {}, 1, -1},
        // Starring stops short but the labelling leaves elements uncovered: the
        // covering step is taken, with no exchange, as by hand.
        SolverCase{"ShortStarringWithoutStall",
                   "0,2,0,0,2,2/1,2,2,0,1,0/0,2,0,0,1,0/2,0,1,2,1,2/1,1,2,1,2,0/1,0,2,1,1,1",
                   {{1, 3}, {2, 4}, {3, 1}, {4, 5}, {5, 6}, {6, 2}},
                   1,
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolverSteps, OneCoveringStepCoversRowThreeAndColumnTwo) {
  HungarianMethod m(3, Costs("4,1,3/2,0,5/3,2,2"));
  m.reduce();
  EXPECT_EQ(m.costs(), Costs("2,0,2/1,0,5/0,0,0"));

  ASSERT_EQ(m.star(), 2);
  EXPECT_EQ(StarredPairs(m), (Pairs{{1, 2}, {3, 1}}));
  EXPECT_EQ(m.completeStars(), 2);  // two stars are all these zeros allow

  const ZeroCover cover = m.cover();
  EXPECT_FALSE(m.stalled());
  EXPECT_EQ(LabelledRows(cover, 3), (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(LabelledColumns(cover, 3), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(m.adjust(), 1);
  EXPECT_EQ(m.costs(), Costs("1,0,1/0,0,4/0,1,0"));
  EXPECT_EQ(m.star(), 3);
  EXPECT_EQ(StarredPairs(m), (Pairs{{1, 2}, {2, 1}, {3, 3}}));
}

TEST(SolverSteps, StalledStarringIsCompletedByAnExchange) {
  HungarianMethod m(5, Costs("0,0,2,0,0/2,0,0,2,1/0,2,0,2,1/0,2,0,2,2/1,2,2,1,1"));
  m.reduce();
  ASSERT_EQ(m.star(), 4);
  const ZeroCover stalled = m.cover();
  for (int j = 1; j <= 5; ++j) EXPECT_TRUE(stalled.columnLabelled(j)) << "nothing would be uncovered";
  EXPECT_TRUE(m.stalled());

  EXPECT_EQ(m.completeStars(), 5);
  const Pairs pairs = StarredPairs(m);
  ASSERT_EQ(pairs.size(), 5u);
  for (auto [i, j] : pairs) EXPECT_EQ(m.cost(i, j), 0);
}

TEST(SolverSteps, StarringChoosesLinesAndZerosByTheTieRules) {
  struct Case {
    const char* costs;
    Pairs stars;
    const char* why;
  };
  const Case cases[] = {
      {"0,0,1/0,0,1/0,1,0",
       {{1, 2}, {2, 1}, {3, 3}},
       "column 3 has strictly fewer free zeros than every row; then row 1 wins a tie with "
       "columns and gives its rightmost zero"},
      {"1,0,0,0/0,0,0,1/0,0,1,0/1,0,0,0",
       {{1, 4}, {2, 3}, {3, 1}, {4, 2}},
       "column 1 wins and gives its lowest zero; a column that only ties a row loses"},
      {"5,6,5/6,5,7/7,7,5",
       {{1, 1}, {2, 2}, {3, 3}},
       "the first smallest of row 1 reduces it; starring (3,3) crosses (1,3) in its column"},
  };
  for (const Case& c : cases) {
    const Matrix<Real6> costs = Costs(c.costs);
    const int n = costs.rows() - 1;
    HungarianMethod m(n, costs);
    m.reduce();
    EXPECT_EQ(m.star(), n) << c.costs;
    EXPECT_EQ(StarredPairs(m), c.stars) << c.costs << ": " << c.why;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) EXPECT_EQ(m.mark(i, j) != Mark::None, m.cost(i, j) == 0) << "every zero is marked";
  }
}

// The starring follows its rule on zeros of every density, up to the largest square
// and the largest number of zeros a line can hold.
TEST(SolverSteps, StarringFollowsTheRuleOnGeneratedZeros) {
  std::mt19937_64 rng(41);
  for (int round = 0; round < 400; ++round) {
    const int n = round < 3 ? 63 : 1 + int(rng() % 63);
    const int percent = round < 3 ? 100 - 40 * round : 1 + int(rng() % 100);  // chance of a zero
    Matrix<Real6> costs(n + 1, n + 1);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) costs(i, j) = Extended(int(rng() % 100) < percent ? 0 : 1 + int(rng() % 3));
    SCOPED_TRACE("round " + std::to_string(round) + ", n " + std::to_string(n));
    HungarianMethod m(n, costs);
    m.star();
    const Matrix<Mark> expected = StarringByTheRule(n, costs);
    ASSERT_EQ(m.marks(), expected);
    ASSERT_EQ(m.cover(), LabelsByTheRule(expected));
  }
}

// The method carries what one phase leaves for the next: the zeros of every line,
// adjustments of integral costs kept as offsets, the switch to rounded sums when
// integers grow too large. Each phase must nevertheless give what it gives on the
// bare matrix: the reductions and adjustments the element-wise stored sums, the
// starring the stars a fresh start on the same matrix gives.
TEST(SolverSteps, EveryPhaseGivesWhatItGivesOnTheBareMatrix) {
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
      // Exact binary fractions, held as integers times a power of two.
      {"eighths", [](std::mt19937_64& r, int, int) { return Extended(r() % 8001) / 8; }},
      {"i*j+0.5", [](std::mt19937_64&, int i, int j) { return i * j + 0.5L; }},
      // Quarters that grow past the integers' bound once scaled.
      {"wide quarters",
       [](std::mt19937_64& r, int, int) { return (r() % 2 ? 1 : -1) * Extended((1ull << 38) - 1 - r() % 1000) / 4; }},
  };
  constexpr int kKinds = int(std::size(kinds));
  for (int round = 0; round < 1400; ++round) {
    const Kind& kind = kinds[round % kKinds];
    const int n = round == 2 || round == 5 ? 50 : 2 + int(rng() % 15);
    Matrix<Real6> costs(n + 1, n + 1);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) costs(i, j) = kind.value(rng, i, j);
    SCOPED_TRACE(std::string(kind.name) + ", round " + std::to_string(round) + ", n " + std::to_string(n));

    HungarianMethod m(n, costs);
    m.reduce();
    Matrix<Real6> reduced = costs;
    for (int i = 1; i <= n; ++i) {
      Real6 smallest = reduced(i, 1);
      for (int j = 1; j <= n; ++j) smallest = Extended(reduced(i, j)) < Extended(smallest) ? reduced(i, j) : smallest;
      for (int j = 1; j <= n; ++j) reduced(i, j) = Extended(reduced(i, j)) - Extended(smallest);
    }
    for (int j = 1; j <= n; ++j) {
      Real6 smallest = reduced(1, j);
      for (int i = 1; i <= n; ++i) smallest = Extended(reduced(i, j)) < Extended(smallest) ? reduced(i, j) : smallest;
      for (int i = 1; i <= n; ++i) reduced(i, j) = Extended(reduced(i, j)) - Extended(smallest);
    }
    ASSERT_EQ(m.costs(), reduced);

    HungarianMethod whole(n, costs);
    whole.run();
    int steps = 0;
    for (;;) {
      const Matrix<Real6> before = m.costs();
      HungarianMethod fresh(n, before);
      const int stars = m.star();
      ASSERT_EQ(fresh.star(), stars);
      ASSERT_EQ(fresh.marks(), m.marks());
      if (stars == n) break;
      const ZeroCover labels = m.cover();
      ASSERT_EQ(labels, LabelsByTheRule(m.marks()));
      const bool noGain = Count(labels.labelledColumns) >= Count(labels.labelledRows);
      if ((m.stalled() || (noGain && steps >= n * n)) && m.completeStars() == n) break;
      const ZeroCover cover = m.cover();
      const Extended h = m.adjust();
      ++steps;
      Extended smallest = Extended(RoundToReal6(1.7e38L));
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
          if (cover.uncovered(i, j)) smallest = std::min(smallest, Extended(before(i, j)));
      ASSERT_EQ(h, smallest);
      Matrix<Real6> adjusted = before;
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
          if (cover.uncovered(i, j)) adjusted(i, j) = Extended(before(i, j)) - h;
          if (cover.coveredTwice(i, j)) adjusted(i, j) = Extended(before(i, j)) + h;
        }
      ASSERT_EQ(m.costs(), adjusted);
    }
    // run() takes the same phases, in the same order, to the same end.
    ASSERT_EQ(whole.coveringSteps(), steps);
    ASSERT_EQ(whole.marks(), m.marks());
    ASSERT_EQ(whole.costs(), m.costs());
    // Recording a trace changes nothing, and the trace rebuilds the last matrix.
    HungarianTrace trace;
    HungarianMethod traced(n, costs, &trace);
    traced.run();
    ASSERT_EQ(traced.marks(), whole.marks());
    ASSERT_EQ(traced.coveringSteps(), steps);
    ASSERT_EQ(ReplayHungarian(n, costs, trace, steps), whole.costs());
    ASSERT_EQ(trace.finalStars.count(), n);
  }
}

}  // namespace
}  // namespace nodra::assignment

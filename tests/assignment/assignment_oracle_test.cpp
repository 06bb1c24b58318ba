// The calculation against independent optima on random problems: LEMON's network
// simplex on the bipartite graph, and every permutation for small squares.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>

#include "assignment/assignment_instances.h"
#include "assignment/assignment_solver.h"
#include "support/tolerance.h"

namespace nodra::assignment {
namespace {

using testing::InstanceShape;
using testing::ValueKind;

// Labels a round for SCOPED_TRACE, which prints it with every failure inside the round. The kind
// of values appears as the enum's number, 0 for Decimals up to 2 for AllEqual.
std::string Describe(int round, const InstanceShape& s) {
  std::ostringstream o;
  o << "round " << round << ": " << s.servers << " servers x " << s.tasks << " tasks, "
    << (s.objective == Objective::Minimize ? "min" : "max") << ", values " << int(s.values) << ", forbidden share "
    << s.forbiddenShare;
  return o.str();
}

TEST(AssignmentOracle, TotalIsOptimalAndInfeasibleExactlyWithoutAnAllowedAssignment) {
  // The fixed seed repeats the generator's sequence on every run. How the distribution below turns
  // it into shares is left to the standard library, so the limits at the end are loose bounds, not
  // exact counts.
  std::mt19937_64 rng(0x5eed'a551);
  std::uniform_real_distribution<double> share(0, 0.5);
  const Tolerance tolerance;
  int solved = 0, infeasible = 0, raised = 0, bruteForced = 0;

  for (int round = 0; round < 3000; ++round) {
    InstanceShape shape;
    const int largest = round % 3 == 0 ? 7 : 50;  // a third small enough for brute force
    // For the small rounds rng() % 6 gives 0 to 5, hence 2 to 7 servers and tasks; for the others
    // it is 2 to 50.
    shape.servers = 2 + int(rng() % unsigned(largest - 1));
    shape.tasks = 2 + int(rng() % unsigned(largest - 1));
    shape.objective = rng() % 2 ? Objective::Minimize : Objective::Maximize;
    const unsigned kind = unsigned(rng() % 10);
    shape.values = kind < 6 ? ValueKind::Decimals : kind < 9 ? ValueKind::SmallIntegers : ValueKind::AllEqual;
    shape.forbiddenShare = share(rng);
    const testing::RandomInstance inst = testing::MakeInstance(shape, rng);
    SCOPED_TRACE(Describe(round, shape));

    const AssignmentResult out =
        SolveAssignment(ReadAssignment(shape.tasks, shape.servers, shape.objective, inst.table.cellText()).problem);
    const std::optional<long double> best = testing::LemonOptimum(inst.numeric);
    if (std::max(shape.servers, shape.tasks) <= 7) {
      const std::optional<long double> brute = testing::BruteForceOptimum(inst.numeric);
      ASSERT_EQ(brute.has_value(), best.has_value());
      if (brute) {
        ASSERT_TRUE(tolerance.equal(*brute, *best)) << *brute << " vs " << *best;
      }
      ++bruteForced;
    }
    // Counted before the split by outcome, so infeasible problems that were solved a second time
    // are in it too.
    raised += out.penaltyRaised;
    if (!best) {
      ASSERT_EQ(out.status, AssignmentStatus::Infeasible);
      ++infeasible;
      continue;
    }
    ASSERT_EQ(out.status, AssignmentStatus::Optimal);
    ++solved;

    const int n = out.n;
    ASSERT_EQ(n, std::max(shape.servers, shape.tasks));
    // Rows and columns count from 1 here, so entry 0 stays unused.
    std::vector<int> inRow(static_cast<std::size_t>(n + 1)), inColumn(static_cast<std::size_t>(n + 1));
    long double total = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        if (out.taskOf[std::size_t(i)] != j) continue;
        ++inRow[std::size_t(i)];
        ++inColumn[std::size_t(j)];
        // A pair with a dummy server or task still counts for the permutation check above, but has
        // no value to add and no entry in `numeric`.
        if (i > shape.servers || j > shape.tasks) continue;
        ASSERT_FALSE(inst.numeric.isForbidden(i - 1, j - 1)) << "pair " << i << "," << j;
        total += inst.numeric.at(i - 1, j - 1);
      }
    for (int k = 1; k <= n; ++k) {
      ASSERT_EQ(inRow[std::size_t(k)], 1) << "row " << k;
      ASSERT_EQ(inColumn[std::size_t(k)], 1) << "column " << k;
    }
    // The reported total must match the pairs really chosen as well as the optimum; either check
    // alone would let a wrong total or a poor assignment through.
    ASSERT_TRUE(tolerance.equal(out.total, total)) << out.total << " vs " << total;
    ASSERT_TRUE(tolerance.equal(out.total, *best)) << out.total << " vs optimum " << *best;
  }
  std::printf(
      "%d solved, %d infeasible, %d solved again with the dominating penalty, "
      "%d also by brute force\n",
      solved, infeasible, raised, bruteForced);
  // The random problems must reach both outcomes and the second solve.
  EXPECT_GT(infeasible, 25);
  EXPECT_GT(solved, 2000);
  // At most every infeasible problem raised the penalty, so a larger count proves that some
  // feasible one needed the second solve too.
  EXPECT_GT(raised, infeasible);
  // A third of the 3000 rounds is small by construction, which already gives 1000.
  EXPECT_GT(bruteForced, 900);
}

}  // namespace
}  // namespace nodra::assignment

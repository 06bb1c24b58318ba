// Which steps an export leaves out: nothing when all fits; else the middles of
// the runs, keeping as many steps at each end as the budget allows; else, in a
// block of runs that follow one another, the middle of what they keep too.
#include "workspace/step_folds.h"

#include <gtest/gtest.h>

#include <vector>

namespace nodra {
namespace {

TEST(StepFolds, RunsLoseTheirMiddlesKeepingWhatTheBudgetAllowsAtEachEnd) {
  using Ranges = std::vector<StepRange>;
  struct Case {
    const char* what;
    Ranges runs;
    std::vector<std::size_t> weights;
    std::size_t budget;
    Ranges left;
  };
  const std::vector<std::size_t> twenty(20, 1), fourteen(14, 1), thirteen(13, 1);
  std::vector<std::size_t> heavy(10, 1);
  heavy[4] = heavy[5] = 50;  // the middle of the run weighs most
  const Case cases[] = {
      {"all fits", {{2, 17}}, twenty, 20, {}},
      {"four steps at each end", {{2, 17}}, twenty, 12, {{6, 13}}},
      {"the longest run folds, the short one stays", {{0, 9}, {10, 13}}, fourteen, 8, {{2, 7}}},
      {"a block of runs loses the middle of what it keeps", {{0, 3}, {4, 7}, {8, 11}}, thirteen, 4, {{1, 7}, {9, 10}}},
      {"heavy middle steps go first", {{0, 9}}, heavy, 60, {{4, 5}}},
      {"no run: written whole", {}, twenty, 5, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldedParts(c.runs, c.weights, c.budget), c.left) << c.what;
}

}  // namespace
}  // namespace nodra

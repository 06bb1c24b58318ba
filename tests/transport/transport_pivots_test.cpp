// The fast stepping-stone method against its straightforward form, kept in
// stepping_stone_reference.h: on many random problems of every kind (dummies, "x",
// both objectives, degenerate and large amounts, the exact method taking over) the
// same pivots in the same order, the same plan and the same value, byte for byte.
#include <gtest/gtest.h>

#include <random>

#include "stepping_stone_reference.h"
#include "transport/transport_trace.h"
#include "transport_instances.h"

namespace nodra::transport {
namespace {

using namespace testing;

std::vector<reference::ReferencePivot> PivotsOf(const MethodRun& run) {
  std::vector<reference::ReferencePivot> pivots;
  for (const PivotRecord& p : run.pivots) pivots.push_back({p.entering, p.leaving});
  return pivots;
}

void ExpectSameAsReference(const RandomProblem& random, const std::string& name) {
  TransportDesk desk;
  TypeInto(desk, random);
  TransportInput in =
      ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), ObjectiveOf(random.shape.maximise));
  ASSERT_EQ(in.status, InputStatus::Ready) << name;
  reference::ReferenceSolution expected = reference::Solve(in.problem);
  TransportTrace trace;
  TransportSolution got = SolveTransport(in.problem, {}, &trace);
  ASSERT_EQ(got.exactReason, expected.solution.exactReason) << name;
  ASSERT_EQ(got.pivots, expected.solution.pivots) << name;
  ASSERT_EQ(got.exactPivots, expected.solution.exactPivots) << name;
  ASSERT_FALSE(trace.runs.empty()) << name;
  EXPECT_EQ(PivotsOf(trace.runs[0]), expected.storedPivots) << name;
  if (got.exactReason != ExactReason::None) {
    ASSERT_EQ(trace.runs.size(), 2u) << name;
    EXPECT_EQ(PivotsOf(trace.runs[1]), expected.exactPivots) << name;
  }
  EXPECT_EQ(got.status, expected.solution.status) << name;
  EXPECT_EQ(got.value.bytes(), expected.solution.value.bytes()) << name;
  EXPECT_TRUE(got.thousandths == expected.solution.thousandths) << name;
  // Without a trace: the same.
  TransportSolution plain = SolveTransport(in.problem);
  EXPECT_EQ(plain.pivots + plain.exactPivots, got.pivots + got.exactPivots) << name;
  EXPECT_TRUE(plain.thousandths == got.thousandths) << name;
}

TEST(FastPivots, RandomProblemsPivotAsTheStraightforwardMethod) {
  std::mt19937_64 rng(20261225);
  for (int t = 0; t < 1500; ++t) {
    RandomProblem p = Generate(RandomShapeOf(rng), rng);
    ExpectSameAsReference(p, "random problem " + std::to_string(t));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(FastPivots, LargestFamiliesPivotAsTheStraightforwardMethod) {
  std::vector<Family> families = SpeedFamilies();
  RandomShape multiples = families[0].shape;  // beyond the perturbation, balanced
  multiples.amounts = AmountKind::LargeMultiples;
  multiples.balanced = true;
  families.push_back({"large multiples", multiples});
  std::mt19937_64 rng(48);
  for (const Family& f : families)
    for (int k = 0; k < 6; ++k) {
      ExpectSameAsReference(Generate(f.sizedAs(40 + k % 9, 48 - k), rng),
                            std::string(f.name) + " " + std::to_string(k));
      if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace nodra::transport

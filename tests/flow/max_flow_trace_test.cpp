// The solver's trace: the augmentations of the five-node network as the
// labelling found them, and over random networks the properties that make the
// trace a proof (amounts add up to the value, the cut's capacity equals it,
// every cut arc is full, nothing flows into S), with the result unchanged by
// asking for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "flow/capacity_grid.h"
#include "flow/max_flow.h"
#include "workspace/math/exact_decimal.h"
#include "workspace/numbers.h"

namespace nodra::flow {
namespace {

using testing::CapacityGrid;

// "A → C → B", with "←" for an arc used backward.
std::string PathText(const Augmentation& a) {
  std::string text(1, 'A');
  for (const FlowPathArc& arc : a.path) text += std::string(arc.backward() ? " ← " : " → ") + char('A' + arc.to - 1);
  return text;
}

TEST(MaxFlowTrace, TheFiveNodeNetworkTwoForwardPathsThenOneBack) {
  const CapacityGrid grid(
      5, {{'A', 'C', "2"}, {'A', 'D', "3"}, {'B', 'E', "1"}, {'C', 'B', "3"}, {'C', 'E', "2"}, {'D', 'B', "3"}});
  MaxFlowTrace trace;
  const MaxFlowResult result = SolveMaxFlow(grid.problem(), &trace);
  ASSERT_EQ(trace.augmentations.size(), 3u);
  EXPECT_EQ(trace.firstRoundAugmentations, 2);
  const struct {
    const char* path;
    int round;
    const char* amount;
    const char* value;
  } expected[] = {{"A → C → B → E", 1, "1", "1"}, {"A → C → E", 1, "1", "2"}, {"A → D → B ← C → E", 2, "1", "3"}};
  for (std::size_t k = 0; k < 3; ++k) {
    const Augmentation& a = trace.augmentations[k];
    EXPECT_EQ(PathText(a), expected[k].path) << k;
    EXPECT_EQ(a.round, expected[k].round) << k;
    EXPECT_EQ(a.amount.toString(), expected[k].amount) << k;
    EXPECT_EQ(a.value.toString(), expected[k].value) << k;
  }
  // Round 1 labels in scan order: A, then C (from A, 2), B (from C, 2), D (from A,
  // 3) and E (from B, 1) — the sink after every other reachable node.
  const std::vector<FlowNodeLabel>& first = trace.augmentations[0].labels;
  ASSERT_EQ(first.size(), 5u);
  const int order[] = {1, 3, 2, 4, 5}, from[] = {0, 1, 3, 1, 2};
  const char* amounts[] = {"17000000000000000000000000000000000000", "2", "2", "3", "1"};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(first[k].node, order[k]) << k;
    EXPECT_EQ(first[k].from, from[k]) << k;
    EXPECT_FALSE(first[k].backward) << k;
    EXPECT_EQ(first[k].amount.toString(), amounts[k]) << k;
  }
  // Round 2: C is labelled from B backward (C -> B carries 1), and the push takes
  // that 1 back.
  const Augmentation& third = trace.augmentations[2];
  const auto c = std::find_if(third.labels.begin(), third.labels.end(), [](auto& l) { return l.node == 3; });
  ASSERT_NE(c, third.labels.end());
  EXPECT_EQ(c->from, 2);
  EXPECT_TRUE(c->backward);
  EXPECT_EQ(c->amount.toString(), "1");
  EXPECT_EQ(third.path[2].cancelled.toString(), "1");
  EXPECT_TRUE(third.path[2].forward.isZero());

  EXPECT_TRUE(trace.netting.empty());
  EXPECT_EQ(trace.cutSide, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(result.value, 3);
}

TEST(MaxFlowTrace, OpposingFlowsOfTheFirstRoundAreNettedAndTraced) {
  // The scan sends 3 along C -> B and then 1 along B -> C; the pair is netted by 1.
  const CapacityGrid grid(5, {{'A', 'C', "3"},
                              {'A', 'D', "1"},
                              {'B', 'C', "2"},
                              {'B', 'E', "3"},
                              {'C', 'B', "4"},
                              {'C', 'E', "4"},
                              {'D', 'B', "1"}});
  MaxFlowTrace trace;
  SolveMaxFlow(grid.problem(), &trace);
  ASSERT_EQ(trace.netting.size(), 1u);
  EXPECT_EQ(trace.netting[0].i, 2);
  EXPECT_EQ(trace.netting[0].j, 3);
  EXPECT_EQ(trace.netting[0].amount.toString(), "1");
}

// The flow on every arc after all augmentations, rebuilt from the trace alone.
Matrix<ExactDecimal> ReplayedFlow(int n, const MaxFlowTrace& trace) {
  Matrix<ExactDecimal> flow(n + 1, n + 1);
  for (std::size_t k = 0; k < trace.augmentations.size(); ++k) {
    if (int(k) == trace.firstRoundAugmentations)
      for (const FlowNetting& net : trace.netting) {
        flow(net.i, net.j) -= net.amount;
        flow(net.j, net.i) -= net.amount;
      }
    for (const FlowPathArc& arc : trace.augmentations[k].path) {
      flow(arc.to, arc.from) -= arc.cancelled;
      flow(arc.from, arc.to) += arc.forward;
    }
  }
  if (int(trace.augmentations.size()) == trace.firstRoundAugmentations)
    for (const FlowNetting& net : trace.netting) {
      flow(net.i, net.j) -= net.amount;
      flow(net.j, net.i) -= net.amount;
    }
  return flow;
}

TEST(MaxFlowTrace, RandomNetworksCarryTheirOwnProofOfOptimality) {
  const struct {
    const char* name;
    int arcPercent;
    int decimals;  // digits after the point of the capacities
    int networks;
  } families[] = {{"dense integers", 90, 0, 40}, {"sparse integers", 15, 0, 60}, {"two decimals", 60, 2, 40}};
  std::mt19937_64 rng(12);
  for (const auto& f : families) {
    for (int k = 0; k < f.networks; ++k) {
      const int n = std::uniform_int_distribution<int>(2, 30)(rng);
      CapacityGrid grid(n);
      std::uniform_int_distribution<int> percent(0, 99), units(1, 300);
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
          if (i != j && percent(rng) < f.arcPercent) {
            std::string text = std::to_string(units(rng));
            if (f.decimals) text = std::to_string(units(rng) / 100) + "." + std::to_string(10 + units(rng) % 90);
            grid.set(j, i, text);
          }
      const FlowProblem problem = grid.problem();
      const std::string where = std::string(f.name) + " #" + std::to_string(k);
      MaxFlowTrace trace;
      const MaxFlowResult traced = SolveMaxFlow(problem, &trace);
      const MaxFlowResult plain = SolveMaxFlow(problem);
      ASSERT_EQ(traced.flow, plain.flow) << where;
      EXPECT_EQ(traced.value, plain.value) << where;
      EXPECT_EQ(int(trace.augmentations.size()), plain.augmentations) << where;

      ExactDecimal sum;
      for (const Augmentation& a : trace.augmentations) {
        sum += a.amount;
        EXPECT_EQ(a.value, sum) << where;
        EXPECT_EQ(a.path.front().from, 1) << where;
        EXPECT_EQ(a.path.back().to, n) << where;
      }
      EXPECT_EQ(sum.toExtended(), plain.value) << where;

      ASSERT_FALSE(trace.cutSide.empty()) << where;
      EXPECT_EQ(trace.cutSide.front(), 1) << where;
      std::vector<bool> inS(std::size_t(n) + 1, false);
      for (int i : trace.cutSide) inS[std::size_t(i)] = true;
      EXPECT_FALSE(inS[std::size_t(n)]) << where;

      const Matrix<ExactDecimal> flow = ReplayedFlow(n, trace);
      ExactDecimal cut;
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
          if (i == j) continue;
          EXPECT_EQ(flow(i, j).toReal6(), plain.flow(i, j)) << where << " arc " << i << "-" << j;
          const ExactDecimal capacity = ExactDecimal::FromReal6(problem.capacity(i, j));
          if (inS[std::size_t(i)] && !inS[std::size_t(j)]) {
            cut += capacity;
            EXPECT_EQ(flow(i, j), capacity) << where << " cut arc " << i << "-" << j << " not full";
          }
          if (!inS[std::size_t(i)] && inS[std::size_t(j)]) {
            EXPECT_TRUE(flow(i, j).isZero()) << where << " flow into S on " << i << "-" << j;
          }
        }
      EXPECT_EQ(cut, sum) << where;
    }
  }
}

TEST(MaxFlowTrace, HundredsOfAugmentationsAtFiftyNodesStaySmall) {
  // Source -> 24 -> 24 -> sink with unit arcs in the middle: one path per unit arc.
  const int n = 50, side = 24;
  CapacityGrid grid(n);
  for (int a = 0; a < side; ++a) {
    grid.set(2 + a, 1, std::to_string(side));
    grid.set(n, 2 + side + a, std::to_string(side));
    for (int b = 0; b < side; ++b) grid.set(2 + side + b, 2 + a, "1");
  }
  MaxFlowTrace trace;
  SolveMaxFlow(grid.problem(), &trace);
  ASSERT_GE(trace.augmentations.size(), 500u);
  std::size_t bytes = sizeof trace;
  for (const Augmentation& a : trace.augmentations)
    bytes += sizeof a + a.labels.capacity() * sizeof(FlowNodeLabel) + a.path.capacity() * sizeof(FlowPathArc);
  EXPECT_LT(bytes, 5u << 20);
}

}  // namespace
}  // namespace nodra::flow

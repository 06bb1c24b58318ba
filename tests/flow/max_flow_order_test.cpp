// The solver's labelling order against the hand method done literally: every
// labelling from scratch, one node at a time (round 1: the lowest-numbered node
// a labelled node reaches; round 2: layer by layer), each labelled from the
// lowest-numbered labelled node that reaches it. The solver resumes scans and
// labels in batches; the labels, paths, amounts and flows must be the same.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "flow/max_flow.h"
#include "workspace/math/exact_decimal.h"

namespace nodra::flow {
namespace {

// Runs the labelling method in its plainest form and uses it to check SolveMaxFlow on random
// networks. solve() repeats labelling(), which only reads spare and flow, and augment(), which
// moves an amount along the labelled path and records it in trace. Round 1 must run out of paths
// before opposing flows are netted, because round 2 starts from the netted flows. The test then
// compares both traces augmentation by augmentation, and the final flows after conversion to
// Real6.
struct HandMethod {
  int n;
  Matrix<ExactDecimal> spare, flow;
  MaxFlowTrace trace;

  HandMethod(int nodes, const Matrix<Real6>& capacity)
      : n(nodes), spare(nodes + 1, nodes + 1), flow(nodes + 1, nodes + 1) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (i != j) spare(i, j) = ExactDecimal::FromReal6(capacity(i, j));
  }

  // Round 2 may also push against existing flow: with spare(i, j) = 1 and flow(j, i) = 2, it can
  // move 3 from i to j.
  ExactDecimal available(int round, int i, int j) const { return round == 1 ? spare(i, j) : spare(i, j) + flow(j, i); }

  // The labels that reach the sink, in labelling order, or none.
  std::vector<FlowNodeLabel> labelling(int round) const {
    std::vector<FlowNodeLabel> labels{{1, 0, false, {}}};
    // Only the sign is tested: -1 means unlabelled, and the source's 0 already counts as labelled.
    std::vector<int> labelOf(std::size_t(n) + 1, -1);
    labelOf[1] = 0;
    std::size_t layerBegin = 0;
    for (;;) {
      // Round 1 takes from every labelled node; round 2 from the last layer only.
      const std::size_t from = round == 1 ? 0 : layerBegin, to = labels.size();
      // Kept apart from labels until the scan over j ends, so nodes of one round 2 layer cannot
      // label each other.
      std::vector<FlowNodeLabel> found;
      for (int j = 2; j <= n; ++j) {
        if (labelOf[std::size_t(j)] >= 0) continue;
        // Labels stand in labelling order, not by number, so all candidates are compared: after 1,
        // 3, 2, a node reached from both 3 and 2 is labelled from 2.
        int lowest = n + 1;  // the lowest-numbered of those nodes that reaches j
        for (std::size_t l = from; l < to; ++l)
          if (labels[l].node < lowest && available(round, labels[l].node, j).isPositive()) lowest = labels[l].node;
        if (lowest > n) continue;
        found.push_back({j, lowest, round == 2 && flow(j, lowest).isPositive(), {}});
        if (round == 1) break;  // one node at a time
      }
      if (found.empty()) return {};
      layerBegin = labels.size();
      bool sink = false;
      for (const FlowNodeLabel& l : found) {
        labels.push_back(l);
        labelOf[std::size_t(l.node)] = l.from;
        sink = sink || l.node == n;
      }
      // Tested after the whole layer is appended, so in round 2 the sink's layer-mates stay in the
      // recorded labels.
      if (sink) return labels;
    }
  }

  void augment(int round, const std::vector<FlowNodeLabel>& labels) {
    std::vector<int> from(std::size_t(n) + 1, 0);
    for (const FlowNodeLabel& l : labels) from[std::size_t(l.node)] = l.from;
    Augmentation a;
    a.round = round;
    a.labels = labels;
    // This start value caps what one path carries; a larger path is simply found again by the next
    // labelling.
    a.amount = ExactDecimal::FromReal6(kFlowInfinity);
    for (int k = n; k != 1; k = from[std::size_t(k)])
      a.amount = Min(a.amount, available(round, from[std::size_t(k)], k));
    for (int k = n; k != 1; k = from[std::size_t(k)]) {
      const int p = from[std::size_t(k)];
      // Opposing flow is cancelled first and only the rest uses spare capacity: amount 3 against
      // flow(k, p) = 2 cancels 2 and sends 1 forward. The amount never exceeds spare plus opposing
      // flow, so neither goes negative.
      const ExactDecimal cancelled = round == 1 ? ExactDecimal() : Min(a.amount, flow(k, p));
      flow(k, p) -= cancelled;
      spare(k, p) += cancelled;
      const ExactDecimal forward = a.amount - cancelled;
      spare(p, k) -= forward;
      flow(p, k) += forward;
      a.path.insert(a.path.begin(), FlowPathArc{p, k, cancelled, forward});
    }
    trace.augmentations.push_back(a);
  }

  void solve() {
    for (auto labels = labelling(1); !labels.empty(); labels = labelling(1)) augment(1, labels);
    trace.firstRoundAugmentations = int(trace.augmentations.size());
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j) {
        // Flows of 3 and 1 become 2 and 0, with 1 returned to each spare, so spare plus flow still
        // equals the capacity on both arcs.
        const ExactDecimal both = Min(flow(i, j), flow(j, i));
        flow(i, j) -= both;
        flow(j, i) -= both;
        spare(i, j) += both;
        spare(j, i) += both;
      }
    for (auto labels = labelling(2); !labels.empty(); labels = labelling(2)) augment(2, labels);
  }
};

// Label amounts are left out because the hand method never fills them in.
std::string LabelsText(const std::vector<FlowNodeLabel>& labels) {
  std::string text;
  for (const FlowNodeLabel& l : labels)
    text += std::to_string(l.node) + (l.backward ? "<" : "/") + std::to_string(l.from) + " ";
  return text;
}

std::string PathText(const std::vector<FlowPathArc>& path) {
  std::string text;
  for (const FlowPathArc& arc : path)
    text += std::to_string(arc.from) + ">" + std::to_string(arc.to) + " -" + arc.cancelled.toString() + " +" +
            arc.forward.toString() + "; ";
  return text;
}

TEST(MaxFlowOrder, LabelsPathsAndFlowsAreThoseOfTheHandMethod) {
  const struct {
    const char* name;
    int lowestPercent, highestPercent;  // chance of each arc, drawn per network
    int largestCapacity;                // integer capacities 1..largest: few give many ties and fills
    int networks;
  } families[] = {{"dense, small capacities", 60, 100, 3, 60},
                  {"middling", 20, 60, 20, 60},
                  {"sparse", 3, 20, 1000, 60},
                  {"two decimals", 30, 90, 0, 40}};
  // The fixed seed makes a failure repeatable; all families share the generator, so changing one
  // family's count alters the networks of those after it.
  std::mt19937_64 rng(2026);
  for (const auto& f : families) {
    for (int k = 0; k < f.networks; ++k) {
      const int n = k % 10 == 0 ? kMaxFlowSolverNodes : std::uniform_int_distribution<int>(2, 40)(rng);
      const int percent = std::uniform_int_distribution<int>(f.lowestPercent, f.highestPercent)(rng);
      Matrix<Real6> capacity(n + 1, n + 1);
      // A largestCapacity of 0 marks the two-decimal family: units 1 to 9999 become 0.01 to 99.99.
      std::uniform_int_distribution<int> chance(0, 99), units(1, f.largestCapacity ? f.largestCapacity : 9999);
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
          if (i != j && chance(rng) < percent)
            capacity(i, j) = f.largestCapacity ? Extended(units(rng)) : Extended(units(rng)) / 100;
      const std::string where = std::string(f.name) + " #" + std::to_string(k) + " n=" + std::to_string(n);

      HandMethod hand(n, capacity);
      hand.solve();
      MaxFlowTrace trace;
      const MaxFlowResult traced = SolveMaxFlow(n, capacity, &trace);
      const MaxFlowResult plain = SolveMaxFlow(n, capacity);

      // Must stop the test on a mismatch, since the loop below indexes both traces with the same
      // a.
      ASSERT_EQ(trace.augmentations.size(), hand.trace.augmentations.size()) << where;
      EXPECT_EQ(trace.firstRoundAugmentations, hand.trace.firstRoundAugmentations) << where;
      for (std::size_t a = 0; a < trace.augmentations.size(); ++a) {
        const Augmentation &got = trace.augmentations[a], &want = hand.trace.augmentations[a];
        ASSERT_EQ(got.round, want.round) << where << " augmentation " << a;
        ASSERT_EQ(LabelsText(got.labels), LabelsText(want.labels)) << where << " augmentation " << a;
        ASSERT_EQ(PathText(got.path), PathText(want.path)) << where << " augmentation " << a;
        ASSERT_EQ(got.amount, want.amount) << where << " augmentation " << a;
      }
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
          // The hand flow stays exact until here and is converted once, not at each augmentation.
          const Real6 want = hand.flow(i, j).toReal6();
          ASSERT_EQ(plain.flow(i, j), want) << where << " arc " << i << "-" << j;
          ASSERT_EQ(traced.flow(i, j), want) << where << " arc " << i << "-" << j;
        }
      EXPECT_EQ(plain.augmentations, int(hand.trace.augmentations.size())) << where;
    }
  }
}

}  // namespace
}  // namespace nodra::flow

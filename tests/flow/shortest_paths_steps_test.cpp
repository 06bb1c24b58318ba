// The maximum flow by shortest augmenting paths alone (Edmonds-Karp): a network where
// its paths differ from the labelling's, and a random table checking each path against
// an independent breadth-first search of the residual network and the value against
// the defined method's.
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "flow/capacity_grid.h"
#include "flow/flow_steps.h"
#include "flow/max_flow.h"

namespace nodra::flow {
namespace {

using testing::CapacityGrid;

std::vector<int> PathNodes(const Augmentation& a) {
  std::vector<int> nodes{1};
  for (const FlowPathArc& arc : a.path) nodes.push_back(arc.to);
  return nodes;
}

// A → B → C → E and A → D → E, each arc 1: the labelling reaches E from C, the
// lowest-numbered node that reaches it (A → B → C → E); the shortest path is A → D → E.
TEST(ShortestPathsSteps, TheFirstPathIsTheShortestNotTheFirstLabelled) {
  const CapacityGrid grid(5, {{'A', 'B', "1"}, {'B', 'C', "1"}, {'C', 'E', "1"}, {'A', 'D', "1"}, {'D', 'E', "1"}});
  const FlowProblem problem = grid.problem();
  MaxFlowTrace defined, shortest;
  const MaxFlowResult a = SolveMaxFlow(problem, &defined);
  const MaxFlowResult b = SolveMaxFlowByShortestPaths(problem.n, problem.capacity, &shortest);
  EXPECT_EQ(a.value, 2);
  EXPECT_EQ(b.value, 2);
  ASSERT_FALSE(shortest.augmentations.empty());
  EXPECT_EQ(PathNodes(shortest.augmentations.front()), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(PathNodes(defined.augmentations.front()), (std::vector<int>{1, 2, 3, 5}));
  const StepsDocument doc = BuildFlowSteps(problem, grid.labels(), shortest);
  EXPECT_EQ(doc.stepTitle(doc.stepCount() - 1), "Corte mínimo");
}

// Fewest arcs from node 1 to node n in the residual network of `flow`.
int ResidualDistance(const FlowProblem& p, const Matrix<ExactDecimal>& flow) {
  const int n = p.n;
  std::vector<int> dist(std::size_t(n) + 1, -1);
  std::deque<int> queue{1};
  dist[1] = 0;
  while (!queue.empty()) {
    const int v = queue.front();
    queue.pop_front();
    for (int w = 1; w <= n; ++w) {
      if (w == v || dist[std::size_t(w)] >= 0) continue;
      const bool spare = ExactDecimal::FromReal6(p.capacity(v, w)) > flow(v, w);
      const bool back = flow(w, v).isPositive();
      if (spare || back) dist[std::size_t(w)] = dist[std::size_t(v)] + 1, queue.push_back(w);
    }
  }
  return dist[std::size_t(n)];
}

TEST(ShortestPathsSteps, EveryPathIsAShortestOneAndTheValueIsTheDefinedMethods) {
  std::mt19937 rng(35);
  std::uniform_int_distribution<int> capacity(0, 9);
  std::uniform_real_distribution<double> share(0, 1);
  for (int rep = 0; rep < 60; ++rep) {
    const int n = 2 + rep % 9;
    std::vector<testing::ArcText> arcs;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (i != j && share(rng) < 0.5)
          arcs.push_back({char('A' + i - 1), char('A' + j - 1), std::to_string(capacity(rng))});
    const FlowProblem problem = CapacityGrid(n, arcs).problem();
    MaxFlowTrace trace;
    const MaxFlowResult shortest = SolveMaxFlowByShortestPaths(problem.n, problem.capacity, &trace);
    EXPECT_EQ(shortest.value, SolveMaxFlow(problem).value) << "#" << rep;
    int previous = 0;
    for (int k = 0; k < int(trace.augmentations.size()); ++k) {
      const int distance = ResidualDistance(problem, ReplayFlows(trace, n, k, false));
      EXPECT_EQ(int(trace.augmentations[std::size_t(k)].path.size()), distance) << "#" << rep << " path " << k + 1;
      EXPECT_GE(distance, previous) << "#" << rep << ": Edmonds-Karp distances never shrink";
      previous = distance;
    }
    EXPECT_EQ(ResidualDistance(problem, ReplayFlows(trace, n, int(trace.augmentations.size()), false)), -1)
        << "#" << rep << ": no path is left";
  }
}

}  // namespace
}  // namespace nodra::flow

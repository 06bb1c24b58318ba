// Kruskal's method and its steps: the textbook example with a discarded link, and a
// random table against an independent rule (links by cost, ties by first then second
// node, a cycle found by searching the links added so far) and against LEMON's weight.
#include "distance/kruskal_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include "distance/kruskal.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::Network;
using testing::TextGrid;

SolvedDistanceProblem Problem(int n, const TextGrid& grid) {
  return {DistanceModel::SpanningTree,    1, true, testing::Read(n, grid), NodeLabels(n, grid.reader()),
          ReadCostTexts(n, grid.reader())};
}

StepsDocument KruskalSteps(const SolvedDistanceProblem& p) {
  auto problem = std::make_shared<const SolvedDistanceProblem>(p);
  return BuildKruskalSteps(problem, std::make_shared<const DistanceSolution>(
                                        SolveDistance(problem->matrices, problem->model, problem->origin)));
}

std::vector<std::string> Keys(const Step& step) {
  std::vector<std::string> keys;
  for (const StepBlock& b : step.blocks)
    if (b.kind == StepBlock::Kind::KeyLine) keys.push_back(b.text);
  return keys;
}

// Five nodes: 1-2 (1), 2-3 (2), 1-3 (2), 3-4 (3), 2-4 (4), 4-5 (5). Of the two links of
// cost 2, 1-3 comes first (lower first node); then 2-3 closes the cycle 1-2-3, 3-4 and
// 4-5 complete the tree of length 11 and 2-4 is discarded on the way.
TEST(KruskalSteps, TheTextbookExampleDiscardsTheLinkThatClosesACycle) {
  const SolvedDistanceProblem p =
      Problem(5, Network(5, {{1, 2, "1"}, {2, 3, "2"}, {1, 3, "2"}, {3, 4, "3"}, {2, 4, "4"}, {4, 5, "5"}}, true));
  const StepsDocument doc = KruskalSteps(p);
  std::vector<std::string> titles;
  for (int k = 0; k < doc.stepCount(); ++k) titles.push_back(doc.stepTitle(k));
  const std::vector<std::string> nm = StepNodeNames(p.labels, 5);
  const std::string &a = nm[1], &b = nm[2], &c = nm[3], &d = nm[4], &e = nm[5];
  EXPECT_EQ(
      titles,
      (std::vector<std::string>{
          "Inicio", "Paso 1: se agrega " + a + "-" + b + " (1)", "Paso 2: se agrega " + a + "-" + c + " (2)",
          "Paso 3: se descarta " + b + "-" + c + " (2): formaría un ciclo", "Paso 4: se agrega " + c + "-" + d + " (3)",
          "Paso 5: se descarta " + b + "-" + d + " (4): formaría un ciclo", "Paso 6: se agrega " + d + "-" + e + " (5)",
          "Por qué el árbol es mínimo"}));
  const std::vector<std::string> third = Keys(doc.step(3));
  ASSERT_FALSE(third.empty());
  EXPECT_EQ(third.back(), "Partes: {" + a + ", " + b + ", " + c + "}, {" + d + "} y {" + e + "}");
  EXPECT_EQ(Keys(doc.step(doc.stepCount() - 1)).front(), "Longitud del árbol: 11");
}

TEST(KruskalSteps, ADisconnectedNetworkEndsWithItsParts) {
  const SolvedDistanceProblem p = Problem(4, Network(4, {{1, 2, "2"}, {3, 4, "1"}}, true));
  const StepsDocument doc = KruskalSteps(p);
  EXPECT_EQ(doc.stepTitle(doc.stepCount() - 1), "La red no es conexa");
  const std::string parts = Keys(doc.step(doc.stepCount() - 1)).front();
  const std::vector<std::string> nm = StepNodeNames(p.labels, 4);
  EXPECT_EQ(parts, "Partes de la red: {" + nm[1] + ", " + nm[2] + "} y {" + nm[3] + ", " + nm[4] + "}");
}

// The rule, written again: every allowed link i < j by (cost, i, j); a link is added
// when no path of added links joins its ends.
struct Decision {
  int i, j;
  bool added;
  bool operator==(const Decision&) const = default;
};
std::vector<Decision> IndependentKruskal(const DistanceMatrices& m) {
  const int n = m.n;
  std::vector<std::tuple<Extended, int, int>> links;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (m.working(i, j).load() < kRouteLimit) links.emplace_back(m.working(i, j).load(), i, j);
  std::sort(links.begin(), links.end());
  std::vector<std::vector<int>> adjacent(std::size_t(n) + 1);
  std::vector<Decision> decisions;
  int added = 0;
  for (const auto& [cost, i, j] : links) {
    if (added == n - 1) break;
    std::vector<bool> seen(std::size_t(n) + 1, false);
    std::vector<int> stack{i};
    seen[std::size_t(i)] = true;
    while (!stack.empty()) {
      const int v = stack.back();
      stack.pop_back();
      for (int w : adjacent[std::size_t(v)])
        if (!seen[std::size_t(w)]) seen[std::size_t(w)] = true, stack.push_back(w);
    }
    const bool add = !seen[std::size_t(j)];
    if (add) {
      adjacent[std::size_t(i)].push_back(j);
      adjacent[std::size_t(j)].push_back(i);
      ++added;
    }
    decisions.push_back({i, j, add});
  }
  return decisions;
}

TEST(KruskalSteps, RandomNetworksFollowTheRuleAndReachTheLeastWeight) {
  std::mt19937 rng(30);
  for (int rep = 0; rep < 80; ++rep) {
    const int n = 2 + rep % 14;
    testing::RandomNetworkShape shape{n, true, rep % 2 == 1, 0.6 * (rep % 3 == 0), 0.15};
    const TextGrid grid = testing::RandomNetwork(shape, rng);
    const SolvedDistanceProblem p = Problem(n, grid);
    Kruskal method(p.matrices);
    method.run();
    std::vector<Decision> decisions;
    for (const KruskalStep& s : method.steps()) decisions.push_back({s.first, s.second, s.added});
    EXPECT_EQ(decisions, IndependentKruskal(p.matrices)) << "#" << rep;
    const testing::LemonForest forest = testing::LemonSpanningForest(testing::AllowedLinks(n, grid));
    EXPECT_EQ(method.connected(), forest.components == 1) << "#" << rep;
    EXPECT_NEAR(double(method.length()), double(forest.weight), 1e-6) << "#" << rep;
    EXPECT_EQ(int(method.partsAfter(int(method.steps().size())).size()), forest.components) << "#" << rep;
    // The certificate: the tree's length, the same as the window's (Prim's) tree.
    const StepsDocument doc = KruskalSteps(p);
    if (method.connected()) {
      const DistanceSolution prim = SolveDistance(p.matrices, p.model, p.origin);
      EXPECT_NEAR(double(prim.tree.length), double(method.length()), 1e-6) << "#" << rep;
      EXPECT_EQ(doc.stepTitle(doc.stepCount() - 1), "Por qué el árbol es mínimo") << "#" << rep;
    }
  }
}

}  // namespace
}  // namespace nodra::distance

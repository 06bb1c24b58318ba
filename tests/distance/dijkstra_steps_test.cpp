// Dijkstra's labels and their steps: the textbook example with its fixed order, the
// refusal with a negative cost (Floyd's steps follow), and a random table against an
// independent rule (least temporary label, ties by number, labels lowered strictly)
// and LEMON's distances.
#include "distance/dijkstra_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "distance/dijkstra.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::Network;
using testing::TextGrid;

// Builds a solved problem's input from one text grid, read three ways: as numbers for the method,
// as labels for the names, and as the cost texts as typed.
SolvedDistanceProblem Problem(int n, const TextGrid& grid, int origin = 1) {
  return {DistanceModel::ShortestRoute,   origin, false, testing::Read(n, grid), NodeLabels(n, grid.reader()),
          ReadCostTexts(n, grid.reader())};
}

// SolveDistance fills the trace while it solves, so the trace can be handed on only after that
// call. Floyd's part goes along because the document falls back on it when Dijkstra is refused.
StepsDocument DijkstraSteps(const SolvedDistanceProblem& p) {
  auto problem = std::make_shared<const SolvedDistanceProblem>(p);
  DistanceTrace trace;
  auto solution = std::make_shared<const DistanceSolution>(SolveDistance(p.matrices, p.model, p.origin, &trace));
  return BuildDijkstraSteps(problem, solution, std::make_shared<const FloydTrace>(trace.floyd));
}

// 1 → 2 (4), 1 → 3 (1), 3 → 2 (2), 2 → 4 (5), 3 → 4 (8), 4 → 1 (3): from 1, node 3 is
// fixed first (1), then 2 through 3 (3), then 4 through 2 (8).
TEST(DijkstraSteps, TheTextbookExampleFixesTheNodesInOrderOfTheirLabels) {
  const SolvedDistanceProblem p =
      Problem(4, Network(4, {{1, 2, "4"}, {1, 3, "1"}, {3, 2, "2"}, {2, 4, "5"}, {3, 4, "8"}, {4, 1, "3"}}, false));
  const StepsDocument doc = DijkstraSteps(p);
  // Names are indexed by node number, from 1, so nm[3] is node 3.
  const std::vector<std::string> nm = StepNodeNames(p.labels, 4);
  std::vector<std::string> titles;
  for (int k = 0; k < doc.stepCount(); ++k) titles.push_back(doc.stepTitle(k));
  // Six steps for four nodes: the initial labels, one step for each node fixed, and the routes.
  EXPECT_EQ(titles, (std::vector<std::string>{"Etiquetas iniciales", "Paso 1: Se fija " + nm[1] + " con d = 0",
                                              "Paso 2: Se fija " + nm[3] + " con d = 1",
                                              "Paso 3: Se fija " + nm[2] + " con d = 3",
                                              "Paso 4: Se fija " + nm[4] + " con d = 8", "Rutas desde " + nm[1]}));
  // Fixing 3 lowers 2 from 4 to 3 and 4 to 9; the table shows them.
  const Step second = doc.step(2);
  ASSERT_EQ(second.blocks.size(), 2u) << "the title is not said again as a key line";
  // Node 3 has label 1. Through it node 2 gets 1 + 2 = 3, below its 4, and node 4, not reached
  // until now, gets 1 + 8 = 9.
  EXPECT_EQ(second.blocks[0].text,
            "Pasando por " + nm[3] + " bajan las etiquetas de " + nm[2] + " (d = 3) y " + nm[4] + " (d = 9).");
  const StepTable& labels = second.blocks[1].table;
  // Rows go by node number; column 1 holds the label and column 2 says whether it is fixed.
  EXPECT_EQ(labels.rows[3][2].text, "fija");
  EXPECT_EQ(labels.rows[3][1].role, CellRole::Chosen);
  EXPECT_EQ(labels.rows[2][1].text, "3");
  EXPECT_EQ(labels.rows[2][2].text, "temporal");
  const Step last = doc.step(doc.stepCount() - 1);
  // Node 4 ends at 3 + 5 = 8 through node 2, which beats the 9 it had directly from node 3.
  EXPECT_EQ(last.blocks[2].text, "d[" + nm[4] + "] = 8: " + nm[1] + " → " + nm[3] + " → " + nm[2] + " → " + nm[4]);
}

TEST(DijkstraSteps, ANegativeCostIsRefusedAndFloydsStepsFollow) {
  // Every cell a number: a negative cost counts only then (among "x" cells it is forbidden).
  const SolvedDistanceProblem p =
      Problem(3, Network(3, {{1, 2, "4"}, {1, 3, "3"}, {2, 1, "5"}, {2, 3, "-2"}, {3, 1, "6"}, {3, 2, "7"}}, false));
  const StepsDocument doc = DijkstraSteps(p);
  // Without this guard a document that stops at the refusal would be asked below for a step it
  // doesn't have.
  ASSERT_GT(doc.stepCount(), 1);
  EXPECT_EQ(doc.stepTitle(0), "Dijkstra no se aplica");
  const std::vector<std::string> nm = StepNodeNames(p.labels, 3);
  // The refusal names the link at fault and its cost, here the only negative one in the table.
  EXPECT_EQ(doc.step(0).blocks.front().text, "Costo negativo: " + nm[2] + " → " + nm[3] + " (-2)");
  EXPECT_EQ(doc.stepTitle(1), "Tabla inicial");
}

// The rule, written again over the allowed links.
struct Reference {
  // Nodes in the order they were fixed, the origin first; nodes that can't be reached are missing.
  std::vector<int> order;
  std::vector<long double> label;  // -1: not reached
};
// A plain version of the rule that shares only the matrices and the rounding with the code under
// test. Slots run from 1 to n, which leaves 0 free to mean that no node was found.
Reference IndependentDijkstra(const DistanceMatrices& m, int origin) {
  const int n = m.n;
  Reference r{{}, std::vector<long double>(std::size_t(n) + 1, -1)};
  std::vector<bool> fixed(std::size_t(n) + 1, false);
  r.label[std::size_t(origin)] = 0;
  for (;;) {
    // If nodes 2 and 4 both have label 3, node 4 is taken first and node 2 then replaces it, as 3
    // <= 3. Both methods must break ties the same way for their orders to be comparable.
    int best = 0;
    for (int v = n; v >= 1; --v)  // from the highest, so that <= leaves the lowest number
      if (!fixed[std::size_t(v)] && r.label[std::size_t(v)] >= 0 &&
          (best == 0 || r.label[std::size_t(v)] <= r.label[std::size_t(best)]))
        best = v;
    // No temporary label is left, so the nodes still at -1 can't be reached from the origin.
    if (!best) return r;
    fixed[std::size_t(best)] = true;
    r.order.push_back(best);
    for (int w = 1; w <= n; ++w) {
      const long double c = m.working(best, w).load();
      // A cost at or above kRouteLimit stands for a forbidden link.
      if (w == best || fixed[std::size_t(w)] || c >= kRouteLimit) continue;
      // Rounding after each addition, not once at the end, is what lets the labels be compared
      // exactly with the method's.
      const long double d = RoundToReal6(r.label[std::size_t(best)] + c);
      // An equal distance changes nothing, and a sum that reaches the limit isn't taken as a
      // label, even where the node has none yet.
      if (d < kRouteLimit && (r.label[std::size_t(w)] < 0 || d < r.label[std::size_t(w)])) r.label[std::size_t(w)] = d;
    }
  }
}

TEST(DijkstraSteps, RandomNetworksFixInTheRulesOrderAndReachLemonsDistances) {
  // A fixed seed, so that the number a failure prints leads back to the same network.
  std::mt19937 rng(31);
  for (int rep = 0; rep < 80; ++rep) {
    // Sizes run from 2 to 15 nodes, and the origin below always lies between 1 and n: round 30 has
    // 2 + 2 = 4 nodes and origin 1 + 2 = 3.
    const int n = 2 + rep % 14;
    testing::RandomNetworkShape shape{n, rep % 4 == 0, rep % 2 == 1, 0.5 * (rep % 3 == 0), 0.15};
    const TextGrid grid = testing::RandomNetwork(shape, rng);
    const int origin = 1 + rep % n;
    const SolvedDistanceProblem p = Problem(n, grid, origin);
    Dijkstra method(p.matrices, origin);
    // These networks have to be ones Dijkstra accepts; the comparisons after run() would mean
    // nothing otherwise.
    ASSERT_TRUE(method.applies());
    method.run();
    const Reference reference = IndependentDijkstra(p.matrices, origin);
    std::vector<int> order;
    for (const DijkstraStep& s : method.steps()) order.push_back(s.fixed);
    EXPECT_EQ(order, reference.order) << "#" << rep;
    const auto lemon = testing::LemonRouteTotals(testing::AllowedLinks(n, grid), origin);
    const DistanceSolution floyd = SolveDistance(p.matrices, p.model, origin);
    for (int v = 1; v <= n; ++v) {
      // An ASSERT, because LEMON's value is read below without a further test, which is valid only
      // if both agree that the node is reached.
      ASSERT_EQ(method.reached(v), lemon[std::size_t(v)].has_value()) << "#" << rep << " node " << v;
      if (!method.reached(v)) continue;
      // Exact here, as the reference rounds at the same points; LEMON's totals are only required
      // to be near.
      EXPECT_EQ(method.dist(v), reference.label[std::size_t(v)]) << "#" << rep << " node " << v;
      EXPECT_NEAR(double(method.dist(v)), double(*lemon[std::size_t(v)]), 1e-3) << "#" << rep << " node " << v;
      // The certificate: the same distance as the window's route, along the path given.
      for (const Route& r : floyd.routes.routes) {
        if (r.node != v) continue;
        EXPECT_NEAR(double(method.dist(v)), double(r.total), 1e-6) << "#" << rep << " node " << v;
      }
      // The path must give its own distance: its costs are added again from the origin on, with
      // the same rounding at each link, so equality is exact. For the origin the sum stays 0.
      const std::vector<int> path = method.path(v);
      Extended along = 0;
      for (std::size_t s = 1; s < path.size(); ++s)
        along = RoundToReal6(along + p.matrices.working(path[s - 1], path[s]).load());
      EXPECT_EQ(along, method.dist(v)) << "#" << rep << " node " << v;
    }
  }
}

}  // namespace
}  // namespace nodra::distance

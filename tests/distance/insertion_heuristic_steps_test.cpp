// Cheapest and farthest insertion and their steps: a textbook example per rule, and a
// random table against an independent rule (every node and place weighed again, ties
// as stated) with the certificate: never shorter than the optimum.
#include "distance/insertion_heuristic_steps.h"

#include <gtest/gtest.h>

#include <random>

#include "distance/exact_tour.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::TextGrid;

// Reads the matrices, the labels and the cost texts from the same grid, so the titles speak of the
// very costs the methods weigh. The origin is node 1.
SolvedDistanceProblem Problem(int n, const TextGrid& grid) {
  return {DistanceModel::SalesmanTour,    1, true, testing::Read(n, grid), NodeLabels(n, grid.reader()),
          ReadCostTexts(n, grid.reader())};
}

// Nodes count from 1 and the table's rows from 0, hence the - 1: cost[0][3] is the link from 1 to
// 4. Each direction is linked separately and the diagonal is left out.
TextGrid Full(int n, const std::vector<std::vector<int>>& cost) {
  TextGrid grid = TextGrid::Nodes();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j) grid.link(i, j, std::to_string(cost[std::size_t(i - 1)][std::size_t(j - 1)]));
  return grid;
}

// The opening step is title 0, so "Paso k" stands at index k.
std::vector<std::string> Titles(const SolvedDistanceProblem& p, InsertionRule rule) {
  auto problem = std::make_shared<const SolvedDistanceProblem>(p);
  const StepsDocument doc = BuildInsertionHeuristicSteps(
      problem, std::make_shared<const DistanceSolution>(SolveDistance(p.matrices, p.model, p.origin)), rule);
  std::vector<std::string> titles;
  for (int k = 0; k < doc.stepCount(); ++k) titles.push_back(doc.stepTitle(k));
  return titles;
}

// Four nodes on a line at 0, 1, 3 and 6 (costs the distances); every tie goes to the
// earliest place. Cheapest: 1 and 2 (1); 3 adds 4 between 1 and 2 (or 2 and 1); then 4
// adds 6 between 1 and 3 (or 3 and 2). Farthest: 1 and 4 (6); 3 is 3 from the tour,
// 2 only 1: 3 goes between 1 and 4 (+0), then 2 between 1 and 3 (+0).
TEST(InsertionHeuristicSteps, TheTextbookExamplesOfBothRules) {
  // At the first cheapest insertion node 4 would add 6 + 5 - 1 = 10 between 1 and 2, against 3 + 2
  // - 1 = 4 for node 3, so 3 goes in first.
  const SolvedDistanceProblem p = Problem(4, Full(4, {{0, 1, 3, 6}, {1, 0, 2, 5}, {3, 2, 0, 3}, {6, 5, 3, 0}}));
  const std::vector<std::string> nm = StepNodeNames(p.labels, 4);
  const std::vector<std::string> cheapest = Titles(p, InsertionRule::Cheapest);
  // Four nodes give five titles: the opening, n - 2 = 2 insertions (the first pair needs none) and
  // two more after them.
  ASSERT_EQ(cheapest.size(), 5u);
  EXPECT_EQ(cheapest[1], "Paso 1: se inserta " + nm[3] + " entre " + nm[1] + " y " + nm[2] + " (+4)");
  EXPECT_EQ(cheapest[2], "Paso 2: se inserta " + nm[4] + " entre " + nm[1] + " y " + nm[3] + " (+6)");
  const std::vector<std::string> farthest = Titles(p, InsertionRule::Farthest);
  ASSERT_EQ(farthest.size(), 5u);
  EXPECT_EQ(farthest[1], "Paso 1: se inserta " + nm[3] + " entre " + nm[1] + " y " + nm[4] + " (+0)");
  // Between 4 and 1 node 2 would also add 5 + 1 - 6 = 0; the place between 1 and 3 wins because it
  // comes earlier in the tour.
  EXPECT_EQ(farthest[2], "Paso 2: se inserta " + nm[2] + " entre " + nm[1] + " y " + nm[3] + " (+0)");
}

std::vector<int> IndependentInsertion(const DistanceMatrices& m, InsertionRule rule) {
  auto c = [&m](int i, int j) { return m.working(i, j).load(); };
  const int n = m.n;
  // Needs n of at least 2. The strict comparisons below keep the lowest-numbered partner on a tie.
  int partner = 2;
  for (int v = 3; v <= n; ++v)
    if (rule == InsertionRule::Cheapest ? c(1, v) < c(1, partner) : c(1, v) > c(1, partner)) partner = v;
  // Node 1 stands at both ends, so the tour holds size - 1 different nodes, which is what the loop
  // counts up to n.
  std::vector<int> tour{1, partner, 1};
  while (int(tour.size()) - 1 < n) {
    int bestNode = 0, bestPlace = 0;
    Extended bestKey = 0, bestAdded = 0;
    for (int k = 1; k <= n; ++k) {
      if (std::find(tour.begin(), tour.end(), k) != tour.end()) continue;
      // Distance from the tour to k is the least cost from any tour node; the loop stops before
      // the last entry, which is node 1 again.
      Extended distance = c(tour[0], k);
      for (std::size_t t = 1; t + 1 < tour.size(); ++t) distance = std::min(distance, c(tour[t], k));
      for (std::size_t t = 0; t + 1 < tour.size(); ++t) {
        // The difference is rounded to Real6 before it is compared, so ties are decided on rounded
        // values and not on remainders of the longer type.
        const Extended added = RoundToReal6((c(tour[t], k) + c(k, tour[t + 1])) - c(tour[t], tour[t + 1]));
        // Cheapest compares added cost over all nodes and places at once. Farthest picks the node
        // first: a greater distance takes over at k's first place whatever it adds, and k's later
        // places then replace it only by adding less. Equal values change nothing, so the lower
        // node and the earlier place win.
        bool better;
        if (rule == InsertionRule::Cheapest)
          better = bestNode == 0 || added < bestAdded;
        else
          better = bestNode == 0 || distance > bestKey || (k == bestNode && added < bestAdded);
        if (better) bestNode = k, bestPlace = int(t), bestAdded = added, bestKey = distance;
      }
    }
    // Place t lies between tour[t] and tour[t + 1], so the node goes in at t + 1 and both ends
    // stay node 1.
    tour.insert(tour.begin() + bestPlace + 1, bestNode);
  }
  return tour;
}

TEST(InsertionHeuristicSteps, RandomNetworksFollowTheRulesAndAreNeverShorterThanTheOptimum) {
  std::mt19937 rng(33);
  for (int rep = 0; rep < 60; ++rep) {
    const int n = 2 + rep % 10;
    testing::RandomNetworkShape shape{n, rep % 2 == 0, rep % 3 == 1, 0.3 * (rep % 4 == 0), 0.1};
    const SolvedDistanceProblem p = Problem(n, testing::RandomNetwork(shape, rng));
    const ExactTourResult exact = ExactTour(p.matrices);
    for (InsertionRule rule : {InsertionRule::Cheapest, InsertionRule::Farthest}) {
      InsertionHeuristicTour method(p.matrices, rule);
      method.run();
      // The node order is compared whether or not the method ends with a tour, so the rule is also
      // checked where forbidden links spoil the result.
      EXPECT_EQ(method.tourNodes(), IndependentInsertion(p.matrices, rule)) << "#" << rep << " rule " << int(rule);
      const TourResult tour = method.result();
      // Only a real tour has a length to compare; if the heuristic found one, an optimum must
      // exist too. The 1e-6 absorbs rounding between the two sums.
      if (tour.status == TourResult::Status::Tour) {
        ASSERT_TRUE(exact.found) << "#" << rep;
        EXPECT_GE(double(tour.total), exact.length - 1e-6) << "#" << rep;
      }
    }
  }
}

}  // namespace
}  // namespace nodra::distance

// The nearest-neighbour tour and its steps: a textbook example whose tour is not the
// window's, and a random table against an independent rule (on to the cheapest
// unvisited node, ties by number) with the certificate: never shorter than the optimum.
#include "distance/nearest_neighbour_steps.h"

#include <gtest/gtest.h>

#include <random>

#include "distance/exact_tour.h"
#include "distance/nearest_neighbour_tour.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::TextGrid;

// One grid supplies the matrices, the labels and the cost texts, so the expected titles can be
// built from the labels of the same problem. The tour leaves from node 1.
SolvedDistanceProblem Problem(int n, const TextGrid& grid) {
  return {DistanceModel::SalesmanTour,    1, true, testing::Read(n, grid), NodeLabels(n, grid.reader()),
          ReadCostTexts(n, grid.reader())};
}

// Row i - 1 and column j - 1 hold the cost from node i to node j. Both directions are written, so
// a symmetric network needs a symmetric table.
TextGrid Full(int n, const std::vector<std::vector<int>>& cost) {
  TextGrid grid = TextGrid::Nodes();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j) grid.link(i, j, std::to_string(cost[std::size_t(i - 1)][std::size_t(j - 1)]));
  return grid;
}

// Four nodes: from 1 the nearest is 2 (1), from 2 it is 3 (2), then 4 (3 from 3) and
// back to 1 (8): 14, while 1-2-4-3-1 measures 1 + 4 + 3 + 2 = 10.
TEST(NearestNeighbourSteps, TheTextbookExampleGoesOnToTheNearestAndSaysHowFarItIs) {
  // The costly link 1-4 (8) is what the method walks into: it is passed over at every choice and
  // then forced as the way back.
  const SolvedDistanceProblem p = Problem(4, Full(4, {{0, 1, 2, 8}, {1, 0, 2, 4}, {2, 2, 0, 3}, {8, 4, 3, 0}}));
  auto problem = std::make_shared<const SolvedDistanceProblem>(p);
  const StepsDocument doc = BuildNearestNeighbourSteps(
      problem, std::make_shared<const DistanceSolution>(SolveDistance(p.matrices, p.model, p.origin)));
  const std::vector<std::string> nm = StepNodeNames(p.labels, 4);
  std::vector<std::string> titles;
  for (int k = 0; k < doc.stepCount(); ++k) titles.push_back(doc.stepTitle(k));
  // Four nodes take three steps, since the return to 1 is not a step but part of the final tour.
  EXPECT_EQ(titles, (std::vector<std::string>{"Inicio", "Paso 1: de " + nm[1] + " a " + nm[2] + " (1)",
                                              "Paso 2: de " + nm[2] + " a " + nm[3] + " (2)",
                                              "Paso 3: de " + nm[3] + " a " + nm[4] + " (3)", "Recorrido final",
                                              "Qué tan bueno es el recorrido"}));
  const Step final = doc.step(4);
  EXPECT_EQ(final.blocks[1].text, "Longitud: 14");
  // The two lines are looked for in all blocks of the last step, so their position there does not
  // matter. The percentage is (14 - 10) / 10 = 40 %.
  bool optimum = false, above = false;
  for (const StepBlock& b : doc.step(5).blocks) {
    optimum |= b.text == "Óptimo exacto: 10";
    above |= b.text == "La solución está un 40 % por encima del óptimo.";
  }
  EXPECT_TRUE(optimum);
  EXPECT_TRUE(above);
}

// The rule written again without the class under test, as a closed tour that starts and ends at
// node 1.
std::vector<int> IndependentNearestNeighbour(const DistanceMatrices& m) {
  std::vector<int> tour{1};
  std::vector<bool> seen(std::size_t(m.n) + 1, false);
  seen[1] = true;
  for (int step = 1; step < m.n; ++step) {
    // 0 means no candidate yet, so the first unvisited node is taken whatever it costs, even over
    // a forbidden link. Some node is therefore found at each of the n - 1 steps and the order is
    // complete.
    int best = 0;
    long double bestCost = 0;
    for (int v = 1; v <= m.n; ++v) {
      const long double c = m.working(tour.back(), v).load();
      // The strict comparison leaves the lower number in place on a tie. The current node is
      // already seen, so its own diagonal entry cannot win.
      if (!seen[std::size_t(v)] && (best == 0 || c < bestCost)) best = v, bestCost = c;
    }
    seen[std::size_t(best)] = true;
    tour.push_back(best);
  }
  tour.push_back(1);
  return tour;
}

TEST(NearestNeighbourSteps, RandomNetworksFollowTheRuleAndAreNeverShorterThanTheOptimum) {
  std::mt19937 rng(32);
  for (int rep = 0; rep < 60; ++rep) {
    const int n = 2 + rep % 10;
    // Multiplying by the condition gives 0.3 in every fourth network and 0 in the others.
    testing::RandomNetworkShape shape{n, rep % 2 == 0, rep % 3 == 1, 0.3 * (rep % 4 == 0), 0.1};
    const SolvedDistanceProblem p = Problem(n, testing::RandomNetwork(shape, rng));
    NearestNeighbourTour method(p.matrices);
    method.run();
    // The order is checked for every network, even one where the method ends without a tour.
    EXPECT_EQ(method.tourNodes(), IndependentNearestNeighbour(p.matrices)) << "#" << rep;
    const TourResult tour = method.result();
    const ExactTourResult exact = ExactTour(p.matrices);
    // Lengths are compared only when there is a tour; its existence proves that the exact search
    // must find one too. The 1e-6 allows for rounding in the conversion to double.
    if (tour.status == TourResult::Status::Tour) {
      ASSERT_TRUE(exact.found) << "#" << rep;
      EXPECT_GE(double(tour.total), exact.length - 1e-6) << "#" << rep;
    }
  }
}

}  // namespace
}  // namespace nodra::distance

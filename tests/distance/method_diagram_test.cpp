// The diagram of each step of the distance methods other than the window's: it draws
// what the step has built (Dijkstra's fixed nodes, Kruskal's links, a heuristic's or
// 2-opt's tour so far) with the link of the step highlighted, checked against the
// methods' own records over every step of random networks.
#include "distance/method_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "distance/dijkstra.h"
#include "distance/insertion_heuristic_tour.h"
#include "distance/kruskal.h"
#include "distance/nearest_neighbour_tour.h"
#include "distance/two_opt_tour.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::Network;
using testing::TextGrid;
using Lines = std::vector<std::string>;

// The model and the symmetry are parameters here because the tests below draw trees, routes and
// tours, with directed and undirected links.
SolvedDistanceProblem Problem(int n, const TextGrid& grid, DistanceModel model, bool symmetric) {
  return {model, 1, symmetric, testing::Read(n, grid), NodeLabels(n, grid.reader()), ReadCostTexts(n, grid.reader())};
}

// Solves the problem afresh on each call to obtain the solution and the trace that the diagram
// needs. Step 0 is the opening, k the state after step k, and -1 the finished result.
NetworkDiagram Diagram(const SolvedDistanceProblem& p, const std::string& method, int step) {
  DistanceTrace trace;
  const DistanceSolution solution = SolveDistance(p.matrices, p.model, p.origin, &trace);
  return DistanceMethodDiagram(p, solution, trace, method, step);
}

// The arcs of a role as node pairs (from < to for an undirected edge).
std::set<std::pair<int, int>> Pairs(const NetworkDiagram& d, ArcRole role) {
  // Diagram arcs index nodes from 0 while the methods number them from 1, hence the + 1.
  // Undirected edges are put lower node first, so an edge stored as 2 to 0 and one stored as 0 to
  // 2 both give {1, 3}.
  std::set<std::pair<int, int>> pairs;
  for (const DiagramArc& a : d.arcs)
    if (a.role == role)
      pairs.insert(a.directed ? std::pair{a.from + 1, a.to + 1}
                              : std::pair{std::min(a.from, a.to) + 1, std::max(a.from, a.to) + 1});
  return pairs;
}

// What is built so far is the earlier links (Solution) plus the link of the step (OnPath). Cut
// arcs stay out, so a discarded link does not count as drawn.
std::set<std::pair<int, int>> Drawn(const NetworkDiagram& d) {
  std::set<std::pair<int, int>> all = Pairs(d, ArcRole::Solution);
  for (auto p : Pairs(d, ArcRole::OnPath)) all.insert(p);
  return all;
}

// Works for an open path as well as a closed tour: the closing link appears only if the list
// returns to its first node. Direction is dropped to match the undirected pairs above, and a
// repeated node adds no link, so 1-2-1 gives just {1, 2}.
std::set<std::pair<int, int>> TourLinks(const std::vector<int>& tour) {
  std::set<std::pair<int, int>> links;
  for (std::size_t t = 1; t < tour.size(); ++t)
    if (tour[t - 1] != tour[t]) links.insert({std::min(tour[t - 1], tour[t]), std::max(tour[t - 1], tour[t])});
  return links;
}

// Kruskal's example: 1-2 (1), 1-3 (2), then 2-3 (2) discarded, 3-4 (3), 2-4 (4)
// discarded, 4-5 (5).
TEST(MethodDiagram, KruskalDrawsTheLinksSoFarAndMarksTheOneDiscarded) {
  const SolvedDistanceProblem p =
      Problem(5, Network(5, {{1, 2, "1"}, {2, 3, "2"}, {1, 3, "2"}, {3, 4, "3"}, {2, 4, "4"}, {4, 5, "5"}}, true),
              DistanceModel::SpanningTree, true);
  EXPECT_TRUE(Drawn(Diagram(p, "kruskal", 0)).empty());
  // The link just added is highlighted, and the one from step 1 has moved to the plain solution
  // role.
  const NetworkDiagram second = Diagram(p, "kruskal", 2);
  EXPECT_EQ(Pairs(second, ArcRole::OnPath), (std::set<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(Pairs(second, ArcRole::Solution), (std::set<std::pair<int, int>>{{1, 2}}));
  // Discarding 2-3 is a step of its own: the link is marked as cut while the tree keeps the two
  // links it had.
  const NetworkDiagram third = Diagram(p, "kruskal", 3);
  EXPECT_EQ(Pairs(third, ArcRole::Cut), (std::set<std::pair<int, int>>{{2, 3}}));
  EXPECT_EQ(Drawn(third), (std::set<std::pair<int, int>>{{1, 2}, {1, 3}}));
  // The whole tree measures 1 + 2 + 3 + 5 = 11; neither discarded link is part of it.
  const NetworkDiagram whole = Diagram(p, "kruskal", -1);
  EXPECT_EQ(whole.title, "Longitud del árbol: 11");
  EXPECT_EQ(Drawn(whole), (std::set<std::pair<int, int>>{{1, 2}, {1, 3}, {3, 4}, {4, 5}}));
}

// A -> B 2, A -> C 10, B -> C 3: A, then B (2), then C (5, through B).
TEST(MethodDiagram, DijkstraDrawsTheFixedNodesAndTheLinkOfTheNodeFixed) {
  const SolvedDistanceProblem p =
      Problem(3, Network(3, {{1, 2, "2"}, {1, 3, "10"}, {2, 3, "3"}}, false), DistanceModel::ShortestRoute, false);
  // Fixing the origin is step 1, so step 2 fixes B. C has already dropped from 10 to 2 + 3 = 5
  // through B, but stays temporary until step 3.
  const NetworkDiagram second = Diagram(p, "dijkstra", 2);
  EXPECT_EQ(Pairs(second, ArcRole::OnPath), (std::set<std::pair<int, int>>{{1, 2}}));
  Lines texts;
  for (const DiagramNode& n : second.nodes) texts.push_back(n.text);
  EXPECT_EQ(texts, (Lines{"d = 0", "d = 2", "d = 5 (temporal)"}));
  const NetworkDiagram third = Diagram(p, "dijkstra", 3);
  // C's link comes from B and not from A, because 5 through B beats the direct 10. The link to B
  // is no longer the step's own and becomes part of the solution.
  EXPECT_EQ(Pairs(third, ArcRole::OnPath), (std::set<std::pair<int, int>>{{2, 3}}));
  EXPECT_EQ(Pairs(third, ArcRole::Solution), (std::set<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(third.nodes[2].role, NodeRole::InTree);
}

// Over random symmetric networks, every step of every tour method draws exactly the
// tour (or path) of the method's record after that step, and Kruskal's the links
// added so far.
TEST(MethodDiagram, EveryStepDrawsTheMethodsRecordAfterIt) {
  // The fixed seed keeps the networks the same from run to run on a given library; sizes go from 3
  // to 8 nodes.
  std::mt19937 rng(30);
  for (int t = 0; t < 40; ++t) {
    testing::RandomNetworkShape shape;
    shape.n = 3 + t % 6;
    shape.symmetric = true;
    const TextGrid grid = testing::RandomNetwork(shape, rng);
    const std::string name = "network " + std::to_string(t);
    const SolvedDistanceProblem tour = Problem(shape.n, grid, DistanceModel::SalesmanTour, true);
    NearestNeighbourTour nearest(tour.matrices);
    nearest.run();
    for (std::size_t k = 1; k < nearest.path().size(); ++k) {
      // After k steps the path holds k + 1 nodes, its start included; the iterator's + 1 is there
      // because the end of a range is exclusive.
      const std::vector<int> sofar(nearest.path().begin(), nearest.path().begin() + std::ptrdiff_t(k) + 1);
      const NetworkDiagram d = Diagram(tour, "vecino-mas-cercano", int(k));
      EXPECT_EQ(Drawn(d), TourLinks(sofar)) << name << " step " << k;
      EXPECT_EQ(Pairs(d, ArcRole::OnPath), TourLinks({sofar[k - 1], sofar[k]})) << name << " step " << k;
    }
    for (InsertionRule rule : {InsertionRule::Cheapest, InsertionRule::Farthest}) {
      InsertionHeuristicTour method(tour.matrices, rule);
      method.run();
      const std::string word = rule == InsertionRule::Cheapest ? "insercion-mas-barata" : "insercion-mas-lejana";
      const int count = int(method.steps().size());
      for (int k = 1; k <= count; ++k) {
        // Each record keeps the tour before its insertion, so the tour after step k is the
        // tourBefore of the next record, at index k counting from 0. The last step has no next
        // record and is compared with the final tour.
        const std::vector<int>& now = k < count ? method.steps()[std::size_t(k)].tourBefore : method.tourNodes();
        const NetworkDiagram d = Diagram(tour, word, k);
        EXPECT_EQ(Drawn(d), TourLinks(now)) << name << " " << word << " step " << k;
        // An inserted node is joined to its two neighbours, which are different nodes even in the
        // first tour of two, so exactly two links are highlighted.
        EXPECT_EQ(Pairs(d, ArcRole::OnPath).size(), 2u) << name << " " << word << " step " << k;
      }
    }
    DistanceTrace trace;
    const DistanceSolution solution = SolveDistance(tour.matrices, tour.model, 1, &trace);
    // 2-opt starts from the tour of this solution, so the diagram must be given the same solution
    // and trace; they are solved once here instead of through Diagram at every exchange.
    TwoOptTour twoOpt(tour.matrices, solution.tour.tourNodes);
    twoOpt.run();
    for (std::size_t k = 1; k <= twoOpt.exchanges().size(); ++k) {
      const TwoOptExchange& e = twoOpt.exchanges()[k - 1];
      const NetworkDiagram d = DistanceMethodDiagram(tour, solution, trace, "2-opt", int(k));
      EXPECT_EQ(Drawn(d), TourLinks(e.tourAfter)) << name << " exchange " << k;
      // An exchange brings in the links x-z and y-w, and just those two must be highlighted; the
      // rest of tourAfter is drawn as plain solution.
      std::set<std::pair<int, int>> fresh = TourLinks({e.x, e.z});
      fresh.merge(TourLinks({e.y, e.w}));
      EXPECT_EQ(Pairs(d, ArcRole::OnPath), fresh) << name << " exchange " << k;
    }
    const SolvedDistanceProblem tree = Problem(shape.n, grid, DistanceModel::SpanningTree, true);
    Kruskal kruskal(tree.matrices);
    kruskal.run();
    // Grows across the steps and is never reset: after a discarded link it stays as it was, so
    // that step must draw the same links as the one before. The pairs go in as recorded, which
    // relies on first being the lower node.
    std::set<std::pair<int, int>> added;
    for (std::size_t k = 1; k <= kruskal.steps().size(); ++k) {
      const KruskalStep& s = kruskal.steps()[k - 1];
      if (s.added) added.insert({s.first, s.second});
      EXPECT_EQ(Drawn(Diagram(tree, "kruskal", int(k))), added) << name << " link " << k;
    }
  }
}

}  // namespace
}  // namespace nodra::distance

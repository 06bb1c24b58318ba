// The three models on thousands of random networks, checked against LEMON and
// against the links the grid holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <numeric>

#include "distance/distance_report.h"
#include "distance_instances.h"
#include "support/tolerance.h"

namespace nodra::distance {
namespace {

using namespace testing;
using Shape = RandomNetworkShape;

constexpr int kInstances = 3000;

// Turns a printed label back into its node number by looking it up among the default labels of
// nodes 1 to kMaxNodes. Nodes count from 1, so 0 is free to mean "no such label", and callers test
// the result as a condition. The map is built once, on the first call.
int NodeOf(const std::string& label) {
  static const std::map<std::string, int> nodes = [] {
    std::map<std::string, int> m;
    for (int k = 1; k <= kMaxNodes; ++k) m[NodeLabel(k)] = k;
    return m;
  }();
  auto it = nodes.find(label);
  return it == nodes.end() ? 0 : it->second;
}

std::vector<std::string> Split(const std::string& text, char sep) {
  // Starting with one empty part means text without a separator comes back whole as one part, and
  // empty text as one empty part. "A--B" split at '-' gives "A", "" and "B", so a doubled
  // separator shows up as a label NodeOf does not know.
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == sep)
      parts.emplace_back();
    else
      parts.back() += ch;
  }
  return parts;
}

// Exact on integer costs; within the tolerance policy when decimals are rounded
// to Real6 at every stored step.
void ExpectTotal(long double actual, long double expected, bool decimals, const std::string& where) {
  if (decimals)
    EXPECT_TRUE(Tolerance{}.equal(actual, expected)) << where << ": " << double(actual) << " vs " << double(expected);
  else
    EXPECT_EQ(actual, expected) << where;
}

// The shape travels with the grid because it decides how the checks behave: whether totals must
// match exactly, and whether the spanning tree is checked at all.
struct Instance {
  Shape shape;
  TextGrid grid = TextGrid::Nodes();
  std::string name;
};

// The instance depends on the order of the draws from rng as well as on the seed. A draw added,
// removed or moved here changes this instance and the ones after it.
Instance Draw(std::mt19937& rng, int index) {
  Shape shape;
  shape.n = std::uniform_int_distribution<int>(2, kMaxNodes)(rng);
  shape.symmetric = rng() % 2 == 0;
  shape.decimals = rng() % 2 == 0;
  const double shares[] = {0.0, 0.05, 0.3, 0.7, 0.95};
  shape.forbiddenShare = shares[rng() % 5];
  // Links of cost 0 give equal totals by different nodes, which rounded sums can
  // tell apart.
  if (rng() % 4 == 0) shape.zeroShare = 0.2;
  if (!shape.decimals && rng() % 4 == 0) {
    // As from a problem file; negatives count only when every cell parses.
    shape.negatives = rng() % 2 ? Shape::Negatives::Potentials : Shape::Negatives::Wild;
    // One forbidden cell is enough for the negatives not to count, so half of these draws set the
    // share to 0. The other half keeps the share picked above, which may be 0 as well.
    if (rng() % 2) shape.forbiddenShare = 0;
  }
  Instance inst{shape, RandomNetwork(shape, rng), ""};
  inst.name = "instance " + std::to_string(index) + " n=" + std::to_string(shape.n) +
              (shape.symmetric ? " symmetric" : " directed") + (shape.decimals ? " decimal" : " integer") +
              " forbidden=" + std::to_string(shape.forbiddenShare) + " zero=" + std::to_string(shape.zeroShare) +
              " negatives=" + std::to_string(int(shape.negatives));
  return inst;
}

// How often each outcome came up, so that the generator keeps covering them all.
struct Outcomes {
  int negativeCycles = 0, negativeLinkRoutes = 0, unreachable = 0;
  int trees = 0, disconnectedTrees = 0, tours = 0, apologies = 0;
};

void CheckRoutes(const Instance& inst, const DistanceMatrices& m, const AllowedLinks& links, int origin,
                 Outcomes& seen) {
  const int n = inst.shape.n;
  ShortestRoutesResult routes = ShortestRoutes(m, origin);
  // LEMON is asked about the whole network, without an origin. A negative cycle that this origin
  // cannot reach must therefore still give the NegativeCycle status and no routes.
  if (LemonHasNegativeCycle(links)) {
    ++seen.negativeCycles;
    EXPECT_EQ(routes.status, ShortestRoutesResult::Status::NegativeCycle) << inst.name;
    EXPECT_TRUE(routes.routes.empty()) << inst.name;
    return;
  }
  ASSERT_EQ(routes.status, ShortestRoutesResult::Status::Optimal) << inst.name;
  const ResultMemo memo = RoutesReport(routes, NodeLabels(n, inst.grid.reader()));
  std::vector<std::optional<long double>> lemon = LemonRouteTotals(links, origin);
  seen.negativeLinkRoutes += LemonNetwork(links).negative;
  for (int j = 1; j <= n; ++j) seen.unreachable += !lemon[std::size_t(j)];

  int line = 3;
  for (int j = 1; j <= n; ++j) {
    if (j == origin || !lemon[std::size_t(j)]) continue;
    const std::string where = inst.name + " origin " + std::to_string(origin) + " to " + std::to_string(j);
    const std::string& text = memo.line(line++);
    const std::string separator = ";  Costo total: ";
    std::size_t cut = text.find(separator);
    ASSERT_NE(cut, std::string::npos) << where << ": " << text;
    NumberParse total = ParseNumber(text.substr(cut + separator.size()));
    ASSERT_TRUE(total.ok) << where << ": " << text;
    ExpectTotal(total.value, *lemon[std::size_t(j)], inst.shape.decimals, where);

    std::vector<std::string> labels = Split(text.substr(0, cut), '-');
    ASSERT_GE(labels.size(), 2u) << where;
    EXPECT_EQ(NodeOf(labels.front()), origin) << where;
    EXPECT_EQ(NodeOf(labels.back()), j) << where;
    // Adding up the grid's own links along the printed route catches a correct total printed
    // beside a wrong route, which the comparison with LEMON alone would let through.
    long double walked = 0;
    // Inside this loop the name hides the Outcomes parameter; here it marks the nodes this route
    // has already left.
    std::vector<bool> seen(std::size_t(n) + 1, false);
    for (std::size_t s = 0; s + 1 < labels.size(); ++s) {
      int a = NodeOf(labels[s]), b = NodeOf(labels[s + 1]);
      ASSERT_TRUE(a && b) << where << ": " << text;
      EXPECT_FALSE(seen[std::size_t(a)]) << where << ": a node twice in " << text;
      seen[std::size_t(a)] = true;
      ASSERT_TRUE(links.at(a, b)) << where << ": no link " << labels[s] << "-" << labels[s + 1];
      walked += *links.at(a, b);
    }
    ExpectTotal(walked, total.value, inst.shape.decimals, where + " walked");
  }
  for (; line < ResultMemo::kLineCount; ++line) EXPECT_EQ(memo.line(line), "") << inst.name << " line " << line;
}

void CheckTree(const Instance& inst, const DistanceMatrices& m, const AllowedLinks& links, Outcomes& seen) {
  const int n = inst.shape.n;
  const SpanningTreeResult tree = SpanningTree(m);
  const ResultMemo memo = TreeReport(tree, NodeLabels(n, inst.grid.reader()));
  LemonForest forest = LemonSpanningForest(links);

  // The links form a spanning tree: n - 1 of them, no cycle.
  std::vector<int> parent(std::size_t(n) + 1);
  std::iota(parent.begin(), parent.end(), 0);
  // Climbs to the node that is its own parent. Two nodes lie in the same part of the tree built so
  // far exactly when their roots are equal.
  auto root = [&](int v) {
    while (parent[std::size_t(v)] != v) v = parent[std::size_t(v)];
    return v;
  };
  int marked = 0;
  for (int line = 2; line <= n; ++line) {
    std::string text = memo.line(line);
    const bool forbidden = text.rfind("** ", 0) == 0;
    marked += forbidden;
    std::vector<std::string> ends = Split(forbidden ? text.substr(3) : text, '-');
    ASSERT_EQ(ends.size(), 2u) << inst.name << ": " << text;
    int a = NodeOf(ends[0]), b = NodeOf(ends[1]);
    ASSERT_TRUE(a && b) << inst.name << ": " << text;
    EXPECT_EQ(forbidden, !links.at(a, b).has_value()) << inst.name << ": " << text;
    ASSERT_NE(root(a), root(b)) << inst.name << ": cycle at " << text;
    parent[std::size_t(root(a))] = root(b);
  }
  EXPECT_EQ(memo.line(n + 1), "") << inst.name;
  // If the allowed links leave c parts, joining them takes at least c - 1 forbidden links. Three
  // parts need two marked lines; a third mark would mean an allowed link was passed over.
  EXPECT_EQ(marked, forest.components - 1) << inst.name;
  ExpectTotal(tree.length, forest.weight, inst.shape.decimals, inst.name + " tree length");
  if (forest.components == 1) {
    ++seen.trees;
    EXPECT_EQ(tree.status, SpanningTreeResult::Status::Tree) << inst.name;
    EXPECT_EQ(memo.line(0), "Longitud del árbol: " + FormatNumber(tree.length)) << inst.name;
  } else {
    ++seen.disconnectedTrees;
    EXPECT_EQ(tree.status, SpanningTreeResult::Status::Disconnected) << inst.name;
    EXPECT_EQ(memo.line(0), kTreeDisconnectedLine) << inst.name;
  }
}

void CheckTour(const Instance& inst, const DistanceMatrices& m, const AllowedLinks& links, Outcomes& seen) {
  const int n = inst.shape.n;
  const TourResult result = SalesmanTour(m);
  const ResultMemo memo = TourReport(result, NodeLabels(n, inst.grid.reader()));
  std::vector<int> tour;
  std::vector<bool> forbidden;
  // These are n + 1 lines, from the start at node 1 to the return to it. The mark on entry t
  // belongs to the link from entry t - 1 to entry t.
  for (int line = 2; line <= n + 2; ++line) {
    std::string text = memo.line(line);
    const bool mark = text.rfind("** ", 0) == 0;
    tour.push_back(NodeOf(mark ? text.substr(3) : text));
    forbidden.push_back(mark);
  }
  ASSERT_EQ(tour.front(), 1) << inst.name;
  ASSERT_EQ(tour.back(), 1) << inst.name;
  std::vector<int> visits(std::size_t(n) + 1, 0);
  // Counting from entry 1 leaves out the opening node, so node 1 is counted once, by its return,
  // like the others.
  for (std::size_t t = 1; t < tour.size(); ++t) ++visits[std::size_t(tour[t])];
  for (int k = 1; k <= n; ++k) EXPECT_EQ(visits[std::size_t(k)], 1) << inst.name << " node " << k;

  bool usesForbidden = false;
  Extended total = 0;
  for (std::size_t t = 1; t < tour.size(); ++t) {
    const auto& link = links.at(tour[t - 1], tour[t]);
    EXPECT_EQ(forbidden[t], !link.has_value()) << inst.name << " tour step " << t;
    usesForbidden |= !link;
    // The sum is rounded after each link, in tour order, because the expected cost is later
    // compared as text. Rounding only once at the end could print a different last digit.
    if (link) total = RoundToReal6(total + *link);
  }
  if (usesForbidden) {
    ++seen.apologies;
    EXPECT_EQ(result.status, TourResult::Status::NoSatisfactoryTour) << inst.name;
    EXPECT_EQ(memo.line(1), kTourApologyLine) << inst.name;
    EXPECT_EQ(memo.line(n + 4).find("Costo="), std::string::npos) << inst.name;
  } else {
    ++seen.tours;
    EXPECT_EQ(result.status, TourResult::Status::Tour) << inst.name;
    EXPECT_EQ(memo.line(n + 4), "Costo= " + FormatNumber(total)) << inst.name;
  }
}

TEST(DistanceOracle, RandomNetworksAgreeWithLemonAndWithTheirLinks) {
  std::mt19937 rng(20240607);
  Outcomes seen;
  for (int index = 0; index < kInstances; ++index) {
    Instance inst = Draw(rng, index);
    DistanceMatrices m = Read(inst.shape.n, inst.grid);
    AllowedLinks links(inst.shape.n, inst.grid);
    CheckRoutes(inst, m, links, std::uniform_int_distribution<int>(1, inst.shape.n)(rng), seen);
    // The tree has undirected links, so it is checked only where a link costs the same both ways.
    if (inst.shape.symmetric) CheckTree(inst, m, links, seen);
    CheckTour(inst, m, links, seen);
    if (::testing::Test::HasFailure()) break;  // one instance's failures are enough to read
  }
  // A kind of outcome that hardly comes up would leave its branch of the checks untested. After an
  // early break these counts may fall short too, so the instance's own failure is the one to read
  // first.
  for (int count : {seen.negativeCycles, seen.negativeLinkRoutes, seen.unreachable, seen.trees, seen.disconnectedTrees,
                    seen.tours, seen.apologies})
    EXPECT_GT(count, 20);
  std::printf(
      "negative cycles %d, routes with negative links %d, unreachable nodes %d, trees %d, "
      "disconnected %d, tours %d, apologies %d\n",
      seen.negativeCycles, seen.negativeLinkRoutes, seen.unreachable, seen.trees, seen.disconnectedTrees, seen.tours,
      seen.apologies);
}

// Keystrokes of random texts into random cells keep the grid's rules in both modes.
TEST(DistanceOracle, TypingKeepsTheCellRules) {
  std::mt19937 rng(7);
  const std::vector<std::string> alphabet{"1", "2", "0", ".", "-", "x", "X", "e", " ", "a", "5"};
  for (bool symmetric : {true, false}) {
    TextGrid grid = TextGrid::Nodes();
    for (int keystrokes = 0; keystrokes < 20000; ++keystrokes) {
      // Columns and rows run from 0 to 7, so typing also reaches the labels in row 0 and column 0,
      // and the corner cell, which must end up empty.
      int col = int(rng() % 8), row = int(rng() % 8);
      std::string text = grid.cell(col, row);
      if (rng() % 4 == 0 || text.size() > 6) text.clear();
      text += alphabet[rng() % alphabet.size()];
      grid.set(col, row, text);  // the grid holds the new text when the event runs
      grid.apply(CostCellEdit(col, row, text, symmetric).writes);
    }
    EXPECT_EQ(grid.cell(0, 0), "");
    // The check goes one row and column past the cells typed into, so writes that spill over would
    // be seen there too.
    for (int r = 0; r <= 8; ++r)
      for (int c = 0; c <= 8; ++c) {
        const std::string& t = grid.cell(c, r);
        if (r == 0 || c == 0) {
          EXPECT_EQ(t, grid.cell(r, c)) << "labels mirrored at " << c << "," << r;
          continue;
        }
        if (symmetric) {
          EXPECT_EQ(t, grid.cell(r, c)) << c << "," << r;
        }
        if (c == r) {
          // A node's cost to itself can be only "0", "x" or empty, whatever was typed there. Off
          // the diagonal, a cell may also hold a number that is not negative once rounded.
          EXPECT_TRUE(t == "0" || t == "x" || t.empty()) << "diagonal " << c << ": " << t;
        } else {
          NumberParse p = ParseNumber(t);
          EXPECT_TRUE(t == "x" || t.empty() || (p.ok && RoundToReal6(p.value) >= 0)) << c << "," << r << ": " << t;
        }
      }
  }
}

}  // namespace
}  // namespace nodra::distance

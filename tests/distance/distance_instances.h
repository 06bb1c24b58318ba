#pragma once
// Distance grids for tests and the benchmark: a grid of texts as a new window holds
// it, networks written link by link, random networks, and the independent answers
// of LEMON (Dijkstra, Bellman-Ford, Kruskal) on the same links.
#include <lemon/bellman_ford.h>
#include <lemon/dijkstra.h>
#include <lemon/kruskal.h>
#include <lemon/list_graph.h>
#include <lemon/maps.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "distance/cost_cell_rules.h"
#include "distance/distance_input.h"
#include "support/text_grid.h"
#include "workspace/numbers.h"
#include "workspace/windows/problem_grid.h"

namespace nodra::distance::testing {

using nodra::testing::TextGrid;

struct Link {
  int from = 0;
  int to = 0;
  std::string cost;
};

// n nodes, "x" in every cell off the diagonal but the given links; `bothWays`
// writes each link into both of its cells.
inline TextGrid Network(int n, const std::vector<Link>& links, bool bothWays) {
  TextGrid grid = TextGrid::Nodes();
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j) grid.link(i, j, "x");
  for (const Link& l : links) {
    grid.link(l.from, l.to, l.cost);
    if (bothWays) grid.link(l.to, l.from, l.cost);
  }
  return grid;
}

inline DistanceMatrices Read(int n, const TextGrid& grid) {
  MatrixRead read = ReadDistanceMatrix(n, grid.reader());
  if (read.status != MatrixRead::Status::Read) throw std::logic_error(read.message);
  return read.matrices;
}

// A random network as a student (or a problem file, for negative costs) could
// type it.
struct RandomNetworkShape {
  int n = 2;
  bool symmetric = true;
  bool decimals = false;
  double forbiddenShare = 0.0;  // share of off-diagonal cells holding "x" (or nothing)
  double zeroShare = 0.0;       // share of the other cells holding a cost of 0
  enum class Negatives {
    None,
    Potentials,  // costs shifted by node potentials: negative links, no negative cycle
    Wild,        // costs from -60 up: negative cycles likely
  };
  Negatives negatives = Negatives::None;
  bool tenths = false;  // with decimals: one decimal instead of two
};

inline std::string CostText(long long hundredths, bool decimals) {
  if (!decimals) return std::to_string(hundredths / 100);
  std::string sign = hundredths < 0 ? "-" : "";
  long long a = hundredths < 0 ? -hundredths : hundredths;
  std::string frac = std::to_string(a % 100);
  if (frac.size() < 2) frac = "0" + frac;
  return sign + std::to_string(a / 100) + "." + frac;
}

inline TextGrid RandomNetwork(const RandomNetworkShape& shape, std::mt19937& rng) {
  TextGrid grid = TextGrid::Nodes();
  const int n = shape.n;
  std::uniform_int_distribution<long long> cost(0, 99999);  // hundredths: 0 .. 999.99
  std::uniform_real_distribution<double> share(0.0, 1.0);
  std::uniform_int_distribution<long long> potential(0, 30000);
  const bool potentials = shape.negatives == RandomNetworkShape::Negatives::Potentials && !shape.symmetric;
  std::vector<long long> p(std::size_t(n) + 1, 0);
  if (potentials)
    for (auto& v : p) v = potential(rng);
  for (int i = 1; i <= n; ++i) {
    for (int j = shape.symmetric ? i + 1 : 1; j <= n; ++j) {
      if (i == j) continue;
      std::string text;
      if (share(rng) < shape.forbiddenShare) {
        text = share(rng) < 0.5 ? "x" : "";
      } else {
        long long c = cost(rng);
        if (!shape.decimals) c -= c % 100;
        if (shape.tenths) c -= c % 10;
        if (shape.zeroShare > 0 && share(rng) < shape.zeroShare) c = 0;
        // Reduced costs c + p(i) - p(j) keep every cycle's cost, so none is negative.
        if (potentials) c += p[std::size_t(i)] - p[std::size_t(j)];
        if (shape.negatives == RandomNetworkShape::Negatives::Wild) c -= 6000;
        text = CostText(c, shape.decimals);
      }
      grid.link(i, j, text);
      if (shape.symmetric) grid.link(j, i, text);
    }
  }
  return grid;
}

// The links the models may use: cells that parse, negative ones only when no cell
// of the block failed (they are forbidden otherwise).
struct AllowedLinks {
  int n = 0;
  std::vector<std::vector<std::optional<long double>>> cost;  // [i][j], 1-based

  AllowedLinks(int nodes, const TextGrid& grid) : n(nodes), cost(std::size_t(nodes) + 1) {
    bool failed = false;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) failed |= !ParseNumber(grid.cell(j, i)).ok;
    for (int i = 1; i <= n; ++i) {
      cost[std::size_t(i)].resize(std::size_t(n) + 1);
      for (int j = 1; j <= n; ++j) {
        NumberParse p = ParseNumber(grid.cell(j, i));
        if (i == j || !p.ok) continue;
        long double v = RoundToReal6(p.value);
        if (v < 0 && failed) continue;
        cost[std::size_t(i)][std::size_t(j)] = v;
      }
    }
  }
  const std::optional<long double>& at(int i, int j) const { return cost[std::size_t(i)][std::size_t(j)]; }
};

// LEMON's default predecessor maps hold arcs in an ArrayMap, which needs the
// allocator members that C++20 removed; the oracles need no predecessors.
using LemonDigraph = lemon::ListDigraph;
using LemonLength = LemonDigraph::ArcMap<long double>;
using NoPredecessors = lemon::NullMap<LemonDigraph::Node, LemonDigraph::Arc>;
using LemonDijkstra = lemon::Dijkstra<LemonDigraph, LemonLength>::SetPredMap<NoPredecessors>::Create;
using LemonBellmanFord = lemon::BellmanFord<LemonDigraph, LemonLength>::SetPredMap<NoPredecessors>::Create;

// The allowed links as a LEMON digraph; node[i] is node i.
struct LemonNetwork {
  LemonDigraph g;
  std::vector<LemonDigraph::Node> node;
  LemonLength length{g};
  bool negative = false;

  explicit LemonNetwork(const AllowedLinks& links) : node(std::size_t(links.n) + 1) {
    for (int i = 1; i <= links.n; ++i) node[std::size_t(i)] = g.addNode();
    for (int i = 1; i <= links.n; ++i)
      for (int j = 1; j <= links.n; ++j)
        if (links.at(i, j)) {
          length[g.addArc(node[std::size_t(i)], node[std::size_t(j)])] = *links.at(i, j);
          negative |= *links.at(i, j) < 0;
        }
  }
};

// Whether some cycle of allowed links costs less than 0 (Bellman-Ford from every node).
inline bool LemonHasNegativeCycle(const AllowedLinks& links) {
  LemonNetwork net(links);
  LemonBellmanFord bf(net.g, net.length);
  NoPredecessors none;
  bf.predMap(none);
  bf.init();
  for (int i = 1; i <= links.n; ++i) bf.addSource(net.node[std::size_t(i)], 0);
  return !bf.checkedStart();
}

// Cheapest route totals from `origin` by LEMON (Bellman-Ford when a link is
// negative); nullopt for unreachable nodes. Index 0 unused.
inline std::vector<std::optional<long double>> LemonRouteTotals(const AllowedLinks& links, int origin) {
  LemonNetwork net(links);
  NoPredecessors none;
  std::vector<std::optional<long double>> totals(std::size_t(links.n) + 1);
  if (net.negative) {
    LemonBellmanFord bf(net.g, net.length);
    bf.predMap(none);
    bf.run(net.node[std::size_t(origin)]);
    for (int j = 1; j <= links.n; ++j)
      if (bf.reached(net.node[std::size_t(j)])) totals[std::size_t(j)] = bf.dist(net.node[std::size_t(j)]);
  } else {
    LemonDijkstra dijkstra(net.g, net.length);
    dijkstra.predMap(none);
    dijkstra.run(net.node[std::size_t(origin)]);
    for (int j = 1; j <= links.n; ++j)
      if (dijkstra.reached(net.node[std::size_t(j)])) totals[std::size_t(j)] = dijkstra.dist(net.node[std::size_t(j)]);
  }
  return totals;
}

struct LemonForest {
  long double weight = 0;
  int components = 0;
};

// The minimum spanning forest of the allowed links of a symmetric grid by Kruskal.
inline LemonForest LemonSpanningForest(const AllowedLinks& links) {
  using lemon::ListGraph;
  ListGraph g;
  std::vector<ListGraph::Node> node(std::size_t(links.n) + 1);
  for (int i = 1; i <= links.n; ++i) node[std::size_t(i)] = g.addNode();
  ListGraph::EdgeMap<long double> cost(g);
  for (int i = 1; i <= links.n; ++i)
    for (int j = i + 1; j <= links.n; ++j)
      if (links.at(i, j)) cost[g.addEdge(node[std::size_t(i)], node[std::size_t(j)])] = *links.at(i, j);
  ListGraph::EdgeMap<bool> chosen(g);
  LemonForest forest;
  forest.weight = lemon::kruskal(g, cost, chosen);
  int edges = 0;
  for (ListGraph::EdgeIt e(g); e != lemon::INVALID; ++e) edges += chosen[e];
  forest.components = links.n - edges;
  return forest;
}

}  // namespace nodra::distance::testing

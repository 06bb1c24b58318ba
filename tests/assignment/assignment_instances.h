#pragma once
// Assignment problems for tests and the benchmark: cost grids written as text,
// random instances, and the independent optimum by LEMON's network simplex.
#include <lemon/list_graph.h>
#include <lemon/network_simplex.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "assignment/assignment_input.h"
#include "support/text_grid.h"

namespace nodra::assignment::testing {

// The data cells of a cost grid (server rows, task columns) with the default labels
// of a new window around them, in the shared text grid.
struct CostTable {
  int servers = 0;
  int tasks = 0;
  nodra::testing::TextGrid grid;

  // servers x tasks cells, all empty, inside the labels "Tarea j" and "Serv i" a new
  // window shows in every heading.
  void resize(int serverCount, int taskCount) {
    servers = serverCount;
    tasks = taskCount;
    for (int k = 1; k < nodra::testing::TextGrid::kCells; ++k) {
      grid.set(k, 0, "Tarea " + std::to_string(k));
      grid.set(0, k, "Serv " + std::to_string(k));
    }
  }
  const std::string& at(int server, int task) const { return grid.cell(task + 1, server + 1); }
  void set(int server, int task, std::string text) { grid.set(task + 1, server + 1, std::move(text)); }

  // The grid's cell (column, row) from 0: "" in the corner, "Tarea j", "Serv i".
  std::string cell(int col, int row) const { return grid.cell(col, row); }
  CellText cellText() const { return grid.reader(); }
};

// "4,1,3/2,0,5/3,2,2": rows separated by "/", cells by ",", written as typed.
inline CostTable ParseTable(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::stringstream lines(text);
  std::string row;
  while (std::getline(lines, row, '/')) {
    std::stringstream cells(row);
    std::string cell;
    rows.emplace_back();
    while (std::getline(cells, cell, ',')) rows.back().push_back(cell);
    if (row.empty() || row.back() == ',') rows.back().push_back("");  // a trailing empty cell
  }
  CostTable t;
  t.resize(int(rows.size()), rows.empty() ? 0 : int(rows.back().size()));
  for (int i = 0; i < t.servers; ++i)
    for (int j = 0; j < int(rows[std::size_t(i)].size()); ++j) t.set(i, j, rows[std::size_t(i)][std::size_t(j)]);
  return t;
}

// The same problem as numbers: the oracle's view, independent of the grid reading.
struct NumericProblem {
  int servers = 0;
  int tasks = 0;
  Objective objective = Objective::Minimize;
  std::vector<long double> value;  // servers x tasks
  std::vector<bool> forbidden;     // servers x tasks
  long double at(int i, int j) const { return value[std::size_t(i * tasks + j)]; }
  bool isForbidden(int i, int j) const { return forbidden[std::size_t(i * tasks + j)]; }
};

struct RandomInstance {
  CostTable table;
  NumericProblem numeric;
};

enum class ValueKind { Decimals, SmallIntegers, AllEqual };

struct InstanceShape {
  int servers = 2;
  int tasks = 2;
  Objective objective = Objective::Minimize;
  ValueKind values = ValueKind::Decimals;
  double forbiddenShare = 0;  // chance of each pair to be forbidden
};

// Forbidden pairs appear as "x", an empty cell, another text or, as a problem file
// can hold, a negative number.
inline RandomInstance MakeInstance(const InstanceShape& shape, std::mt19937_64& rng) {
  RandomInstance r;
  r.table.resize(shape.servers, shape.tasks);
  r.numeric.servers = shape.servers;
  r.numeric.tasks = shape.tasks;
  r.numeric.objective = shape.objective;
  const std::size_t count = std::size_t(shape.servers) * std::size_t(shape.tasks);
  const auto cellOf = [&](std::size_t k) { return std::pair{int(k) / shape.tasks, int(k) % shape.tasks}; };
  r.numeric.value.resize(count);
  r.numeric.forbidden.resize(count);
  std::uniform_real_distribution<double> unit(0, 1);
  static const char* const kForbiddenTexts[] = {"x", "x", "", "X", "-3", "abc"};
  for (std::size_t k = 0; k < count; ++k) {
    if (unit(rng) < shape.forbiddenShare) {
      r.numeric.forbidden[k] = true;
      r.table.set(cellOf(k).first, cellOf(k).second, kForbiddenTexts[rng() % std::size(kForbiddenTexts)]);
      continue;
    }
    char text[32];
    long long hundredths = 0;
    switch (shape.values) {
      case ValueKind::Decimals: hundredths = (long long)(rng() % 100001); break;
      case ValueKind::SmallIntegers: hundredths = (long long)(rng() % 3) * 100; break;
      case ValueKind::AllEqual: hundredths = 700; break;
    }
    if (hundredths % 100 == 0)
      std::snprintf(text, sizeof text, "%lld", hundredths / 100);
    else
      std::snprintf(text, sizeof text, "%lld.%02lld", hundredths / 100, hundredths % 100);
    r.table.set(cellOf(k).first, cellOf(k).second, text);
    r.numeric.value[k] = (long double)hundredths / 100;
  }
  return r;
}

// A problem whose every pair (server i, task j, from 1) is `value(i, j)`; a negative
// value is written "x", a forbidden pair.
template <class Value>
RandomInstance InstanceOf(int servers, int tasks, Objective objective, Value value) {
  RandomInstance r;
  r.table.resize(servers, tasks);
  r.numeric.servers = servers;
  r.numeric.tasks = tasks;
  r.numeric.objective = objective;
  for (int i = 1; i <= servers; ++i)
    for (int j = 1; j <= tasks; ++j) {
      const long long v = value(i, j);
      r.table.set(i - 1, j - 1, v < 0 ? "x" : std::to_string(v));
      r.numeric.value.push_back(v < 0 ? 0 : v);
      r.numeric.forbidden.push_back(v < 0);
    }
  return r;
}

// The best total over assignments of min(servers, tasks) pairs that avoid the
// forbidden ones, by LEMON's network simplex on the square bipartite graph (dummy
// servers or tasks cost 0); nullopt when no such assignment exists. The values are
// taken in exact hundredths (LEMON's artificial cost for a real cost type ignores
// negative costs, so benefits would come out wrong).
inline std::optional<long double> LemonOptimum(const NumericProblem& p) {
  using Graph = lemon::ListDigraph;
  Graph g;
  const int n = std::max(p.servers, p.tasks);
  std::vector<Graph::Node> server(static_cast<std::size_t>(n)), task(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    server[std::size_t(k)] = g.addNode();
    task[std::size_t(k)] = g.addNode();
  }
  Graph::ArcMap<long long> cost(g);
  Graph::NodeMap<int> supply(g);
  for (int k = 0; k < n; ++k) {
    supply[server[std::size_t(k)]] = 1;
    supply[task[std::size_t(k)]] = -1;
  }
  const long long sign = p.objective == Objective::Minimize ? 1 : -1;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const bool real = i < p.servers && j < p.tasks;
      if (real && p.isForbidden(i, j)) continue;
      Graph::Arc a = g.addArc(server[std::size_t(i)], task[std::size_t(j)]);
      cost[a] = real ? sign * std::llround(p.at(i, j) * 100) : 0;
    }
  using Simplex = lemon::NetworkSimplex<Graph, int, long long>;
  Simplex simplex(g);
  simplex.costMap(cost).supplyMap(supply);
  if (simplex.run() != Simplex::OPTIMAL) return std::nullopt;
  return (long double)(sign * simplex.totalCost()) / 100;
}

// The same by trying every permutation of the square (n <= 8).
inline std::optional<long double> BruteForceOptimum(const NumericProblem& p) {
  const int n = std::max(p.servers, p.tasks);
  std::vector<int> perm(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) perm[std::size_t(k)] = k;
  std::optional<long double> best;
  do {
    long double total = 0;
    bool allowed = true;
    for (int i = 0; i < p.servers && allowed; ++i) {
      const int j = perm[std::size_t(i)];
      if (j >= p.tasks) continue;
      if (p.isForbidden(i, j)) allowed = false;
      total += p.at(i, j);
    }
    if (!allowed) continue;
    if (!best || (p.objective == Objective::Minimize ? total < *best : total > *best)) best = total;
  } while (std::next_permutation(perm.begin(), perm.end()));
  return best;
}

}  // namespace nodra::assignment::testing

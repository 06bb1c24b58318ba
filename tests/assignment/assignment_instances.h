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

namespace nodra::assignment::testing {

// The data cells of a cost grid (server rows, task columns) with the default labels
// of a new window around them.
struct CostTable {
  int servers = 0;
  int tasks = 0;
  std::vector<std::string> cells;  // servers x tasks, row-major, 0-based

  std::string& at(int server, int task) { return cells[std::size_t(server * tasks + task)]; }
  const std::string& at(int server, int task) const {
    return cells[std::size_t(server * tasks + task)];
  }

  // The grid's cell (column, row) from 0: "" in the corner, "Tarea j", "Serv i".
  std::string cell(int col, int row) const {
    if (row == 0 && col == 0) return "";
    if (row == 0) return "Tarea " + std::to_string(col);
    if (col == 0) return "Serv " + std::to_string(row);
    return at(row - 1, col - 1);
  }
  CellText cellText() const {
    return [this](int col, int row) { return cell(col, row); };
  }
};

// "4,1,3/2,0,5/3,2,2": rows separated by "/", cells by ",", written as typed.
inline CostTable ParseTable(const std::string& text) {
  CostTable t;
  std::stringstream rows(text);
  std::string row;
  while (std::getline(rows, row, '/')) {
    std::stringstream cells(row);
    std::string cell;
    int count = 0;
    while (std::getline(cells, cell, ',')) {
      t.cells.push_back(cell);
      ++count;
    }
    if (row.empty() || row.back() == ',') {  // a trailing empty cell
      t.cells.push_back("");
      ++count;
    }
    t.tasks = count;
    ++t.servers;
  }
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
  r.table.servers = r.numeric.servers = shape.servers;
  r.table.tasks = r.numeric.tasks = shape.tasks;
  r.numeric.objective = shape.objective;
  const std::size_t count = std::size_t(shape.servers) * std::size_t(shape.tasks);
  r.table.cells.resize(count);
  r.numeric.value.resize(count);
  r.numeric.forbidden.resize(count);
  std::uniform_real_distribution<double> unit(0, 1);
  static const char* const kForbiddenTexts[] = {"x", "x", "", "X", "-3", "abc"};
  for (std::size_t k = 0; k < count; ++k) {
    if (unit(rng) < shape.forbiddenShare) {
      r.numeric.forbidden[k] = true;
      r.table.cells[k] = kForbiddenTexts[rng() % std::size(kForbiddenTexts)];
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
    r.table.cells[k] = text;
    r.numeric.value[k] = (long double)hundredths / 100;
  }
  return r;
}

// A problem whose every pair (server i, task j, from 1) is `value(i, j)`; a negative
// value is written "x", a forbidden pair.
template <class Value>
RandomInstance InstanceOf(int servers, int tasks, Objective objective, Value value) {
  RandomInstance r;
  r.table.servers = r.numeric.servers = servers;
  r.table.tasks = r.numeric.tasks = tasks;
  r.numeric.objective = objective;
  for (int i = 1; i <= servers; ++i)
    for (int j = 1; j <= tasks; ++j) {
      const long long v = value(i, j);
      r.table.cells.push_back(v < 0 ? "x" : std::to_string(v));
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

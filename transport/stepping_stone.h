#pragma once
// The stepping-stone method on a balanced transportation problem: the north-west
// corner start, the optimality test by row and column potentials, and the pivot
// around the loop that the entering route closes with the basis. The basis is the
// set of routes with a positive shipment.
//
// The steps are written once for two kinds of numbers:
//   - Real6 amounts and costs, every result stored as Real6: the method as the window
//     runs it (transport/transport_solver.h), which can lose its perturbation;
//   - exact amounts with a symbolic perturbation and exact costs with forbidden routes
//     counted first (transport/exact_numbers.h): the same method without those limits.
// Each kind provides IsPositive(x), x + y, x - y and the comparisons.
//
//   SteppingStoneWork<Real6> work(m, n);
//   if (NorthWestCorner(supply, demand, m, n, X) == CornerOutcome::Spanning)
//     while (OptimalityTest(G, X, m, n, work) == TestOutcome::NotOptimal) Pivot(X, m, n, work);
//
// Running time: NorthWestCorner O(m n); OptimalityTest O(m n) (the potentials along the
// tree of the m + n - 1 basic routes, then every reduced cost); Pivot O(m n).
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::transport {

// A stored real is positive: not zero (exponent byte 0) and not negative.
inline bool IsPositive(const Real6& x) { return x.bytes()[0] != 0 && (x.bytes()[5] & 0x80u) == 0; }
inline bool IsPositive(Extended x) { return x > 0; }

enum class CornerOutcome {
  Spanning,  // m + n - 1 routes with a positive shipment
  ZeroCell,  // some route of the corner walk got nothing: the basis is degenerate
};

enum class TestOutcome {
  Optimal,       // no route has a positive reduced cost
  NotOptimal,    // some reduced cost is positive: the work names the entering route
  Undetermined,  // the positive routes are not m + n - 1 routes spanning every row and column
};

enum class PivotOutcome {
  Moved,       // the entering route joined the basis, one giving route left it
  NoLoop,      // the entering route closes no loop with the basis
  LeavingTie,  // two giving routes would drop to 0 together
};

// Working data of the optimality test and the pivot, kept for one Calculate.
template <class Cost>
struct SteppingStoneWork {
  SteppingStoneWork(int m, int n)
      : u(m + 1), v(n + 1), rowKnown(m + 1), colKnown(n + 1), M(m + 1, n + 1), rowMarks(m + 1),
        colMarks(n + 1) {}

  std::vector<Cost> u, v;  // row and column potentials
  std::vector<std::uint8_t> rowKnown, colKnown;
  // The positive routes: found by the first test, then kept up to date by each pivot
  // (only the routes of its loop change).
  std::vector<std::pair<int, int>> basic;
  bool basisKnown = false;
  std::vector<int> adjacencyStart, adjacent, fill, pending;  // the basis as a tree
  int ie = 0, je = 0;                      // the entering route found by the last test
  Cost best{};                             // its reduced cost
  // Loop marks: 0 not in the loop, 1 the entering route, k >= 2 the step along it.
  Matrix<std::int16_t> M;
  std::vector<int> rowMarks, colMarks;     // marks per row and column while eliminating
  std::vector<std::pair<int, int>> giving, receiving;  // loop routes by parity, entering excluded
};

// North-west corner rule. X must be zero; fills X[1..m][1..n].
template <class Amount>
CornerOutcome NorthWestCorner(const std::vector<Amount>& supply, const std::vector<Amount>& demand,
                              int m, int n, Matrix<Amount>& X) {
  std::vector<Amount> a(supply.begin(), supply.begin() + m + 1);
  std::vector<Amount> b(demand.begin(), demand.begin() + n + 1);
  int p = 1, q = 1, visited = 0;
  bool zero = false;
  while (p <= m && q <= n) {
    Amount x = a[p] >= b[q] ? b[q] : a[p];
    X(p, q) = x;
    zero = zero || !IsPositive(x);
    a[p] = a[p] - x;
    b[q] = b[q] - x;
    ++visited;
    if (IsPositive(a[p]))
      ++q;
    else
      ++p;
  }
  return !zero && visited == m + n - 1 ? CornerOutcome::Spanning : CornerOutcome::ZeroCell;
}

// The shipments of a given basis: m + n - 1 routes that must form a spanning tree, each
// route taking what its row or column still needs once every other route there is
// settled. X must be zero. True when the routes span every row and column and every
// shipment is positive: the basis can start the method.
template <class Amount>
bool TreeShipments(const std::vector<std::pair<int, int>>& basis, const std::vector<Amount>& supply,
                   const std::vector<Amount>& demand, int m, int n, Matrix<Amount>& X) {
  if (int(basis.size()) != m + n - 1) return false;
  // Nodes: rows 1..m, columns m + 1..m + n; each route joins its row and its column.
  std::vector<std::vector<int>> routesAt(std::size_t(m + n + 1));
  for (int k = 0; k < int(basis.size()); ++k) {
    routesAt[basis[k].first].push_back(k);
    routesAt[m + basis[k].second].push_back(k);
  }
  std::vector<int> degree(std::size_t(m + n + 1));
  std::vector<int> leaves;
  for (int node = 1; node <= m + n; ++node) {
    degree[node] = int(routesAt[node].size());
    if (degree[node] == 0) return false;
    if (degree[node] == 1) leaves.push_back(node);
  }
  std::vector<Amount> a(supply.begin(), supply.begin() + m + 1);
  std::vector<Amount> b(demand.begin(), demand.begin() + n + 1);
  std::vector<std::uint8_t> settled(basis.size());
  int done = 0;
  while (!leaves.empty()) {
    int leaf = leaves.back();
    leaves.pop_back();
    if (degree[leaf] != 1) continue;
    int route = -1;
    for (int k : routesAt[leaf])
      if (!settled[k]) route = k;
    auto [i, j] = basis[std::size_t(route)];
    Amount x = leaf <= m ? a[i] : b[j];
    X(i, j) = x;
    a[i] = a[i] - x;
    b[j] = b[j] - x;
    settled[route] = 1;
    ++done;
    for (int node : {i, m + j})
      if (--degree[node] == 1) leaves.push_back(node);
  }
  if (done != m + n - 1) return false;  // a cycle: not a tree
  for (auto [i, j] : basis)
    if (!IsPositive(X(i, j))) return false;
  return true;
}

// Potentials from the basic routes (u[1] = 0; along each basic route the one of its row
// or column still unknown: v[j] := G[i][j] - u[i] or u[i] := G[i][j] - v[j]), then the
// reduced cost (u[i] + v[j]) - G[i][j] of every route, stored; the entering route is the
// one with the largest positive reduced cost, the first in row order among equals. A
// store rounds monotonically, so only a reduced cost above the best so far is stored
// to be compared. On a spanning tree every potential follows from the
// route towards row 1 whatever the order of the routes, so a walk through the tree gives
// what sweeps over the grid give.
template <class Amount, class Cost>
TestOutcome OptimalityTest(const Matrix<Cost>& G, const Matrix<Amount>& X, int m, int n,
                           SteppingStoneWork<Cost>& work) {
  if (!work.basisKnown) {
    work.basic.clear();
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j)
        if (IsPositive(X(i, j))) work.basic.emplace_back(i, j);
    work.basisKnown = true;
  }
  if (int(work.basic.size()) != m + n - 1) return TestOutcome::Undetermined;

  // The basic routes by row (rows 1..m) and by column (m + 1..m + n).
  std::vector<int>& start = work.adjacencyStart;
  std::vector<int>& adjacent = work.adjacent;
  start.assign(std::size_t(m + n + 2), 0);
  for (auto [i, j] : work.basic) ++start[i + 1], ++start[m + j + 1];
  for (int k = 1; k <= m + n + 1; ++k) start[k] += start[k - 1];
  adjacent.resize(2 * work.basic.size());
  std::vector<int>& fill = work.fill;
  fill.assign(start.begin(), start.end() - 1);
  for (auto [i, j] : work.basic) adjacent[fill[i]++] = m + j, adjacent[fill[m + j]++] = i;

  for (int i = 1; i <= m; ++i) work.rowKnown[i] = i == 1;
  for (int j = 1; j <= n; ++j) work.colKnown[j] = 0;
  work.u[1] = Cost{};
  int known = 1;
  std::vector<int>& pending = work.pending;
  pending.assign(1, 1);
  while (!pending.empty()) {
    int node = pending.back();
    pending.pop_back();
    for (int k = start[node]; k < start[node + 1]; ++k) {
      int other = adjacent[k];
      if (node <= m) {  // row `node`, column `other - m`
        int i = node, j = other - m;
        if (work.colKnown[j]) continue;
        work.v[j] = G(i, j) - work.u[i];
        work.colKnown[j] = 1;
      } else {
        int i = other, j = node - m;
        if (work.rowKnown[i]) continue;
        work.u[i] = G(i, j) - work.v[j];
        work.rowKnown[i] = 1;
      }
      ++known;
      pending.push_back(other);
    }
  }
  if (known != m + n) return TestOutcome::Undetermined;  // the basis falls apart

  work.best = Cost{};
  work.ie = work.je = 0;
  for (int i = 1; i <= m; ++i) {
    const Cost ui = work.u[i];
    for (int j = 1; j <= n; ++j) {
      auto reduced = (ui + work.v[j]) - G(i, j);  // not yet stored
      // A store rounds monotonically: what is not above the best before it is not after.
      if (!IsPositive(reduced) || !(reduced > work.best)) continue;
      Cost stored = reduced;
      if (stored > work.best) {
        work.best = stored;
        work.ie = i;
        work.je = j;
      }
    }
  }
  return work.ie ? TestOutcome::NotOptimal : TestOutcome::Optimal;
}

// One pivot after a failed optimality test, on the entering route it found; the
// basic routes are those of that test.
template <class Amount, class Cost>
PivotOutcome Pivot(Matrix<Amount>& X, int m, int n, SteppingStoneWork<Cost>& work) {
  const int ie = work.ie, je = work.je;
  if (ie == 0) return PivotOutcome::NoLoop;

  // Marks: the basis and the entering route.
  Matrix<std::int16_t>& M = work.M;
  std::fill(work.rowMarks.begin(), work.rowMarks.end(), 0);
  std::fill(work.colMarks.begin(), work.colMarks.end(), 0);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) M(i, j) = 0;
  auto mark = [&](int i, int j) {
    if (M(i, j)) return;
    M(i, j) = 1;
    ++work.rowMarks[i];
    ++work.colMarks[j];
  };
  for (auto [i, j] : work.basic) mark(i, j);
  mark(ie, je);

  // Elimination: passes clearing every column, then every row, with a single mark,
  // until a pass clears nothing. What stays is the loop through the entering route.
  auto clearColumn = [&](int j) {
    for (int i = 1; i <= m; ++i)
      if (M(i, j)) {
        M(i, j) = 0;
        --work.rowMarks[i];
      }
    work.colMarks[j] = 0;
  };
  auto clearRow = [&](int i) {
    for (int j = 1; j <= n; ++j)
      if (M(i, j)) {
        M(i, j) = 0;
        --work.colMarks[j];
      }
    work.rowMarks[i] = 0;
  };
  for (bool cleared = true; cleared;) {
    cleared = false;
    for (int j = 1; j <= n; ++j)
      if (work.colMarks[j] == 1) clearColumn(j), cleared = true;
    for (int i = 1; i <= m; ++i)
      if (work.rowMarks[i] == 1) clearRow(i), cleared = true;
  }
  if (!M(ie, je)) return PivotOutcome::NoLoop;
  for (int i = 1; i <= m; ++i)
    if (work.rowMarks[i] != 0 && work.rowMarks[i] != 2) return PivotOutcome::NoLoop;
  for (int j = 1; j <= n; ++j)
    if (work.colMarks[j] != 0 && work.colMarks[j] != 2) return PivotOutcome::NoLoop;

  // Ordering: from the entering route a vertical step, then a horizontal one, each to
  // the other marked route of that column (row), until the walk is back.
  work.giving.clear();
  work.receiving.clear();
  int r = ie, c = je, k = 1;
  for (;;) {
    int next = 0;
    for (int i = m; i >= 1 && !next; --i)
      if (i != r && M(i, c)) next = i;
    if (!next) return PivotOutcome::NoLoop;
    r = next;
    M(r, c) = std::int16_t(++k);
    work.giving.emplace_back(r, c);

    next = 0;
    for (int j = n; j >= 1 && !next; --j)
      if (j != c && M(r, j)) next = j;
    if (!next) return PivotOutcome::NoLoop;
    c = next;
    ++k;
    if (r == ie && c == je) break;
    M(r, c) = std::int16_t(k);
    work.receiving.emplace_back(r, c);
    if (k > 2 * (m + n)) return PivotOutcome::NoLoop;
  }

  // Theta: the smallest shipment among the giving routes; it must be one route only.
  Amount theta = X(work.giving.front().first, work.giving.front().second);
  for (auto [i, j] : work.giving)
    if (X(i, j) < theta) theta = X(i, j);
  int leaving = 0;
  for (auto [i, j] : work.giving)
    if (X(i, j) == theta) ++leaving;
  if (leaving != 1) return PivotOutcome::LeavingTie;

  X(ie, je) = X(ie, je) + theta;
  for (auto [i, j] : work.receiving) X(i, j) = X(i, j) + theta;
  for (auto [i, j] : work.giving) X(i, j) = X(i, j) - theta;

  // The basis after the move: the routes of the loop that are positive now.
  std::erase_if(work.basic, [&](const std::pair<int, int>& route) { return M(route.first, route.second) != 0; });
  auto keep = [&](int i, int j) {
    if (IsPositive(X(i, j))) work.basic.emplace_back(i, j);
  };
  keep(ie, je);
  for (auto [i, j] : work.receiving) keep(i, j);
  for (auto [i, j] : work.giving) keep(i, j);
  return PivotOutcome::Moved;
}

}  // namespace nodra::transport

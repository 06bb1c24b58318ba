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
//     while (OptimalityTest(G, X, m, n, W, work) == TestOutcome::NotOptimal) Pivot(W, X, m, n, work);
//
// Running time: NorthWestCorner O(m n); OptimalityTest O(m n + (m + n)^2) (at most
// m + n sweeps over the m + n - 1 basic routes, then every reduced cost); Pivot O(m n).
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::transport {

// A stored real is positive: not zero (exponent byte 0) and not negative.
inline bool IsPositive(const Real6& x) { return x.bytes()[0] != 0 && (x.bytes()[5] & 0x80u) == 0; }

enum class CornerOutcome {
  Spanning,  // m + n - 1 routes with a positive shipment
  ZeroCell,  // some route of the corner walk got nothing: the basis is degenerate
};

enum class TestOutcome {
  Optimal,       // no route has a positive reduced cost
  NotOptimal,    // W holds a positive reduced cost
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
  std::vector<std::pair<int, int>> basic;  // positive routes, column by column
  int ie = 0, je = 0;                      // the entering route of the last pivot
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

// Potentials from the basic routes (u[1] = 0, then sweeps column by column, a value
// found in a sweep used by the rest of it), then W[i][j] = (u[i] + v[j]) - G[i][j].
template <class Amount, class Cost>
TestOutcome OptimalityTest(const Matrix<Cost>& G, const Matrix<Amount>& X, int m, int n,
                           Matrix<Cost>& W, SteppingStoneWork<Cost>& work) {
  work.basic.clear();
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= m; ++i)
      if (IsPositive(X(i, j))) work.basic.emplace_back(i, j);
  if (int(work.basic.size()) != m + n - 1) return TestOutcome::Undetermined;

  for (int i = 1; i <= m; ++i) work.rowKnown[i] = i == 1;
  for (int j = 1; j <= n; ++j) work.colKnown[j] = 0;
  work.u[1] = Cost{};
  int unknown = m - 1 + n;
  while (unknown > 0) {
    int before = unknown;
    for (auto [i, j] : work.basic) {
      if (!work.colKnown[j] && work.rowKnown[i]) {
        work.v[j] = G(i, j) - work.u[i];
        work.colKnown[j] = 1;
        --unknown;
      } else if (!work.rowKnown[i] && work.colKnown[j]) {
        work.u[i] = G(i, j) - work.v[j];
        work.rowKnown[i] = 1;
        --unknown;
      }
    }
    if (unknown == before) return TestOutcome::Undetermined;  // the basis falls apart
  }

  bool positive = false;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      W(i, j) = (work.u[i] + work.v[j]) - G(i, j);
      if (IsPositive(W(i, j))) positive = true;
    }
  return positive ? TestOutcome::NotOptimal : TestOutcome::Optimal;
}

// One pivot after a failed optimality test.
template <class Amount, class Cost>
PivotOutcome Pivot(const Matrix<Cost>& W, Matrix<Amount>& X, int m, int n,
                   SteppingStoneWork<Cost>& work) {
  // Entering route: the largest reduced cost, the first in row order among equals.
  Cost best{};
  int ie = 0, je = 0;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (W(i, j) > best) {
        best = W(i, j);
        ie = i;
        je = j;
      }
  work.ie = ie;
  work.je = je;
  if (ie == 0) return PivotOutcome::NoLoop;

  // Marks: the basis and the entering route.
  Matrix<std::int16_t>& M = work.M;
  std::fill(work.rowMarks.begin(), work.rowMarks.end(), 0);
  std::fill(work.colMarks.begin(), work.colMarks.end(), 0);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      bool marked = IsPositive(X(i, j)) || (i == ie && j == je);
      M(i, j) = marked ? 1 : 0;
      work.rowMarks[i] += marked;
      work.colMarks[j] += marked;
    }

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
  return PivotOutcome::Moved;
}

}  // namespace nodra::transport

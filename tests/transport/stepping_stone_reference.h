#pragma once
// The stepping-stone method in its first, straightforward form, kept only as the
// reference the fast method is compared with: every test computes all potentials
// along the basis tree and every reduced cost in extended precision, every pivot
// finds its loop by striking out rows and columns with a single basic route, and
// the bases seen are kept as sorted keys. The fast method must make exactly its
// pivots and reach exactly its plan.
//
// Every step is written here from the method's definition, the perturbation, the
// north-west corner, the shipments of a given basis and the final rounding included:
// none of the solver's own steps is called, so a fault in one of them shows as a
// difference. Only the kinds of numbers (stored reals, the exact amounts and costs
// with their scaling) and the result types are the solver's.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "transport/exact_numbers.h"
#include "transport/stored_real.h"
#include "transport/transport_solver.h"

namespace nodra::transport::reference {

// The perturbation of the amounts, held in extended precision.
inline constexpr Extended kPerturbation = 1E-7L;

enum class TestOutcome { Optimal, NotOptimal, Undetermined };
enum class PivotOutcome { Moved, NoLoop, LeavingTie };

// supply[i] := supply[i] + epsilon for every origin, demand[n] := demand[n] + m epsilon,
// each sum formed in extended precision and stored as Real6.
inline void Perturb(std::vector<StoredReal>& supply, std::vector<StoredReal>& demand, int m, int n) {
  for (int i = 1; i <= m; ++i) supply[i] = Real6(Extended(supply[i]) + kPerturbation);
  demand[n] = Real6(Extended(demand[n]) + Extended(m) * kPerturbation);
}

// The same perturbation on exact amounts, as a symbolic count of epsilons: one for
// every supply, m for the last demand, none elsewhere, whatever the scaling set.
inline void Perturb(ScaledAmounts& amounts, int m, int n) {
  for (int i = 1; i <= m; ++i) amounts.supply[i].epsilons = 1;
  for (int j = 1; j <= n; ++j) amounts.demand[j].epsilons = j == n ? m : 0;
}

// The north-west corner rule on X (zero on entry): from route (1, 1), each route takes
// the smaller of what its origin still has and what its destination still needs, then
// the walk moves right while the origin has some left, else down. True when the walk
// took m + n - 1 routes and every one of them ships something: a basis to start from.
template <class Amount>
bool NorthWestCornerStart(const std::vector<Amount>& supply, const std::vector<Amount>& demand, int m, int n,
                          Matrix<Amount>& X) {
  std::vector<Amount> a = supply, b = demand;  // what each origin has left, each destination needs
  std::vector<std::pair<int, int>> walked;
  for (int p = 1, q = 1; p <= m && q <= n;) {
    const Amount x = a[p] >= b[q] ? b[q] : a[p];
    X(p, q) = x;
    a[p] = a[p] - x;
    b[q] = b[q] - x;
    walked.emplace_back(p, q);
    if (IsPositive(a[p]))
      ++q;
    else
      ++p;
  }
  auto ships = [&X](std::pair<int, int> route) { return IsPositive(X(route.first, route.second)); };
  return int(walked.size()) == m + n - 1 && std::all_of(walked.begin(), walked.end(), ships);
}

// The shipments of a given basis on X (zero on entry), found as by hand: while some
// origin or destination has one basic route left unsettled, that route takes what the
// origin has left (the destination needs). True when every route got settled so (the
// routes form a spanning tree) and each ships something.
template <class Amount>
bool ShipmentsOfBasis(const std::vector<std::pair<int, int>>& basis, const std::vector<Amount>& supply,
                      const std::vector<Amount>& demand, int m, int n, Matrix<Amount>& X) {
  if (int(basis.size()) != m + n - 1) return false;
  std::vector<Amount> a = supply, b = demand;
  std::vector<bool> settled(basis.size());
  auto settle = [&](std::size_t route, bool byOrigin) {
    const auto [i, j] = basis[route];
    const Amount x = byOrigin ? a[i] : b[j];
    X(i, j) = x;
    a[i] = a[i] - x;
    b[j] = b[j] - x;
    settled[route] = true;
  };
  // The one unsettled route of origin i (byOrigin) or destination i, or none.
  auto lone = [&](int i, bool byOrigin) -> std::optional<std::size_t> {
    std::optional<std::size_t> found;
    for (std::size_t r = 0; r < basis.size(); ++r) {
      if (settled[r] || (byOrigin ? basis[r].first : basis[r].second) != i) continue;
      if (found) return std::nullopt;
      found = r;
    }
    return found;
  };
  for (std::size_t done = 0; done < basis.size(); ++done) {
    bool progressed = false;
    for (int i = 1; i <= m && !progressed; ++i)
      if (auto r = lone(i, true)) settle(*r, true), progressed = true;
    for (int j = 1; j <= n && !progressed; ++j)
      if (auto r = lone(j, false)) settle(*r, false), progressed = true;
    if (!progressed) return false;  // what is left holds a loop: not a tree
  }
  return std::all_of(basis.begin(), basis.end(), [&X](auto route) { return IsPositive(X(route.first, route.second)); });
}

struct ReferencePlan {
  Matrix<Extended> thousandths;
  Matrix<Real6> X;
  Real6 value;
  bool infeasible = false;
};

// Every shipment rounded to the nearest thousandth, halves to the even one; the value
// Z := Z + X * C over every route, stored at each addition; infeasible when a forbidden
// route keeps a shipment after the rounding.
inline ReferencePlan Finish(const Matrix<Extended>& shipments, const TransportProblem& p) {
  ReferencePlan plan{Matrix<Extended>(p.m + 1, p.n + 1), Matrix<Real6>(p.m + 1, p.n + 1), Real6(0)};
  for (int i = 1; i <= p.m; ++i)
    for (int j = 1; j <= p.n; ++j) {
      const Extended t = std::nearbyint(shipments(i, j) * 1000);  // the default rounding: to even
      plan.thousandths(i, j) = t;
      plan.X(i, j) = t / 1000;
      plan.value = Extended(plan.value) + Extended(plan.X(i, j)) * Extended(p.C(i, j));
      if (p.forbidden(i, j) && t > 0) plan.infeasible = true;
    }
  return plan;
}

// Working data of the optimality test and the pivot, kept for one Calculate.
template <class Cost>
struct SteppingStoneWork {
  SteppingStoneWork(int m, int n)
      : u(m + 1), v(n + 1), rowKnown(m + 1), colKnown(n + 1), M(m + 1, n + 1), rowMarks(m + 1), colMarks(n + 1) {}

  std::vector<Cost> u, v;  // row and column potentials
  std::vector<std::uint8_t> rowKnown, colKnown;
  // The positive routes: found by the first test, then kept up to date by each pivot
  // (only the routes of its loop change).
  std::vector<std::pair<int, int>> basic;
  bool basisKnown = false;
  std::vector<int> adjacencyStart, adjacent, fill, pending;  // the basis as a tree
  int ie = 0, je = 0;                                        // the entering route found by the last test
  Cost best{};                                               // its reduced cost
  // Loop marks: 0 not in the loop, 1 the entering route, k >= 2 the step along it.
  Matrix<std::int16_t> M;
  std::vector<int> rowMarks, colMarks;                 // marks per row and column while eliminating
  std::vector<std::pair<int, int>> giving, receiving;  // loop routes by parity, entering excluded
};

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

// One pivot: the entering route, the leaving one (the loop route that left the basis).
struct ReferencePivot {
  std::pair<int, int> entering, leaving;
  bool operator==(const ReferencePivot&) const = default;
};

template <class Cost>
ReferencePivot Recorded(const SteppingStoneWork<Cost>& work, const std::vector<std::pair<int, int>>& before) {
  ReferencePivot p{{work.ie, work.je}, {0, 0}};
  for (auto route : before)
    if (std::find(work.basic.begin(), work.basic.end(), route) == work.basic.end()) p.leaving = route;
  return p;
}

struct StoredRun {
  std::vector<ReferencePivot> pivotList;
  Matrix<StoredReal> X;
  int pivots = 0;
  ExactReason fault = ExactReason::None;
  std::vector<std::pair<int, int>> basis;  // the last spanning basis, when there was one
};

// The set of basic routes, whatever order the pivots left them in.
std::string BasisKey(std::vector<std::pair<int, int>> basic) {
  std::sort(basic.begin(), basic.end());
  std::string key;
  key.reserve(2 * basic.size());
  for (auto [i, j] : basic) {
    key.push_back(char(i));
    key.push_back(char(j));
  }
  return key;
}

StoredRun RunStoredMethod(const TransportProblem& p, int pivotCap) {
  const int m = p.m;
  const int n = p.n;
  StoredRun run;
  // Real6 values held as Extended: the same stores, without the cost of loading.
  std::vector<StoredReal> supply(p.supply.begin(), p.supply.end());
  std::vector<StoredReal> demand(p.demand.begin(), p.demand.end());
  Matrix<StoredReal> G(m + 1, n + 1);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) G(i, j) = p.G(i, j);
  Perturb(supply, demand, m, n);
  run.X = Matrix<StoredReal>(m + 1, n + 1);
  if (!NorthWestCornerStart(supply, demand, m, n, run.X)) {
    run.fault = ExactReason::ZeroCornerCell;
    return run;
  }
  SteppingStoneWork<StoredReal> work(m, n);
  std::unordered_set<std::string> seen;
  for (;;) {
    TestOutcome test = OptimalityTest(G, run.X, m, n, work);
    if (test == TestOutcome::Optimal) {
      run.basis = work.basic;
      return run;
    }
    if (test == TestOutcome::Undetermined) {
      run.fault = ExactReason::BasisUndetermined;
      run.basis.clear();
      return run;
    }
    run.basis = work.basic;
    if (!seen.insert(BasisKey(work.basic)).second) {
      run.fault = ExactReason::RepeatedBasis;
      return run;
    }
    if (run.pivots >= pivotCap) {
      run.fault = ExactReason::PivotCap;
      return run;
    }
    std::vector<std::pair<int, int>> before = work.basic;
    switch (Pivot(run.X, m, n, work)) {
      case PivotOutcome::Moved:
        ++run.pivots;
        run.pivotList.push_back(Recorded(work, before));
        break;
      case PivotOutcome::NoLoop: run.fault = ExactReason::NoLoop; return run;
      case PivotOutcome::LeavingTie: run.fault = ExactReason::LeavingTie; return run;
    }
  }
}

struct ExactRun {
  std::vector<ReferencePivot> pivotList;
  Matrix<Extended> shipments;
  int pivots = 0;
};

// Goes on from the stored method's last basis when it is a feasible start for the
// exact amounts, else starts again at the north-west corner.
ExactRun RunExactMethod(const TransportProblem& p, const std::vector<std::pair<int, int>>& basis) {
  const int m = p.m;
  const int n = p.n;
  ScaledAmounts amounts = ScaleAmounts(p);
  Perturb(amounts, m, n);
  Matrix<ExactCost> G = ExactCosts(p);
  Matrix<ScaledAmount> X(m + 1, n + 1);
  // Every basic solution of the symbolically perturbed problem is non-degenerate, so
  // none of the stored method's faults can occur here.
  auto broken = [](const char* what) { throw std::logic_error(std::string("exact transportation method: ") + what); };
  if (!ShipmentsOfBasis(basis, amounts.supply, amounts.demand, m, n, X)) {
    X = Matrix<ScaledAmount>(m + 1, n + 1);
    if (!NorthWestCornerStart(amounts.supply, amounts.demand, m, n, X)) broken("degenerate corner");
  }
  SteppingStoneWork<ExactCost> work(m, n);
  ExactRun run;
  for (;;) {
    TestOutcome test = OptimalityTest(G, X, m, n, work);
    if (test == TestOutcome::Optimal) break;
    if (test == TestOutcome::Undetermined) broken("basis undetermined");
    std::vector<std::pair<int, int>> before = work.basic;
    if (Pivot(X, m, n, work) != PivotOutcome::Moved) broken("pivot failed");
    ++run.pivots;
    run.pivotList.push_back(Recorded(work, before));
  }
  run.shipments = Matrix<Extended>(m + 1, n + 1);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) run.shipments(i, j) = AmountValue(X(i, j), amounts.exponent);
  return run;
}

struct ReferenceSolution {
  TransportSolution solution;
  std::vector<ReferencePivot> storedPivots, exactPivots;
};

inline ReferenceSolution Solve(const TransportProblem& problem) {
  ReferenceSolution out;
  TransportSolution& solution = out.solution;
  solution.m = problem.m;
  solution.n = problem.n;
  int cap = kPivotCapPerRoute * problem.m * problem.n;
  StoredRun stored = RunStoredMethod(problem, cap);
  solution.pivots = stored.pivots;
  out.storedPivots = stored.pivotList;
  if (stored.fault == ExactReason::None) {
    Matrix<Extended> loaded(stored.X.rows(), stored.X.cols());
    for (int i = 0; i < stored.X.rows(); ++i)
      for (int j = 0; j < stored.X.cols(); ++j) loaded(i, j) = stored.X(i, j);
    ReferencePlan plan = Finish(loaded, problem);
    if (!plan.infeasible) {
      solution.thousandths = std::move(plan.thousandths);
      solution.X = std::move(plan.X);
      solution.value = plan.value;
      return out;
    }
    stored.fault = ExactReason::ForbiddenShipment;
  }
  solution.exactReason = stored.fault;
  ExactRun exact = RunExactMethod(problem, stored.basis);
  solution.exactPivots = exact.pivots;
  out.exactPivots = exact.pivotList;
  ReferencePlan plan = Finish(exact.shipments, problem);
  solution.status = plan.infeasible ? TransportStatus::Infeasible : TransportStatus::Optimal;
  solution.thousandths = std::move(plan.thousandths);
  solution.X = std::move(plan.X);
  solution.value = plan.value;
  return out;
}

}  // namespace nodra::transport::reference

#include "transport/transport_solver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "transport/exact_numbers.h"
#include "transport/run_recorder.h"
#include "transport/stepping_stone.h"
#include "transport/stored_real.h"
#include "transport/transport_trace.h"

namespace nodra::transport {

Extended RoundHalfEven(Extended x) {
  if (x < 0) return -RoundHalfEven(-x);
  Extended whole = std::floor(x);
  Extended rest = x - whole;  // exact for x >= 0
  if (rest > 0.5L) return whole + 1;
  if (rest < 0.5L) return whole;
  return std::fmod(whole, 2.0L) == 0 ? whole : whole + 1;
}

namespace {

// A shipment as the plan keeps it: whole thousandths, rounded half to even.
Extended Thousandths(Extended shipment) { return RoundHalfEven(shipment * 1000); }

}  // namespace

FinishedPlan FinishPlan(const Matrix<Extended>& shipments, const TransportProblem& problem) {
  const int m = problem.m;
  const int n = problem.n;
  FinishedPlan plan;
  plan.thousandths = Matrix<Extended>(m + 1, n + 1);
  plan.X = Matrix<Real6>(m + 1, n + 1);
  // A route that ships nothing adds nothing: its 0 x C is a zero, and a sum plus a
  // zero stores as the sum; only the routes that ship are rounded and added.
  Real6 value = 0;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      if (shipments(i, j) == 0) continue;
      Extended t = Thousandths(shipments(i, j));
      plan.thousandths(i, j) = t;
      plan.X(i, j) = t / 1000;
      value = value + plan.X(i, j) * problem.C(i, j);
      if (problem.forbidden(i, j) && t > 0) plan.infeasible = true;
    }
  plan.value = value;
  return plan;
}

namespace {

struct StoredRun {
  Matrix<StoredReal> X;
  int pivots = 0;
  ExactReason fault = ExactReason::None;
  std::vector<std::pair<int, int>> basis;  // the last spanning basis, when there was one
};

// The bases the method has been at, by their hash; a hash seen before is confirmed
// by replaying the pivots from the first basis to the one it was seen at.
class BasisHistory {
 public:
  BasisHistory(std::vector<std::pair<int, int>> first, int m, int n) : first_(std::move(first)), m_(m), n_(n) {}

  // True when `basis` (with hash `hash`) was seen before; else it is remembered.
  bool seenBefore(std::uint64_t hash, const std::function<bool(int, int)>& isBasic) {
    auto [from, to] = seen_.equal_range(hash);
    for (auto it = from; it != to; ++it)
      if (SameAsAfter(it->second, isBasic)) return true;
    seen_.emplace(hash, int(pivots_.size()));
    return false;
  }
  void pivoted(std::pair<int, int> entering, std::pair<int, int> leaving) { pivots_.push_back({entering, leaving}); }

 private:
  // Both bases have m + n - 1 routes: one containing the other, they are equal.
  bool SameAsAfter(int pivots, const std::function<bool(int, int)>& isBasic) const {
    Matrix<std::uint8_t> basis(m_ + 1, n_ + 1);
    for (auto [i, j] : first_) basis(i, j) = 1;
    for (int k = 0; k < pivots; ++k) {
      basis(pivots_[k].first.first, pivots_[k].first.second) = 1;
      basis(pivots_[k].second.first, pivots_[k].second.second) = 0;
    }
    for (int i = 1; i <= m_; ++i)
      for (int j = 1; j <= n_; ++j)
        if (basis(i, j) && !isBasic(i, j)) return false;
    return true;
  }

  std::vector<std::pair<int, int>> first_;
  int m_, n_;
  std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> pivots_;
  std::unordered_multimap<std::uint64_t, int> seen_;
};

StoredRun RunStoredMethod(const TransportProblem& p, int pivotCap, MethodRun* record) {
  const int m = p.m;
  const int n = p.n;
  StoredRun run;
  // Real6 values held as Extended: the same stores, without the cost of loading.
  std::vector<StoredReal> supply(p.supply.begin(), p.supply.end());
  std::vector<StoredReal> demand(p.demand.begin(), p.demand.end());
  Matrix<StoredReal> G(m + 1, n + 1);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) G(i, j) = p.G(i, j);
  PerturbAmounts(supply, demand, m, n);
  run.X = Matrix<StoredReal>(m + 1, n + 1);
  const CornerOutcome corner = NorthWestCorner(supply, demand, m, n, run.X);
  SteppingStone<StoredReal, StoredReal> method(G, run.X, m, n);
  RunRecorder<StoredReal, StoredReal> recorder(
      record, method,
      [](const StoredReal& c) {
        return PotentialRecord{0, 0, Extended(c)};
      },
      [](const StoredReal& a) { return Extended(a); });
  if (recorder) recorder.start(run.X, m, n);
  if (corner != CornerOutcome::Spanning) {
    run.fault = ExactReason::ZeroCornerCell;
    return run;
  }
  std::optional<BasisHistory> history;
  auto isBasic = [&method](int i, int j) { return method.isBasic(i, j); };
  auto stop = [&](ExactReason fault) {
    run.fault = fault;
    run.basis = method.basis();
    return run;
  };
  for (;;) {
    TestOutcome test = method.test();
    if (recorder && test != TestOutcome::Undetermined) recorder.tested(test == TestOutcome::Optimal);
    if (test == TestOutcome::Optimal) return stop(ExactReason::None);
    if (test == TestOutcome::Undetermined) {
      run.fault = ExactReason::BasisUndetermined;
      run.basis.clear();
      return run;
    }
    if (!history) history.emplace(method.basis(), m, n);
    if (history->seenBefore(method.basisHash(), isBasic)) return stop(ExactReason::RepeatedBasis);
    if (run.pivots >= pivotCap) return stop(ExactReason::PivotCap);
    switch (method.pivot()) {
      case PivotOutcome::Moved:
        ++run.pivots;
        history->pivoted({method.enteringRow(), method.enteringCol()}, method.leavingRoute());
        if (recorder) recorder.pivoted();
        break;
      case PivotOutcome::NoLoop: return stop(ExactReason::NoLoop);
      case PivotOutcome::LeavingTie: return stop(ExactReason::LeavingTie);
    }
  }
}

struct ExactRun {
  Matrix<Extended> shipments;
  int pivots = 0;
};

// Goes on from the stored method's last basis when it is a feasible start for the
// exact amounts, else starts again at the north-west corner.
ExactRun RunExactMethod(const TransportProblem& p, const std::vector<std::pair<int, int>>& basis, MethodRun* record) {
  const int m = p.m;
  const int n = p.n;
  ScaledAmounts amounts = ScaleAmounts(p);
  int costExponent = 0;
  Matrix<ExactCost> G = ExactCosts(p, &costExponent);
  Matrix<ScaledAmount> X(m + 1, n + 1);
  // Every basic solution of the symbolically perturbed problem is non-degenerate, so
  // none of the stored method's faults can occur here.
  auto broken = [](const char* what) { throw std::logic_error(std::string("exact transportation method: ") + what); };
  bool fromCorner = false;
  if (!TreeShipments(basis, amounts.supply, amounts.demand, m, n, X)) {
    fromCorner = true;
    X = Matrix<ScaledAmount>(m + 1, n + 1);
    if (NorthWestCorner(amounts.supply, amounts.demand, m, n, X) != CornerOutcome::Spanning)
      broken("degenerate corner");
  }
  SteppingStone<ScaledAmount, ExactCost> method(G, X, m, n);
  RunRecorder<ScaledAmount, ExactCost> recorder(
      record, method,
      [costExponent](const ExactCost& c) {
        return PotentialRecord{0, c.forbidden, std::ldexp(static_cast<Extended>(c.value), costExponent)};
      },
      [&amounts](const ScaledAmount& a) { return AmountValue(a, amounts.exponent); });
  if (recorder) {
    record->kind = MethodKind::Exact;
    record->fromCorner = fromCorner;
    recorder.start(X, m, n);
  }
  ExactRun run;
  for (;;) {
    TestOutcome test = method.test();
    if (test == TestOutcome::Undetermined) broken("basis undetermined");
    if (recorder) recorder.tested(test == TestOutcome::Optimal);
    if (test == TestOutcome::Optimal) break;
    if (method.pivot() != PivotOutcome::Moved) broken("pivot failed");
    ++run.pivots;
    if (recorder) recorder.pivoted();
  }
  run.shipments = Matrix<Extended>(m + 1, n + 1);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (X(i, j).value != 0) run.shipments(i, j) = AmountValue(X(i, j), amounts.exponent);
  return run;
}

// Whether the plan FinishPlan makes of X ships over a forbidden route: one that
// keeps a thousandth once rounded.
bool ShipsOverForbidden(const Matrix<StoredReal>& X, const TransportProblem& p) {
  for (int i = 1; i <= p.m; ++i)
    for (int j = 1; j <= p.n; ++j)
      if (p.forbidden(i, j) && X(i, j).exact() != 0 && Thousandths(X(i, j)) > 0) return true;
  return false;
}

Matrix<Extended> Loaded(const Matrix<StoredReal>& X) {
  Matrix<Extended> loaded(X.rows(), X.cols());
  for (int i = 0; i < X.rows(); ++i)
    for (int j = 0; j < X.cols(); ++j) loaded(i, j) = X(i, j);
  return loaded;
}

}  // namespace

TransportSolution SolveTransport(const TransportProblem& problem, SolveLimits limits, TransportTrace* trace) {
  TransportSolution solution;
  solution.m = problem.m;
  solution.n = problem.n;
  int cap = limits.pivotCap >= 0 ? limits.pivotCap : kPivotCapPerRoute * problem.m * problem.n;

  if (trace) *trace = TransportTrace{{MethodRun{}}};
  StoredRun stored = RunStoredMethod(problem, cap, trace ? &trace->runs.back() : nullptr);
  solution.pivots = stored.pivots;
  if (stored.fault == ExactReason::None) {
    if (!ShipsOverForbidden(stored.X, problem)) {
      FinishedPlan plan = FinishPlan(Loaded(stored.X), problem);
      solution.thousandths = std::move(plan.thousandths);
      solution.X = std::move(plan.X);
      solution.value = plan.value;
      return solution;
    }
    stored.fault = ExactReason::ForbiddenShipment;
  }

  solution.exactReason = stored.fault;
  if (trace) trace->runs.emplace_back();
  ExactRun exact = RunExactMethod(problem, stored.basis, trace ? &trace->runs.back() : nullptr);
  solution.exactPivots = exact.pivots;
  FinishedPlan plan = FinishPlan(exact.shipments, problem);
  solution.status = plan.infeasible ? TransportStatus::Infeasible : TransportStatus::Optimal;
  solution.thousandths = std::move(plan.thousandths);
  solution.X = std::move(plan.X);
  solution.value = plan.value;
  return solution;
}

}  // namespace nodra::transport

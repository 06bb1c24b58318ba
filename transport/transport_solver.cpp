#include "transport/transport_solver.h"

#include <algorithm>

#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "transport/exact_numbers.h"
#include "transport/stepping_stone.h"
#include "transport/stored_real.h"

namespace nodra::transport {

Extended RoundHalfEven(Extended x) {
  if (x < 0) return -RoundHalfEven(-x);
  Extended whole = std::floor(x);
  Extended rest = x - whole;  // exact for x >= 0
  if (rest > 0.5L) return whole + 1;
  if (rest < 0.5L) return whole;
  return std::fmod(whole, 2.0L) == 0 ? whole : whole + 1;
}

FinishedPlan FinishPlan(const Matrix<Extended>& shipments, const TransportProblem& problem) {
  const int m = problem.m;
  const int n = problem.n;
  FinishedPlan plan;
  plan.thousandths = Matrix<Extended>(m + 1, n + 1);
  plan.X = Matrix<Real6>(m + 1, n + 1);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      Extended t = RoundHalfEven(shipments(i, j) * 1000);
      plan.thousandths(i, j) = t;
      plan.X(i, j) = t / 1000;
    }
  Real6 value = 0;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) value = value + plan.X(i, j) * problem.C(i, j);
  plan.value = value;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (problem.forbidden(i, j) && plan.X(i, j) > 0) plan.infeasible = true;
  return plan;
}

namespace {

struct StoredRun {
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
  PerturbAmounts(supply, demand, m, n);
  run.X = Matrix<StoredReal>(m + 1, n + 1);
  if (NorthWestCorner(supply, demand, m, n, run.X) != CornerOutcome::Spanning) {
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
    switch (Pivot(run.X, m, n, work)) {
      case PivotOutcome::Moved:
        ++run.pivots;
        break;
      case PivotOutcome::NoLoop:
        run.fault = ExactReason::NoLoop;
        return run;
      case PivotOutcome::LeavingTie:
        run.fault = ExactReason::LeavingTie;
        return run;
    }
  }
}

struct ExactRun {
  Matrix<Extended> shipments;
  int pivots = 0;
};

// Goes on from the stored method's last basis when it is a feasible start for the
// exact amounts, else starts again at the north-west corner.
ExactRun RunExactMethod(const TransportProblem& p, const std::vector<std::pair<int, int>>& basis) {
  const int m = p.m;
  const int n = p.n;
  ScaledAmounts amounts = ScaleAmounts(p);
  Matrix<ExactCost> G = ExactCosts(p);
  Matrix<ScaledAmount> X(m + 1, n + 1);
  // Every basic solution of the symbolically perturbed problem is non-degenerate, so
  // none of the stored method's faults can occur here.
  auto broken = [](const char* what) { throw std::logic_error(std::string("exact transportation method: ") + what); };
  if (!TreeShipments(basis, amounts.supply, amounts.demand, m, n, X)) {
    X = Matrix<ScaledAmount>(m + 1, n + 1);
    if (NorthWestCorner(amounts.supply, amounts.demand, m, n, X) != CornerOutcome::Spanning)
      broken("degenerate corner");
  }
  SteppingStoneWork<ExactCost> work(m, n);
  ExactRun run;
  for (;;) {
    TestOutcome test = OptimalityTest(G, X, m, n, work);
    if (test == TestOutcome::Optimal) break;
    if (test == TestOutcome::Undetermined) broken("basis undetermined");
    if (Pivot(X, m, n, work) != PivotOutcome::Moved) broken("pivot failed");
    ++run.pivots;
  }
  run.shipments = Matrix<Extended>(m + 1, n + 1);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) run.shipments(i, j) = AmountValue(X(i, j), amounts.exponent);
  return run;
}

Matrix<Extended> Loaded(const Matrix<StoredReal>& X) {
  Matrix<Extended> loaded(X.rows(), X.cols());
  for (int i = 0; i < X.rows(); ++i)
    for (int j = 0; j < X.cols(); ++j) loaded(i, j) = X(i, j);
  return loaded;
}

}  // namespace

TransportSolution SolveTransport(const TransportProblem& problem, SolveLimits limits) {
  TransportSolution solution;
  solution.m = problem.m;
  solution.n = problem.n;
  int cap = limits.pivotCap >= 0 ? limits.pivotCap : kPivotCapPerRoute * problem.m * problem.n;

  StoredRun stored = RunStoredMethod(problem, cap);
  solution.pivots = stored.pivots;
  if (stored.fault == ExactReason::None) {
    FinishedPlan plan = FinishPlan(Loaded(stored.X), problem);
    if (!plan.infeasible) {
      solution.thousandths = std::move(plan.thousandths);
      solution.X = std::move(plan.X);
      solution.value = plan.value;
      return solution;
    }
    stored.fault = ExactReason::ForbiddenShipment;
  }

  solution.exactReason = stored.fault;
  ExactRun exact = RunExactMethod(problem, stored.basis);
  solution.exactPivots = exact.pivots;
  FinishedPlan plan = FinishPlan(exact.shipments, problem);
  solution.status = plan.infeasible ? TransportStatus::Infeasible : TransportStatus::Optimal;
  solution.thousandths = std::move(plan.thousandths);
  solution.X = std::move(plan.X);
  solution.value = plan.value;
  return solution;
}

}  // namespace nodra::transport

/*
 * Builds a start plan by the chosen rule, then improves it with the stepping-stone method,
 * recording tests and pivots. All runs share one plan X, which the method pivots in place, so a
 * second run resumes from the first one's last basis. That second run happens only when forbidden
 * routes still carry goods at the penalty cost. A failure at any stage returns an empty result
 * with exact still false.
 */
#include "transport/started_run.h"

#include "transport/decimal_run.h"
#include "transport/lex_amount.h"
#include "transport/run_recorder.h"
#include "transport/stepping_stone.h"

namespace nodra::transport {

StartedRuns RunFromStart(const TransportProblem& p, StartRule rule) {
  StartedRuns out;
  DecimalData data = ReadDecimalData(p, ForbiddenCost::Penalty);
  if (!data.exact) return out;
  const int m = p.m, n = p.n, scale = data.scale;
  out.start.rule = rule;
  out.start.scale = scale;
  out.start.allocations = RunStartRule(rule, data.G, data.supply, data.demand, m, n);
  if (int(out.start.allocations.size()) != m + n - 1) return StartedRuns{};
  // Start route k holds its amount and ε_k.
  Matrix<LexAmount> X(m + 1, n + 1);
  for (std::size_t k = 0; k < out.start.allocations.size(); ++k) {
    const StartAllocation& a = out.start.allocations[k];
    X(a.cell.first, a.cell.second) = LexAmount::Unit(a.amount, k);
  }
  out.penalty = data.penalty;
  // A copy, because forbidden entries may be overwritten below while start.cost keeps the
  // penalties the rule compared.
  Matrix<ExactCost> G = data.G;
  out.start.cost = data.G;
  out.start.supply = std::move(data.supply);
  out.start.demand = std::move(data.demand);
  auto runMethod = [&](MethodKind kind, bool fromStart) {
    MethodRun run;
    run.kind = kind;
    run.decimalScale = scale;
    run.fromCorner = fromStart;
    std::vector<std::vector<Route>> ties;
    // Keeps references to G and X but computes its screening costs here, so G must not change
    // during a run.
    SteppingStone<LexAmount, ExactCost> method(G, X, m, n);
    RunRecorder<LexAmount, ExactCost> recorder(
        &run, method,
        [scale](const ExactCost& c) {
          return PotentialRecord{0, c.forbidden, UnitsValue(c.value, scale)};
        },
        [scale](const LexAmount& a) { return UnitsValue(a.value, scale); });
    recorder.start(X, m, n);
    // The method cannot cycle; the bound only guards a fault.
    const long cap = 50L * m * n + 100;
    for (long k = 0;; ++k) {
      const TestOutcome test = method.test();
      if (test == TestOutcome::Undetermined || k > cap) return false;
      recorder.tested(test == TestOutcome::Optimal);
      if (test == TestOutcome::Optimal) break;
      if (method.pivot() != PivotOutcome::Moved) return false;
      recorder.pivoted();
      const PivotRecord& pivot = run.pivots.back();
      std::vector<Route> tied;
      // Even loop places are giving routes. If two hold 5 with different ε parts, theta is the
      // smaller; the other falls to value 0 yet stays basic through its remaining ε.
      for (std::size_t s = 0; s < pivot.loop.size(); s += 2) {
        const Route r = pivot.loop[s];
        if (r != pivot.leaving && X(r.first, r.second).value == 0) tied.push_back(r);
      }
      ties.push_back(std::move(tied));
    }
    out.runs.push_back(std::move(run));
    out.ties.push_back(std::move(ties));
    return true;
  };
  if (!runMethod(MethodKind::Stored, true)) return StartedRuns{};
  bool shipsOverForbidden = false;
  // A basic route holding only an ε has value 0 and does not count as shipping.
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) shipsOverForbidden = shipsOverForbidden || (p.forbidden(i, j) && X(i, j).value > 0);
  if (shipsOverForbidden) {
    // Costs change but X does not, so the basis carries over.
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j)
        if (p.forbidden(i, j)) G(i, j) = ExactCost{1, 0};
    if (!runMethod(MethodKind::Exact, false)) return StartedRuns{};
  }
  out.shipments = Matrix<Extended>(m + 1, n + 1);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (X(i, j).value != 0) out.shipments(i, j) = UnitsValue(X(i, j).value, scale);
  out.exact = true;
  return out;
}

}  // namespace nodra::transport

/*
 * Solves a transportation problem on integers that share one power of ten, so sums and comparisons
 * of amounts and costs involve no rounding. ReadDecimalData builds the integers and rejects data
 * that do not fit; RunDecimalMethod starts from a north-west corner plan, then tests and pivots
 * while a recorder logs each step. Integers become Extended values only for the records and the
 * final shipments. Callers must check `exact` before using a result.
 */
#include "transport/decimal_run.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "transport/exact_numbers.h"
#include "transport/run_recorder.h"
#include "transport/stepping_stone.h"
#include "transport/transport_solver.h"
#include "workspace/exact_powers_of_ten.h"
#include "workspace/math/exact_decimal.h"
#include "workspace/math/typed_decimals.h"

namespace nodra::transport {

namespace {

std::string DecimalOf(const Real6& x) { return ShortestDecimal(x); }

}  // namespace

// 1250 units at scale 2 give 12.5. The scale indexes the table, so it must not be negative; scales
// past the table's end use pow.
Extended UnitsValue(Int128 units, int scale) {
  if (scale <= kMaxExactPowerOfTen) return static_cast<Extended>(units) / kExactPowersOfTen[std::size_t(scale)];
  return static_cast<Extended>(units) / std::pow(10.0L, Extended(scale));
}

std::string ShortestDecimal(const Real6& x) {
  const Extended v = x.load();
  if (v < 0) return "-" + ExactDecimal::FromReal6(Real6(-v)).toString();
  return ExactDecimal::FromReal6(x).toString();
}

// Amounts and costs are read at one scale, so each product has twice that scale: 2.5 times 0.4 is
// 25 * 4 = 100 at scale 2, which is 1. The result is empty when the texts cannot be held exactly
// or when a product or the sum overflows.
std::string ExactPlanTotal(const TransportProblem& p, const Matrix<Extended>& amounts) {
  std::vector<std::string> texts;
  std::vector<std::pair<std::size_t, std::size_t>> terms;  // amount, cost
  for (int i = 1; i <= p.m; ++i)
    for (int j = 1; j <= p.n; ++j) {
      if (amounts(i, j) == 0 || p.forbidden(i, j)) continue;
      terms.push_back({texts.size(), texts.size() + 1});
      texts.push_back(ShortestDecimal(Real6(amounts(i, j))));
      texts.push_back(ShortestDecimal(p.C(i, j)));
    }
  const TypedDecimals d(texts);
  if (!d.exact()) return "";
  DecimalUnits total = 0;
  for (auto [a, c] : terms) {
    DecimalUnits product = 0;
    if (__builtin_mul_overflow(d.value(a), d.value(c), &product) || __builtin_add_overflow(total, product, &total))
      return "";
  }
  return TypedDecimals::TextAtScale(total, 2 * d.scale());
}

// Rounds to a multiple of the scale's unit, ties going to even: 0.125 at scale 2 becomes 12.5,
// then 12, then 0.12.
Extended OnScale(Extended x, int scale) {
  const Extended unit = scale <= kMaxExactPowerOfTen ? kExactPowersOfTen[std::size_t(scale)] : std::pow(10.0L, scale);
  return RoundHalfEven(x * unit) / unit;
}

DecimalData ReadDecimalData(const TransportProblem& p, ForbiddenCost forbidden) {
  const int m = p.m, n = p.n;
  DecimalData out;
  // Texts: the supplies, the demands, then every allowed cost; a dummy's amount is
  // the exact difference of the totals, not its stored value.
  std::vector<std::string> texts;
  for (int i = 1; i <= m; ++i)
    texts.push_back(p.dummy == Dummy::Origin && i == m ? "0" : DecimalOf(p.supply[std::size_t(i)]));
  for (int j = 1; j <= n; ++j)
    texts.push_back(p.dummy == Dummy::Destination && j == n ? "0" : DecimalOf(p.demand[std::size_t(j)]));
  // Forbidden routes still take a slot, so that cost (i, j) stays at index m + n + (i - 1) * n +
  // (j - 1). With m = 2 and n = 3 the costs fill 5 to 10, "100" is at 11 and "1" at 12.
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) texts.push_back(p.forbidden(i, j) ? "0" : DecimalOf(p.G(i, j)));
  texts.push_back("100");
  texts.push_back("1");
  const TypedDecimals d(texts);
  if (!d.exact()) return out;
  std::vector<Int128>& supply = out.supply;
  std::vector<Int128>& demand = out.demand;
  supply.assign(std::size_t(m + 1), 0);
  demand.assign(std::size_t(n + 1), 0);
  for (int i = 1; i <= m; ++i) supply[std::size_t(i)] = d.value(std::size_t(i - 1));
  for (int j = 1; j <= n; ++j) demand[std::size_t(j)] = d.value(std::size_t(m + j - 1));
  Int128 supplied = 0, demanded = 0;
  for (int i = 1; i <= m; ++i)
    if (!(p.dummy == Dummy::Origin && i == m)) supplied += supply[std::size_t(i)];
  for (int j = 1; j <= n; ++j)
    if (!(p.dummy == Dummy::Destination && j == n)) demanded += demand[std::size_t(j)];
  // Supplies totalling 75 units against demands of 70 give a dummy destination 5. A zero or
  // negative difference is caught by the positivity checks below; without a dummy the totals must
  // match to the unit.
  if (p.dummy == Dummy::Origin) supply[std::size_t(m)] = demanded - supplied, supplied = demanded;
  if (p.dummy == Dummy::Destination) demand[std::size_t(n)] = supplied - demanded, demanded = supplied;
  if (supplied != demanded) return out;
  for (int i = 1; i <= m; ++i)
    if (supply[std::size_t(i)] <= 0) return out;
  for (int j = 1; j <= n; ++j)
    if (demand[std::size_t(j)] <= 0) return out;
  out.G = Matrix<ExactCost>(m + 1, n + 1);
  // The window's penalty, exactly: 100 above the largest working cost (a forbidden
  // route's own -1 or, maximising, 1 counted, as the window counts it), at least 100.
  const std::size_t hundred = std::size_t(m + n + m * n), one = hundred + 1;
  Int128 largest = p.anyForbidden && p.objective == Objective::Maximize ? d.value(one) : 0;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (!p.forbidden(i, j)) largest = std::max(largest, d.value(std::size_t(m + n + (i - 1) * n + (j - 1))));
  // At scale 1 a largest cost of 12.5 is 125 units, so the penalty is 125 + 1000 = 1125, or 112.5.
  const Int128 penalty = largest + d.value(hundred);
  out.penalty = TypedDecimals::TextAtScale(penalty, d.scale());
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      if (p.forbidden(i, j)) {
        // With M the route's cost is kept in a separate component from ordinary values; otherwise
        // the penalty is a plain cost on the common scale.
        out.G(i, j) = forbidden == ForbiddenCost::M ? ExactCost{1, 0} : ExactCost{0, penalty};
        continue;
      }
      out.G(i, j) = {0, d.value(std::size_t(m + n + (i - 1) * n + (j - 1)))};
    }
  out.scale = d.scale();
  out.exact = true;
  return out;
}

DecimalRun RunDecimalMethod(const TransportProblem& p, ForbiddenCost forbidden) {
  const int m = p.m, n = p.n;
  DecimalRun out;
  const DecimalData data = ReadDecimalData(p, forbidden);
  if (!data.exact) return out;
  std::vector<ScaledAmount> supply(std::size_t(m + 1)), demand(std::size_t(n + 1));
  for (int i = 1; i <= m; ++i) supply[std::size_t(i)].value = data.supply[std::size_t(i)];
  for (int j = 1; j <= n; ++j) demand[std::size_t(j)].value = data.demand[std::size_t(j)];
  // ε on every supply, m ε on the last demand, as the window's method perturbs.
  for (int i = 1; i <= m; ++i) supply[std::size_t(i)].epsilons = 1;
  // Both sides gain m ε and stay balanced. The first i < m supplies sum to i ε while the first j <
  // n demands have none, so a row and a column cannot run out together before the last cell.
  demand[std::size_t(n)].epsilons = m;
  const Matrix<ExactCost>& G = data.G;
  out.penalty = data.penalty;
  Matrix<ScaledAmount> X(m + 1, n + 1);
  // Failures from here on return a fresh DecimalRun, discarding the penalty and any steps already
  // recorded.
  if (NorthWestCorner(supply, demand, m, n, X) != CornerOutcome::Spanning) return DecimalRun{};
  const int scale = data.scale;
  out.scale = scale;
  out.run.kind = forbidden == ForbiddenCost::M ? MethodKind::Exact : MethodKind::Stored;
  out.run.decimalScale = scale;
  out.run.fromCorner = true;
  SteppingStone<ScaledAmount, ExactCost> method(G, X, m, n);
  RunRecorder<ScaledAmount, ExactCost> recorder(
      &out.run, method,
      [scale](const ExactCost& c) {
        return PotentialRecord{0, c.forbidden, UnitsValue(c.value, scale)};
      },
      [scale](const ScaledAmount& a) { return UnitsValue(a.value, scale); });
  recorder.start(X, m, n);
  // The pivots of a non-degenerate method are finite; the bound only guards a fault.
  const long cap = 50L * m * n + 100;
  for (long k = 0;; ++k) {
    const TestOutcome test = method.test();
    if (test == TestOutcome::Undetermined || k > cap) return DecimalRun{};
    recorder.tested(test == TestOutcome::Optimal);
    if (test == TestOutcome::Optimal) break;
    if (method.pivot() != PivotOutcome::Moved) return DecimalRun{};
    // Must come before the read of pivots.back() below, which expects this pivot's record to be
    // there.
    recorder.pivoted();
    const PivotRecord& pivot = out.run.pivots.back();
    std::vector<Route> tied;
    // A route can hold zero units and yet keep some ε. If 5 + ε and 5 + 2ε both drop by 5 + ε, the
    // first leaves and the second stays with ε, so it is listed as tied.
    for (std::size_t s = 0; s < pivot.loop.size(); s += 2) {
      const Route r = pivot.loop[s];
      if (r != pivot.leaving && X(r.first, r.second).value == 0) tied.push_back(r);
    }
    // Pushed even when empty, so that the lists stay in step with the pivots.
    out.tiedWithLeaving.push_back(std::move(tied));
  }
  out.shipments = Matrix<Extended>(m + 1, n + 1);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (X(i, j).value != 0) out.shipments(i, j) = UnitsValue(X(i, j).value, scale);
  out.exact = true;
  return out;
}

// Needs a run that finished with `exact` set, since the shipments matrix is sized only at the end
// of a completed run.
bool ShipsOverForbidden(const DecimalRun& run, const TransportProblem& p) {
  for (int i = 1; i <= p.m; ++i)
    for (int j = 1; j <= p.n; ++j)
      if (p.forbidden(i, j) && run.shipments(i, j) > 0) return true;
  return false;
}

}  // namespace nodra::transport

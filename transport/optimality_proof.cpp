/*
 * Checks a finished plan by duality in whole decimal units, with no rounding in the potentials or
 * reduced costs. The typed texts fix one common scale, the basic routes then spread the potentials
 * from origin 1, and these give the reduced costs that decide optimality. Last come the dual total
 * and the plan's total, for comparison. A text without an exact decimal or a basis that leaves a
 * line unreached ends the work early with exact still false.
 */
#include "transport/optimality_proof.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>

namespace nodra::transport {

namespace {

bool Maximising(const SolvedTransportProblem& p) { return p.problem.objective == Objective::Maximize; }

// sum += a b, false when the product or the sum overflows.
bool MultiplyAdd(DecimalUnits& sum, DecimalUnits a, DecimalUnits b) {
  // After a false result the sum must not be used, since an overflowing addition leaves the
  // wrapped value in it.
  DecimalUnits product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return false;
  return !__builtin_add_overflow(sum, product, &sum);
}

}  // namespace

OptimalityProof ProveOptimality(const SolvedTransportProblem& p, const TransportSolution& solution,
                                const Tableau& final) {
  const TransportProblem& q = p.problem;
  const int m = q.m, n = q.n;
  OptimalityProof proof;
  // These two join the typed texts so that the common scale can also hold a thousandth of a
  // shipped unit and the 100 added to the penalty.
  std::vector<std::string> texts{"0.001", "100"};
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (!q.forbidden(i, j)) texts.push_back(p.costTexts(i, j));
  for (int i = 1; i <= p.visibleOrigins; ++i) texts.push_back(p.supplyTexts[std::size_t(i)]);
  for (int j = 1; j <= p.visibleDestinations; ++j) texts.push_back(p.demandTexts[std::size_t(j)]);
  const TypedDecimals d(texts);
  if (!d.exact()) return proof;
  proof.scale = d.scale();
  auto units = [&](const std::string& text) { return d.unitsOf(text).value_or(0); };
  // Costs as typed; a basic forbidden route (shipping nothing) costs its penalty.
  DecimalUnits largest = 0;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      if (q.forbidden(i, j)) continue;
      const DecimalUnits typed = units(p.costTexts(i, j));
      largest = std::max(largest, Maximising(p) ? -typed : typed);
    }
  // Costs 4 and 7 give a penalty of 107. When maximising, benefits 4 and 7 count as -4 and -7,
  // largest stays 0 and a forbidden route gets a benefit of -100, worse than both.
  const DecimalUnits penalty = largest + units("100");
  auto cost = [&](int i, int j) {
    if (q.forbidden(i, j)) return Maximising(p) ? -penalty : penalty;
    return units(p.costTexts(i, j));
  };
  // u[1] = 0, then u + v = c along the basic routes.
  std::vector<DecimalUnits> pot(std::size_t(m + n + 1));
  // Nodes 1..m are origins and m + 1..m + n destinations; known keeps a node from being queued
  // twice.
  std::vector<std::uint8_t> known(std::size_t(m + n + 1));
  known[1] = 1;
  std::deque<int> queue{1};
  int reached = 1;
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    if (node <= m) {
      for (int j = 1; j <= n; ++j)
        if (final.basic(node, j) && !known[std::size_t(m + j)]) {
          pot[std::size_t(m + j)] = cost(node, j) - pot[std::size_t(node)];
          known[std::size_t(m + j)] = 1, ++reached, queue.push_back(m + j);
        }
    } else {
      for (int i = 1; i <= m; ++i)
        if (final.basic(i, node - m) && !known[std::size_t(i)]) {
          pot[std::size_t(i)] = cost(i, node - m) - pot[std::size_t(node)];
          known[std::size_t(i)] = 1, ++reached, queue.push_back(i);
        }
    }
  }
  // An unreached line has no potential tied to u[1], so no reduced cost in it would mean anything.
  if (reached != m + n) return proof;
  proof.exact = true;
  proof.potential = pot;
  proof.optimal = true;
  proof.reduced = Matrix<DecimalUnits>(m + 1, n + 1);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      if (q.forbidden(i, j) || final.basic(i, j)) continue;
      const DecimalUnits reduced = cost(i, j) - pot[std::size_t(i)] - pot[std::size_t(m + j)];
      // With c = 5, u = 2 and v = 4 the reduced cost is -1: shipping there would save 1 per unit,
      // so a minimising plan is not proved optimal.
      if (Maximising(p) ? reduced > 0 : reduced < 0) proof.optimal = false;
      proof.reduced(i, j) = reduced;
      if (reduced == 0) proof.zeroReduced.push_back(Route{i, j});
      if (reduced == 0 && !proof.alternative) proof.alternative = Route{i, j};
    }
  // Supplies times u plus demands times v, and the plan's total, at twice the scale.
  std::vector<DecimalUnits> supply(std::size_t(m + 1)), demand(std::size_t(n + 1));
  DecimalUnits supplied = 0, demanded = 0;
  for (int i = 1; i <= p.visibleOrigins; ++i) supplied += supply[std::size_t(i)] = units(p.supplyTexts[std::size_t(i)]);
  for (int j = 1; j <= p.visibleDestinations; ++j)
    demanded += demand[std::size_t(j)] = units(p.demandTexts[std::size_t(j)]);
  // A dummy has no typed text; its amount is the exact difference of the visible totals.
  if (q.dummy == Dummy::Origin) supply[std::size_t(m)] = demanded - supplied;
  if (q.dummy == Dummy::Destination) demand[std::size_t(n)] = supplied - demanded;
  const DecimalUnits thousandth = units("0.001");
  bool fits = true;
  // Once a step overflows, fits stays false and the later products are skipped, so the totals are
  // then only partial.
  for (int i = 1; i <= m; ++i) fits = fits && MultiplyAdd(proof.dualTotal, supply[std::size_t(i)], pot[std::size_t(i)]);
  for (int j = 1; j <= n; ++j)
    fits = fits && MultiplyAdd(proof.dualTotal, demand[std::size_t(j)], pot[std::size_t(m + j)]);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      const Extended t = solution.thousandths(i, j);
      if (t == 0 || q.forbidden(i, j)) continue;
      // Thousandths beyond 2^63 are no long long, but up to 10^36 they are 128-bit units.
      DecimalUnits shipped = 0;
      // The range test must come before the cast, as converting a value too large for the integer
      // type is undefined. At scale 3, 5 units shipped are 5000 thousandths, and at cost 2.5 they
      // add 5000 * 2500 = 12500000, which is 12.5 at scale 6.
      fits = fits && std::fabs(t) < 1e36L && !__builtin_mul_overflow(DecimalUnits(t), thousandth, &shipped) &&
             MultiplyAdd(proof.planTotal, shipped, cost(i, j));
    }
  proof.sumsKnown = fits;
  return proof;
}

}  // namespace nodra::transport

#include "assignment/dual_prices.h"

#include <algorithm>
#include <deque>

#include "workspace/real6.h"

namespace nodra::assignment {

DecimalText ReadDecimalText(std::string_view text) {
  DecimalText d = ParseDecimalText(text).value_or(DecimalText{false, "0", 0});
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back(), ++d.exponent;
  return d;
}

std::string TypedCosts::decimal(const BigInteger& count) const {
  const bool negative = count.isNegative();
  return ScaledDecimalText(negative, (negative ? -count : count).toString(), -scale);
}

namespace {

// Forbidden as the solver reads a value: below 0 once stored (a tiny negative value
// stores as 0). A value beyond the stored range keeps its sign.
bool StoredBelowZero(Extended value) {
  if (!(value < 0)) return false;
  try {
    return RoundToReal6(value) < 0;
  } catch (const RunTimeError&) {
    return true;
  }
}

}  // namespace

TypedCosts ReadTypedCosts(const AssignmentProblem& problem) {
  TypedCosts c;
  c.n = std::max(problem.servers, problem.tasks);
  c.units = Matrix<BigInteger>(c.n + 1, c.n + 1);
  c.allowed = Matrix<unsigned char>(c.n + 1, c.n + 1, 1);
  Matrix<DecimalText> typed(c.n + 1, c.n + 1, DecimalText{false, "0", 0});
  for (int i = 1; i <= problem.servers; ++i)
    for (int j = 1; j <= problem.tasks; ++j) {
      // Forbidden as the solver reads it: not a number, or below 0 once stored.
      if (StoredBelowZero(problem.values(i, j))) {
        c.allowed(i, j) = 0;
        continue;
      }
      typed(i, j) = ReadDecimalText(problem.texts(i, j));
      if (typed(i, j).digits != "0") c.scale = int(std::min<long>(c.scale, typed(i, j).exponent));
    }
  for (int i = 1; i <= c.n; ++i)
    for (int j = 1; j <= c.n; ++j) {
      const DecimalText& d = typed(i, j);
      if (!c.allowed(i, j) || d.digits == "0") continue;
      BigInteger v = BigInteger::FromDigits(d.digits);
      for (long k = c.scale; k < d.exponent; ++k) v.multiplySmall(10);
      c.units(i, j) = d.negative ? -v : v;
    }
  return c;
}

DualPrices ComputeDualPrices(const TypedCosts& costs, Objective objective, const std::vector<int>& taskOf) {
  const int n = costs.n;
  // Maximising is minimising the negated benefits; the prices are negated back.
  const bool negate = objective == Objective::Maximize;
  auto cost = [&](int i, int j) { return negate ? -costs.units(i, j) : costs.units(i, j); };

  // u[i] - u[k] <= cost(i, t) - cost(k, t) for every allowed (i, t), t the task of
  // row k: an edge k -> i. The shortest distances from a source joined to every row
  // by 0 satisfy them all; a negative cycle means a cheaper assignment exists.
  std::vector<int> rowOf(std::size_t(n + 1));
  for (int k = 1; k <= n; ++k) rowOf[std::size_t(taskOf[std::size_t(k)])] = k;
  struct Edge {
    int to;
    BigInteger weight;
  };
  std::vector<std::vector<Edge>> out(std::size_t(n + 1));
  for (int k = 1; k <= n; ++k) {
    const int t = taskOf[std::size_t(k)];
    const BigInteger assigned = cost(k, t);
    for (int i = 1; i <= n; ++i)
      if (i != k && costs.allowed(i, t)) out[std::size_t(k)].push_back({i, cost(i, t) - assigned});
  }
  DualPrices p;
  std::vector<BigInteger> dist(std::size_t(n + 1));
  std::vector<int> updates(std::size_t(n + 1), 0);
  std::vector<char> queued(std::size_t(n + 1), 1);
  std::deque<int> queue;
  for (int k = 1; k <= n; ++k) queue.push_back(k);
  while (!queue.empty()) {
    const int k = queue.front();
    queue.pop_front();
    queued[std::size_t(k)] = 0;
    for (const Edge& e : out[std::size_t(k)]) {
      BigInteger through = dist[std::size_t(k)] + e.weight;
      if (!(through < dist[std::size_t(e.to)])) continue;
      dist[std::size_t(e.to)] = std::move(through);
      if (++updates[std::size_t(e.to)] > n) return p;  // a negative cycle
      if (!queued[std::size_t(e.to)]) queued[std::size_t(e.to)] = 1, queue.push_back(e.to);
    }
  }
  p.found = true;
  p.u.assign(std::size_t(n + 1), BigInteger());
  p.v.assign(std::size_t(n + 1), BigInteger());
  for (int k = 1; k <= n; ++k) {
    const int t = taskOf[std::size_t(k)];
    p.u[std::size_t(k)] = dist[std::size_t(k)];
    p.v[std::size_t(t)] = cost(k, t) - dist[std::size_t(k)];
    p.total += costs.units(k, t);
  }
  if (negate)
    for (int k = 1; k <= n; ++k) p.u[std::size_t(k)] = -p.u[std::size_t(k)], p.v[std::size_t(k)] = -p.v[std::size_t(k)];
  return p;
}

}  // namespace nodra::assignment

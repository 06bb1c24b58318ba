// Random problems typed into the grid, solved by Calculate and by LEMON's network
// simplex on the same numbers (forbidden routes left out): the same value, infeasible
// exactly when no plan avoids the forbidden routes, shipments that add up to every
// supply and demand.
#include <gtest/gtest.h>
#include <lemon/list_graph.h>
#include <lemon/network_simplex.h>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "transport_desk.h"
#include "workspace/numbers.h"
#include "workspace/tolerance.h"

namespace nodra::transport {
namespace {

using testing::TransportDesk;

// A problem as integers: amounts in thousandths, costs in hundredths; nullopt forbidden.
struct RandomProblem {
  int m = 0, n = 0;  // visible sizes
  bool maximise = false;
  std::vector<std::int64_t> supply, demand;
  // Costs of routes (i, j), i in 1..m+1, j in 1..n+1: the extra row and column are
  // the cells a dummy reads.
  std::vector<std::vector<std::optional<std::int64_t>>> cost;
};

std::string Thousandths(std::int64_t v) {
  std::string s = FormatInteger(v / 1000);
  if (v % 1000) {
    std::string frac = FormatInteger(1000 + v % 1000).substr(1);
    s += "." + frac;
  }
  return s;
}

std::string Hundredths(std::int64_t v) {
  std::string s = FormatInteger(v / 100);
  if (v % 100) s += "." + FormatInteger(100 + v % 100).substr(1);
  return s;
}

RandomProblem Generate(std::mt19937_64& rng) {
  auto uniform = [&](std::int64_t lo, std::int64_t hi) { return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng); };
  RandomProblem p;
  // Mostly small and middle sizes, a share of the largest.
  p.m = int(uniform(0, 3) == 0 ? uniform(40, 48) : uniform(2, 20));
  p.n = int(uniform(0, 3) == 0 ? uniform(40, 48) : uniform(2, 20));
  p.maximise = uniform(0, 1) == 1;
  const int amountKind = int(uniform(0, 3));  // small integers (degenerate), large integers, decimals, mixed
  auto amount = [&]() -> std::int64_t {
    switch (amountKind) {
      case 0: return 1000 * uniform(1, 9);
      case 1: return 1000 * uniform(1, 1000000);
      case 2: return uniform(1, 1000000);  // up to 1000 with three decimals
      default: return uniform(0, 1) ? 1000 * uniform(1, 1000000) : uniform(1, 100000000);
    }
  };
  for (int i = 0; i < p.m; ++i) p.supply.push_back(amount());
  for (int j = 0; j < p.n; ++j) p.demand.push_back(amount());
  if (uniform(0, 3) == 0) {  // balanced: the last demand takes the difference when it can
    std::int64_t s = 0, d = 0;
    for (auto v : p.supply) s += v;
    for (int j = 0; j + 1 < p.n; ++j) d += p.demand[j];
    if (s > d) p.demand.back() = s - d;
  }
  const int forbiddenPercent = int(uniform(0, 3) == 0 ? 0 : uniform(1, 40));
  const bool decimalCosts = uniform(0, 1) == 1;
  const std::int64_t costTop = uniform(0, 1) ? 20 : 1000;
  p.cost.assign(p.m + 2, std::vector<std::optional<std::int64_t>>(p.n + 2));
  for (int i = 1; i <= p.m + 1; ++i)
    for (int j = 1; j <= p.n + 1; ++j) {
      bool dummyCell = i > p.m || j > p.n;
      if (dummyCell && uniform(0, 1)) {
        p.cost[i][j] = 0;  // the grid's default
        continue;
      }
      if (uniform(1, 100) <= forbiddenPercent) continue;
      p.cost[i][j] = decimalCosts ? uniform(0, 100 * costTop) : 100 * uniform(0, costTop);
    }
  return p;
}

void TypeInto(TransportDesk& desk, const RandomProblem& p) {
  desk.setSizes(p.m, p.n);
  for (int i = 1; i <= p.m; ++i) desk.costos.setCell(0, i + 1, Thousandths(p.supply[i - 1]));
  for (int j = 1; j <= p.n; ++j) desk.costos.setCell(j + 1, 0, Thousandths(p.demand[j - 1]));
  for (int i = 1; i <= p.m + 1; ++i)
    for (int j = 1; j <= p.n + 1; ++j)
      desk.costos.setCell(j + 1, i + 1, p.cost[i][j] ? Hundredths(*p.cost[i][j]) : "x");
}

struct OracleResult {
  bool feasible = false;
  long double value = 0;  // in the units typed
};

OracleResult Lemon(const RandomProblem& p) {
  std::int64_t s = 0, d = 0;
  for (auto v : p.supply) s += v;
  for (auto v : p.demand) d += v;
  const int m = p.m + (s < d ? 1 : 0);
  const int n = p.n + (s > d ? 1 : 0);
  lemon::ListDigraph g;
  std::vector<lemon::ListDigraph::Node> origin(m + 1), destination(n + 1);
  lemon::ListDigraph::NodeMap<std::int64_t> supply(g);
  for (int i = 1; i <= m; ++i) {
    origin[i] = g.addNode();
    supply[origin[i]] = i <= p.m ? p.supply[i - 1] : d - s;
  }
  for (int j = 1; j <= n; ++j) {
    destination[j] = g.addNode();
    supply[destination[j]] = -(j <= p.n ? p.demand[j - 1] : s - d);
  }
  lemon::ListDigraph::ArcMap<std::int64_t> cost(g);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (p.cost[i][j]) {
        auto arc = g.addArc(origin[i], destination[j]);
        cost[arc] = p.maximise ? -*p.cost[i][j] : *p.cost[i][j];
      }
  lemon::NetworkSimplex<lemon::ListDigraph, std::int64_t, std::int64_t> simplex(g);
  simplex.costMap(cost).supplyMap(supply);  // supplies add up to 0: every one is met exactly
  OracleResult result;
  if (simplex.run() != simplex.OPTIMAL) return result;
  result.feasible = true;
  long double total = simplex.totalCost<long double>() / 100000.0L;
  result.value = p.maximise ? -total : total;
  return result;
}

TEST(TransportOracle, RandomProblemsMatchLemon) {
  std::mt19937_64 rng(20240611);
  const Tolerance tolerance{1e-9L, 1e-6L};
  std::map<ExactReason, int> reasons;
  int infeasible = 0;
  const int kProblems = 3000;
  for (int t = 0; t < kProblems; ++t) {
    RandomProblem p = Generate(rng);
    TransportDesk desk;
    TypeInto(desk, p);
    TransportCalculation calc = desk.calculate(p.maximise);
    ASSERT_EQ(calc.input.status, InputStatus::Ready) << t;
    ++reasons[calc.solution.exactReason];
    OracleResult oracle = Lemon(p);
    ASSERT_EQ(calc.solution.status == TransportStatus::Optimal, oracle.feasible) << "problem " << t;
    if (!oracle.feasible) {
      ++infeasible;
      continue;
    }
    Extended value = calc.solution.value;
    ASSERT_TRUE(tolerance.equal(value, oracle.value))
        << "problem " << t << ": " << double(value) << " vs " << double(oracle.value);

    const TransportProblem& q = calc.input.problem;
    for (int i = 1; i <= q.m; ++i) {
      Extended row = 0;
      for (int j = 1; j <= q.n; ++j) row += calc.solution.thousandths(i, j);
      ASSERT_TRUE(tolerance.equal(row / 1000, q.supply[i])) << "problem " << t << " origin " << i;
    }
    for (int j = 1; j <= q.n; ++j) {
      Extended col = 0;
      for (int i = 1; i <= q.m; ++i) col += calc.solution.thousandths(i, j);
      ASSERT_TRUE(tolerance.equal(col / 1000, q.demand[j])) << "problem " << t << " destination " << j << ": " << double(col / 1000) << " vs "
                                                       << double(Extended(q.demand[j])) << " m=" << q.m << " n=" << q.n
                                                       << " reason " << int(calc.solution.exactReason)
                                                       << " pivots " << calc.solution.pivots;
    }
  }
  std::string summary = "infeasible " + std::to_string(infeasible) + "; exact method:";
  for (auto [reason, count] : reasons) summary += " " + std::to_string(int(reason)) + "=" + std::to_string(count);
  RecordProperty("summary", summary);
  std::cout << summary << "\n";
}

}  // namespace
}  // namespace nodra::transport

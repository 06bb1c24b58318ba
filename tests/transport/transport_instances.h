#pragma once
// Random transportation problems for the oracle test and the benchmark: typed into
// the grid as the user would, and solved independently by LEMON's network simplex
// on the same numbers (forbidden routes left out).
#include <lemon/list_graph.h>
#include <lemon/network_simplex.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "transport_desk.h"
#include "workspace/numbers.h"

namespace nodra::transport::testing {

enum class AmountKind {
  SmallIntegers,   // 1..9: many equal partial sums, degenerate without the perturbation
  LargeIntegers,   // up to 1E6: beyond the reach of the perturbation in Real6
  Decimals,        // up to 1000 with three decimals
  Mixed,           // integers and decimals (three places) up to 1E6
  LargeMultiples,  // multiples of 100000 up to 500000: equal partial sums the perturbation cannot split
  Integers,        // 1..1000
  Large,           // 1..1E7: the perturbation below the reach of Real6
  Equal,           // every amount 5: as degenerate as a problem gets
};

struct RandomShape {
  int m = 2, n = 2;  // visible origins and destinations
  bool maximise = false;
  AmountKind amounts = AmountKind::SmallIntegers;
  bool balanced = false;  // the last demand takes the difference when it can
  int forbiddenPercent = 0;
  bool decimalCosts = false;  // hundredths
  std::int64_t costTop = 20;
};

// A problem as integers: amounts in thousandths, costs in hundredths.
struct RandomProblem {
  RandomShape shape;
  std::vector<std::int64_t> supply, demand;
  // Routes (i, j), i in 1..m+1, j in 1..n+1 (the extra row and column are the cells
  // a dummy reads); nullopt is a forbidden route.
  std::vector<std::vector<std::optional<std::int64_t>>> cost;
};

inline std::string FixedText(std::int64_t v, std::int64_t unit, int digits) {
  std::string s = FormatInteger(v / unit);
  if (v % unit) s += "." + FormatInteger(unit + v % unit).substr(1, std::size_t(digits));
  return s;
}

inline RandomShape RandomShapeOf(std::mt19937_64& rng) {
  auto uniform = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
  };
  RandomShape s;
  s.m = int(uniform(0, 3) == 0 ? uniform(40, 48) : uniform(2, 20));
  s.n = int(uniform(0, 3) == 0 ? uniform(40, 48) : uniform(2, 20));
  s.maximise = uniform(0, 1) == 1;
  s.amounts = AmountKind(uniform(0, 4));
  s.balanced = uniform(0, 3) == 0;
  s.forbiddenPercent = int(uniform(0, 3) == 0 ? 0 : uniform(1, 40));
  s.decimalCosts = uniform(0, 1) == 1;
  s.costTop = uniform(0, 1) ? 20 : 1000;
  return s;
}

// The kinds of problem the speed of Calculate is measured on, at any size.
struct Family {
  const char* name;
  RandomShape shape;  // sizes set by SizedAs
  RandomShape sizedAs(int m, int n) const {
    RandomShape s = shape;
    s.m = m;
    s.n = n;
    return s;
  }
};

inline std::vector<Family> SpeedFamilies() {
  auto family = [](const char* name, AmountKind amounts, bool balanced, int forbidden, bool decimalCosts, bool maximise,
                   std::int64_t costTop) {
    RandomShape s;
    s.amounts = amounts;
    s.balanced = balanced;
    s.forbiddenPercent = forbidden;
    s.decimalCosts = decimalCosts;
    s.maximise = maximise;
    s.costTop = costTop;
    return Family{name, s};
  };
  return {
      family("random", AmountKind::Mixed, false, 0, true, false, 1000),
      family("integers", AmountKind::Integers, false, 0, false, false, 1000),
      family("decimals", AmountKind::Decimals, false, 0, true, true, 1000),
      family("large amounts 1e7", AmountKind::Large, false, 0, false, false, 1000),
      family("degenerate", AmountKind::SmallIntegers, true, 0, false, false, 20),
      family("equal amounts", AmountKind::Equal, false, 0, false, false, 1000),
      family("40% forbidden", AmountKind::Decimals, false, 40, true, true, 1000),
      family("90% forbidden", AmountKind::Integers, false, 90, false, false, 1000),
  };
}

inline RandomProblem Generate(const RandomShape& shape, std::mt19937_64& rng) {
  auto uniform = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
  };
  RandomProblem p;
  p.shape = shape;
  const int m = shape.m, n = shape.n;
  auto amount = [&]() -> std::int64_t {
    switch (shape.amounts) {
      case AmountKind::SmallIntegers: return 1000 * uniform(1, 9);
      case AmountKind::LargeIntegers: return 1000 * uniform(1, 1000000);
      case AmountKind::Decimals: return uniform(1, 1000000);
      case AmountKind::Mixed: return uniform(0, 1) ? 1000 * uniform(1, 1000000) : uniform(1, 1000000000);
      case AmountKind::LargeMultiples: return 100000000 * uniform(1, 5);
      case AmountKind::Integers: return 1000 * uniform(1, 1000);
      case AmountKind::Large: return 1000 * uniform(1, 10000000);
      case AmountKind::Equal: return 5000;
    }
    return 1000;
  };
  for (int i = 0; i < m; ++i) p.supply.push_back(amount());
  for (int j = 0; j < n; ++j) p.demand.push_back(amount());
  if (shape.balanced) {
    std::int64_t s = 0, d = 0;
    for (auto v : p.supply) s += v;
    for (int j = 0; j + 1 < n; ++j) d += p.demand[std::size_t(j)];
    if (s > d) p.demand.back() = s - d;
  }
  p.cost.assign(std::size_t(m + 2), std::vector<std::optional<std::int64_t>>(std::size_t(n + 2)));
  for (int i = 1; i <= m + 1; ++i)
    for (int j = 1; j <= n + 1; ++j) {
      bool dummyCell = i > m || j > n;
      if (dummyCell && uniform(0, 1)) {
        p.cost[i][j] = 0;  // the grid's default
        continue;
      }
      if (uniform(1, 100) <= shape.forbiddenPercent) continue;
      p.cost[i][j] = shape.decimalCosts ? uniform(0, 100 * shape.costTop) : 100 * uniform(0, shape.costTop);
    }
  return p;
}

inline void TypeInto(TransportDesk& desk, const RandomProblem& p) {
  const int m = p.shape.m, n = p.shape.n;
  desk.setSizes(m, n);
  for (int i = 1; i <= m; ++i) desk.costs.setCell(0, i + 1, FixedText(p.supply[std::size_t(i - 1)], 1000, 3));
  for (int j = 1; j <= n; ++j) desk.costs.setCell(j + 1, 0, FixedText(p.demand[std::size_t(j - 1)], 1000, 3));
  for (int i = 1; i <= m + 1; ++i)
    for (int j = 1; j <= n + 1; ++j)
      desk.costs.setCell(j + 1, i + 1, p.cost[i][j] ? FixedText(*p.cost[i][j], 100, 2) : "x");
}

// The problem balanced exactly, as a network: origins supply, destinations demand.
class LemonTransport {
 public:
  explicit LemonTransport(const RandomProblem& p) : supply_(graph_), cost_(graph_), simplex_(graph_) {
    std::int64_t s = 0, d = 0;
    for (auto v : p.supply) s += v;
    for (auto v : p.demand) d += v;
    const int m = p.shape.m + (s < d ? 1 : 0);
    const int n = p.shape.n + (s > d ? 1 : 0);
    std::vector<lemon::ListDigraph::Node> origin(std::size_t(m + 1)), destination(std::size_t(n + 1));
    for (int i = 1; i <= m; ++i) {
      origin[i] = graph_.addNode();
      supply_[origin[i]] = i <= p.shape.m ? p.supply[std::size_t(i - 1)] : d - s;
    }
    for (int j = 1; j <= n; ++j) {
      destination[j] = graph_.addNode();
      supply_[destination[j]] = -(j <= p.shape.n ? p.demand[std::size_t(j - 1)] : s - d);
    }
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j)
        if (p.cost[i][j]) {
          auto arc = graph_.addArc(origin[i], destination[j]);
          cost_[arc] = p.shape.maximise ? -*p.cost[i][j] : *p.cost[i][j];
        }
    sign_ = p.shape.maximise ? -1 : 1;
  }

  // The optimal value in the units typed; nullopt when no plan avoids the forbidden routes.
  std::optional<long double> run() {
    simplex_.reset();
    simplex_.costMap(cost_).supplyMap(supply_);  // supplies add up to 0: each is met exactly
    if (simplex_.run() != simplex_.OPTIMAL) return std::nullopt;
    return sign_ * simplex_.totalCost<long double>() / 100000.0L;
  }

 private:
  lemon::ListDigraph graph_;
  lemon::ListDigraph::NodeMap<std::int64_t> supply_;
  lemon::ListDigraph::ArcMap<std::int64_t> cost_;
  lemon::NetworkSimplex<lemon::ListDigraph, std::int64_t, std::int64_t> simplex_;
  int sign_ = 1;
};

}  // namespace nodra::transport::testing

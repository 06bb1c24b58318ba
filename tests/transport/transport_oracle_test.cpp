// Random problems typed into the grid, solved by Calculate and by LEMON's network
// simplex on the same numbers (forbidden routes left out): the same value, infeasible
// exactly when no plan avoids the forbidden routes, shipments that add up to every
// supply and demand.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>
#include <string>

#include "transport_instances.h"
#include "workspace/tolerance.h"

namespace nodra::transport {
namespace {

using namespace testing;

TEST(TransportOracle, RandomProblemsMatchLemon) {
  std::mt19937_64 rng(20240611);
  const Tolerance tolerance{1e-9L, 1e-6L};
  std::map<std::string, int> reasons;
  int infeasible = 0;
  const int kProblems = 3000;
  for (int t = 0; t < kProblems; ++t) {
    RandomProblem p = Generate(RandomShapeOf(rng), rng);
    TransportDesk desk;
    TypeInto(desk, p);
    TransportCalculation calc = desk.calculate(p.shape.maximise);
    ASSERT_EQ(calc.input.status, InputStatus::Ready) << t;
    ++reasons[std::to_string(int(p.shape.amounts)) + (p.shape.decimalCosts ? "d" : "i") + ":" +
              std::to_string(int(calc.solution.exactReason))];
    std::optional<long double> oracle = LemonTransport(p).run();
    ASSERT_EQ(calc.solution.status == TransportStatus::Optimal, oracle.has_value()) << "problem " << t;
    if (!oracle) {
      ++infeasible;
      continue;
    }
    Extended value = calc.solution.value;
    ASSERT_TRUE(tolerance.equal(value, *oracle))
        << "problem " << t << ": " << double(value) << " vs " << double(*oracle);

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
  for (auto [reason, count] : reasons) summary += " " + reason + "=" + std::to_string(count);
  RecordProperty("summary", summary);
  std::cout << summary << "\n";
}

}  // namespace
}  // namespace nodra::transport

// Random problems typed into the grid, solved by Calculate and by LEMON's network
// simplex on the same numbers (forbidden routes left out): the same value, infeasible
// exactly when no plan avoids the forbidden routes, shipments that add up to every
// supply and demand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>

#include "support/tolerance.h"
#include "transport_instances.h"

namespace nodra::transport {
namespace {

using namespace testing;

const char* const kReasonNames[] = {"none",        "zero corner route", "basis undetermined", "no loop",
                                    "leaving tie", "repeated basis",    "pivot cap",          "forbidden shipment"};

// NODRA_ORACLE_SEED picks other problems than the fixed ones.
std::uint64_t Seed() {
  const char* seed = std::getenv("NODRA_ORACLE_SEED");
  return seed ? std::strtoull(seed, nullptr, 10) : 20240611;
}

TEST(TransportOracle, RandomProblemsMatchLemon) {
  std::mt19937_64 rng(Seed());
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
    ++reasons[kReasonNames[int(calc.solution.exactReason)]];
    std::optional<long double> oracle = LemonTransport(p).run();
    ASSERT_EQ(calc.solution.status == TransportStatus::Optimal, oracle.has_value()) << "problem " << t;
    if (!oracle) {
      ++infeasible;
      continue;
    }
    Extended value = calc.solution.value;
    ASSERT_TRUE(tolerance.equal(value, *oracle))
        << "problem " << t << ": " << double(value) << " vs " << double(*oracle);

    // Every typed amount, and the difference of the totals for a dummy, is shipped in
    // full, to the thousandth.
    const TransportProblem& q = calc.input.problem;
    std::int64_t difference = 0;
    for (auto v : p.supply) difference += v;
    for (auto v : p.demand) difference -= v;
    auto amountOf = [&](const std::vector<std::int64_t>& typed, int k) {
      return k <= int(typed.size()) ? typed[std::size_t(k - 1)] : std::abs(difference);
    };
    for (int i = 1; i <= q.m; ++i) {
      Extended row = 0;
      for (int j = 1; j <= q.n; ++j) row += calc.solution.thousandths(i, j);
      ASSERT_EQ(row, amountOf(p.supply, i)) << "problem " << t << " origin " << i;
    }
    for (int j = 1; j <= q.n; ++j) {
      Extended col = 0;
      for (int i = 1; i <= q.m; ++i) col += calc.solution.thousandths(i, j);
      ASSERT_EQ(col, amountOf(p.demand, j)) << "problem " << t << " destination " << j;
    }
  }
  std::string summary = "infeasible " + std::to_string(infeasible) + "; exact method taking over:";
  for (auto [reason, count] : reasons) summary += " " + reason + " " + std::to_string(count);
  RecordProperty("summary", summary);
  std::cout << summary << "\n";
}

}  // namespace
}  // namespace nodra::transport

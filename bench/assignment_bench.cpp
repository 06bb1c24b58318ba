// A whole assignment calculation (reading the grid's texts, preparing, solving, the
// total) at 50 x 50, and LEMON's network simplex on the same instances.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "assignment/assignment_report.h"
#include "assignment/assignment_solver.h"
#include "assignment/assignment_instances.h"

namespace {

using namespace nodra::assignment;
using nodra::Objective;
using namespace nodra::assignment::testing;

constexpr int kSize = 50;

RandomInstance Random(Objective objective, ValueKind values, double forbiddenShare, unsigned seed) {
  std::mt19937_64 rng(seed);
  return MakeInstance({kSize, kSize, objective, values, forbiddenShare}, rng);
}

// One server whose only allowed task is dear: the fixed penalty of the forbidden pairs
// lets them win, and the problem is solved again with a dominating penalty.
RandomInstance ForbiddenRetry() {
  std::mt19937_64 rng(5);
  return InstanceOf(kSize, kSize, Objective::Minimize, [&](int i, int j) -> long long {
    if (i == 1) return j == kSize ? 1000 : -1;
    return j == kSize ? 0 : 900 + (long long)(rng() % 101);
  });
}

struct Named {
  const char* name;
  RandomInstance instance;
};

const std::vector<Named>& Instances() {
  static const std::vector<Named> all = {
      {"random_decimals_min", Random(Objective::Minimize, ValueKind::Decimals, 0, 1)},
      {"random_decimals_max", Random(Objective::Maximize, ValueKind::Decimals, 0, 2)},
      {"all_equal", Random(Objective::Minimize, ValueKind::AllEqual, 0, 3)},
      {"random_0_1_2", Random(Objective::Minimize, ValueKind::SmallIntegers, 0, 4)},
      // The 0/1/2 pattern with the most covering steps found (two).
      {"pattern_0_1_2",
       InstanceOf(kSize, kSize, Objective::Minimize, [](int i, int j) { return std::min(2, i * j % 6); })},
      // Costs i * j: 1176 covering steps, the most of any instance here.
      {"product_i_j", InstanceOf(kSize, kSize, Objective::Minimize, [](int i, int j) { return i * j; })},
      {"half_forbidden_min", Random(Objective::Minimize, ValueKind::Decimals, 0.5, 6)},
      {"half_forbidden_max", Random(Objective::Maximize, ValueKind::Decimals, 0.5, 7)},
      {"forbidden_second_solve", ForbiddenRetry()},
  };
  return all;
}

double SecondsPerCall(const auto& call, int repetitions) {
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < repetitions; ++k) call();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repetitions;
}

void BM_AssignmentCalculate(benchmark::State& state, const Named* named) {
  const RandomInstance& inst = named->instance;
  const CellText cell = inst.table.cellText();
  const Objective objective = inst.numeric.objective;
  auto calculate = [&] {
    const AssignmentResult r = SolveAssignment(ReadAssignment(kSize, kSize, objective, cell).problem);
    return std::pair{r, r.status == AssignmentStatus::Optimal
                            ? PresentAssignment(r, ReadAssignmentLabels(kSize, kSize, cell))
                            : AssignmentView{}};
  };
  const auto [probe, probeView] = calculate();
  double ours = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto out = calculate();
    ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(out);
  }
  ours /= double(state.iterations());
  const double lemon = SecondsPerCall([&] { benchmark::DoNotOptimize(LemonOptimum(inst.numeric)); }, 50);
  state.counters["lemon_us"] = lemon * 1e6;
  state.counters["ratio"] = ours / lemon;
  state.counters["second_solve"] = probe.penaltyRaised;
  state.SetLabel(probe.status == AssignmentStatus::Optimal ? "optimal " + probeView.valueText : "infeasible");
}

void BM_AssignmentLemon(benchmark::State& state, const Named* named) {
  for (auto _ : state) benchmark::DoNotOptimize(LemonOptimum(named->instance.numeric));
}

const bool kRegistered = [] {
  for (const Named& named : Instances()) {
    benchmark::RegisterBenchmark((std::string("AssignmentCalculate/") + named.name).c_str(),
                                 BM_AssignmentCalculate, &named)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("AssignmentLemon/") + named.name).c_str(), BM_AssignmentLemon,
                                 &named)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace

// The transportation Calculate at 48 x 48 (the grid read, balanced, solved and its
// results built) on four kinds of problems, next to LEMON's network simplex on the
// same numbers; each reports its ratio to LEMON ("x_lemon") and how often the exact
// method took over. The target is under 10 ms per Calculate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "transport/transport_instances.h"  // tests/transport

namespace {

using namespace nodra::transport;
using namespace nodra::transport::testing;

constexpr int kSize = 48;
constexpr int kInstances = 8;

RandomShape ShapeOf(int kind) {
  RandomShape s;
  s.m = s.n = kSize;
  switch (kind) {
    case 0:  // random: integer amounts and costs
      s.amounts = AmountKind::SmallIntegers;
      s.costTop = 1000;
      break;
    case 1:  // degenerate integer amounts: few values, balanced
      s.amounts = AmountKind::SmallIntegers;
      s.balanced = true;
      s.costTop = 20;
      break;
    case 2:  // large amounts with equal partial sums: beyond the reach of the perturbation
      s.amounts = AmountKind::LargeMultiples;
      s.costTop = 1000;
      break;
    default:  // many forbidden routes, decimal costs, maximised
      s.amounts = AmountKind::Decimals;
      s.forbiddenPercent = 40;
      s.decimalCosts = true;
      s.maximise = true;
      break;
  }
  return s;
}

const char* kLabels[] = {"random", "degenerate", "large amounts", "40% forbidden"};

std::vector<RandomProblem> Instances(int kind) {
  std::mt19937_64 rng(1000 + kind);
  std::vector<RandomProblem> problems;
  for (int k = 0; k < kInstances; ++k) problems.push_back(Generate(ShapeOf(kind), rng));
  return problems;
}

template <class F>
double SecondsPerRun(F&& run) {
  using Clock = std::chrono::steady_clock;
  int runs = 0;
  auto start = Clock::now();
  do {
    run();
    ++runs;
  } while (Clock::now() - start < std::chrono::milliseconds(300));
  return std::chrono::duration<double>(Clock::now() - start).count() / runs;
}

void BM_TransportCalculate(benchmark::State& state) {
  const int kind = int(state.range(0));
  std::vector<RandomProblem> problems = Instances(kind);
  std::vector<std::unique_ptr<TransportDesk>> desks;
  for (const RandomProblem& p : problems) {
    desks.push_back(std::make_unique<TransportDesk>());
    TypeInto(*desks.back(), p);
  }
  std::size_t next = 0;
  int exact = 0;
  auto calculate = [&] {
    std::size_t k = next++ % desks.size();
    TransportCalculation calc = desks[k]->calculate(problems[k].shape.maximise);
    benchmark::DoNotOptimize(calc.results.valueCaption.data());
    return calc.solution.exactReason != ExactReason::None;
  };
  for (auto _ : state) calculate();
  for (std::size_t k = 0; k < desks.size(); ++k) exact += calculate();
  std::vector<std::unique_ptr<LemonTransport>> lemons;
  for (const RandomProblem& p : problems) lemons.push_back(std::make_unique<LemonTransport>(p));
  std::size_t nextLemon = 0;
  const double lemon = SecondsPerRun([&] { benchmark::DoNotOptimize(lemons[nextLemon++ % lemons.size()]->run()); });
  state.counters["x_lemon"] = SecondsPerRun(calculate) / lemon;
  state.counters["exact_share"] = double(exact) / double(desks.size());
  state.SetLabel(kLabels[kind]);
}
BENCHMARK(BM_TransportCalculate)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_LemonTransport(benchmark::State& state) {
  std::vector<RandomProblem> problems = Instances(int(state.range(0)));
  std::vector<std::unique_ptr<LemonTransport>> lemons;
  for (const RandomProblem& p : problems) lemons.push_back(std::make_unique<LemonTransport>(p));
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lemons[next++ % lemons.size()]->run());
  state.SetLabel(kLabels[state.range(0)]);
}
BENCHMARK(BM_LemonTransport)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

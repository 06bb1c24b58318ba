// The transportation Calculate (grid read, balanced, solved, its results built and
// applied to the solution grid) swept over sizes n x n, n = 10..48, on every family of
// problems, next to LEMON's network simplex on the same numbers with its graph built
// in the time. Counters: the read, the solver and the presentation timed apart (ms),
// LEMON (ms), the solver's ratio to LEMON ("x_lemon", each timed on its own;
// "x_lemon_paired", the two run in turn on each instance), pivots per problem and how
// often the exact method took over. Targets at 48 x 48: the whole Calculate under
// 2 ms, the solver within 10 x LEMON. BM_TransportSteps measures the steps view.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "transport/transport_instances.h"  // tests/transport
#include "transport/transport_steps.h"
#include "transport/transport_trace.h"
#include "window_timing.h"

namespace {

using namespace nodra::transport;
using namespace nodra::transport::testing;

constexpr int kInstances = 8;

using nodra::bench::FastestMillisecondsPerRun;
using nodra::bench::PairedRatio;

void BM_TransportCalculate(benchmark::State& state) {
  const Family family = SpeedFamilies()[std::size_t(state.range(0))];
  const int size = int(state.range(1));
  std::mt19937_64 rng(1000 + std::uint64_t(state.range(0)) * 100 + std::uint64_t(size));
  std::vector<RandomProblem> problems;
  std::vector<std::unique_ptr<TransportDesk>> desks;
  for (int k = 0; k < kInstances; ++k) {
    problems.push_back(Generate(family.sizedAs(size, size), rng));
    desks.push_back(std::make_unique<TransportDesk>());
    TypeInto(*desks.back(), problems.back());
  }
  const bool maximise = family.shape.maximise;
  std::size_t next = 0;
  for (auto _ : state) {
    TransportDesk& desk = *desks[next++ % desks.size()];
    TransportCalculation calc = desk.calculate(maximise);
    benchmark::DoNotOptimize(calc.results.valueCaption.data());
  }

  std::vector<TransportInput> inputs;
  std::vector<TransportSolution> solutions;
  int exact = 0, pivots = 0;
  for (auto& desk : desks) {
    desk->calculate(maximise);  // the marks written: the read below reads what a second Calculate reads
    inputs.push_back(
        ReadTransport(desk->reader(), desk->costs.rowCount(), desk->costs.colCount(), ObjectiveOf(maximise)));
    solutions.push_back(SolveTransport(inputs.back().problem));
    exact += solutions.back().exactReason != ExactReason::None;
    pivots += solutions.back().pivots + solutions.back().exactPivots;
  }
  auto pick = [](int run) { return std::size_t(run) % kInstances; };
  const double read = FastestMillisecondsPerRun([&](int r) {
    TransportDesk& desk = *desks[pick(r)];
    benchmark::DoNotOptimize(
        ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), ObjectiveOf(maximise)));
  });
  const double solve =
      FastestMillisecondsPerRun([&](int r) { benchmark::DoNotOptimize(SolveTransport(inputs[pick(r)].problem)); });
  const double present = FastestMillisecondsPerRun(
      [&](int r) { benchmark::DoNotOptimize(PresentTransport(solutions[pick(r)], desks[pick(r)]->reader())); });
  auto runLemon = [&](int r) {
    LemonTransport network(problems[pick(r)]);
    benchmark::DoNotOptimize(network.run());
  };
  const double lemon = FastestMillisecondsPerRun(runLemon);
  const double paired =
      PairedRatio([&](int r) { benchmark::DoNotOptimize(SolveTransport(inputs[pick(r)].problem)); }, runLemon);
  state.counters["read_ms"] = read;
  state.counters["solve_ms"] = solve;
  state.counters["present_ms"] = present;
  state.counters["lemon_ms"] = lemon;
  state.counters["x_lemon"] = solve / lemon;
  state.counters["x_lemon_paired"] = paired;
  state.counters["pivots"] = double(pivots) / kInstances;
  state.counters["exact_share"] = double(exact) / kInstances;
  state.SetLabel(family.name);
}
BENCHMARK(BM_TransportCalculate)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(SpeedFamilies().size()) - 1, 1), {10, 16, 24, 32, 40, 48}})
    ->ArgNames({"family", "n"})
    ->Unit(benchmark::kMillisecond);

// The steps at 48 x 48: solving again with the trace and listing the steps (what
// opening the steps window costs), then showing a step (the tableau rebuilt from
// the pivots); targets 100 ms and 30 ms. "trace_kb" is the trace kept.
void BM_TransportSteps(benchmark::State& state) {
  const Family family = SpeedFamilies()[std::size_t(state.range(0))];
  std::mt19937_64 rng(77 + std::uint64_t(state.range(0)));
  TransportDesk desk;
  TypeInto(desk, Generate(family.sizedAs(48, 48), rng));
  desk.calculate(family.shape.maximise);
  const TransportInput in =
      ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), ObjectiveOf(family.shape.maximise));
  auto solved = std::make_shared<const SolvedTransportProblem>(RecordSolvedTransport(in.problem, desk.reader()));
  auto open = [&] {
    TransportTrace trace;
    auto solution = std::make_shared<const TransportSolution>(SolveTransport(solved->problem, {}, &trace));
    auto kept = std::make_shared<const TransportTrace>(std::move(trace));
    return std::make_pair(BuildTransportSteps(solved, solution, kept), kept);
  };
  for (auto _ : state) benchmark::DoNotOptimize(open().first.stepCount());
  auto [document, trace] = open();
  double bytes = 0;
  for (const MethodRun& run : trace->runs)
    for (const PivotRecord& p : run.pivots)
      bytes +=
          double(sizeof(PivotRecord) + p.potentials.size() * sizeof(PotentialRecord) + p.loop.size() * sizeof(Route));
  const int middle = document.stepCount() / 2, last = document.stepCount() - 1;
  state.counters["middle_step_ms"] =
      FastestMillisecondsPerRun([&](int) { benchmark::DoNotOptimize(document.step(middle).blocks.size()); });
  state.counters["last_step_ms"] =
      FastestMillisecondsPerRun([&](int) { benchmark::DoNotOptimize(document.step(last).blocks.size()); });
  state.counters["steps"] = document.stepCount();
  state.counters["trace_kb"] = bytes / 1024;
  state.SetLabel(family.name);
}
BENCHMARK(BM_TransportSteps)
    ->DenseRange(0, int(SpeedFamilies().size()) - 1, 1)
    ->ArgNames({"family"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

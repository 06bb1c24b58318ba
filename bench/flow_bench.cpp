// The maximum-flow Calculate, swept over n = 10..50 nodes so growth shows, on the
// families a student meets: dense random reals up to 1E30, dense integers,
// one-decimal and two-decimal capacities, large integers up to 1E7, a sparse
// network, and a layered network that needs one augmenting path per unit arc.
// Each family is timed in pieces: reading the grid's texts (BM_FlowRead), the
// solver alone with its ratio to LEMON's Preflow on the same capacities
// (BM_FlowSolve, "x_lemon", each timed on its own; "x_lemon_paired", the two run
// in turn), the whole headless window command
// (BM_FlowWindowCalculate) and Preflow itself (BM_FlowLemonPreflow); the steps
// window's solve with a trace (BM_FlowStepsDocument) and one step shown
// (BM_FlowStepShown).
// Targets at 50 nodes: the window's Calculate under 2 ms; the solver within
// 3 x Preflow on the random and large families.
#include <benchmark/benchmark.h>
#include <lemon/preflow.h>
#include <lemon/smart_graph.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "flow/capacity_grid.h"  // tests/flow
#include "flow/flow_input.h"
#include "flow/flow_report.h"
#include "flow/flow_steps.h"
#include "flow/flow_window.h"
#include "flow/max_flow.h"
#include "support/fake_desktop.h"
#include "ui/toolkit.h"
#include "window_timing.h"
#include "workspace/math/exact_decimal.h"
#include "workspace/numbers.h"

namespace {

using namespace nodra;
using namespace nodra::flow;
using nodra::flow::testing::CapacityGrid;

enum Family { kRandom, kIntegers, kDecimals, kTwoDecimals, kLarge, kSparse, kLayered };
const char* const kFamilyNames[] = {"random", "integers", "decimals", "two_decimals", "large_1e7", "sparse", "layered"};

// Capacity texts as a student types them (or as FormatNumber writes them).
CapacityGrid Instance(Family family, int n) {
  CapacityGrid grid(n);
  std::mt19937_64 rng(unsigned(family) * 100 + unsigned(n));
  std::uniform_int_distribution<int> percent(0, 99);
  auto dense = [&](auto text) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (i != j) grid.set(j, i, text());
  };
  switch (family) {
    case kRandom: {  // 15 significant digits, 1 to 1E30
      std::uniform_real_distribution<double> mantissa(1, 10);
      std::uniform_int_distribution<int> exponent(0, 29);
      dense([&] { return FormatNumber(mantissa(rng) * std::pow(10.0L, exponent(rng))); });
      break;
    }
    case kIntegers: {
      std::uniform_int_distribution<int> c(0, 1000);
      dense([&] { return std::to_string(c(rng)); });
      break;
    }
    case kDecimals: {  // 0.1 .. 99.9
      std::uniform_int_distribution<int> tenths(1, 999);
      dense([&] {
        const int t = tenths(rng);
        return std::to_string(t / 10) + "." + std::to_string(t % 10);
      });
      break;
    }
    case kTwoDecimals: {  // 0.01 .. 99.99
      std::uniform_int_distribution<int> hundredths(1, 9999);
      dense([&] {
        const int h = hundredths(rng);
        return std::to_string(h / 100) + "." + std::to_string(h / 10 % 10) + std::to_string(h % 10);
      });
      break;
    }
    case kLarge: {
      std::uniform_int_distribution<long> c(1, 10000000);
      dense([&] { return std::to_string(c(rng)); });
      break;
    }
    case kSparse: {  // one arc in ten
      std::uniform_int_distribution<int> c(1, 100);
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
          if (i != j && percent(rng) < 10) grid.set(j, i, std::to_string(c(rng)));
      break;
    }
    case kLayered: {  // source -> side -> side -> sink, unit arcs in the middle
      const int side = (n - 2) / 2;
      for (int a = 0; a < side; ++a) {
        grid.set(2 + a, 1, std::to_string(side));
        grid.set(n, 2 + side + a, std::to_string(side));
        for (int b = 0; b < side; ++b) grid.set(2 + side + b, 2 + a, "1");
      }
      break;
    }
  }
  return grid;
}

template <class F>
double SecondsPerRun(F&& run) {
  return nodra::bench::FastestMillisecondsPerRun([&](int) { run(); }) / 1000;
}

// Preflow on the same capacities, its graph built from the matrix each time, as
// our solver reads the matrix each time.
long double LemonPreflow(const FlowProblem& problem) {
  const int n = problem.n;
  lemon::SmartDigraph g;
  std::vector<lemon::SmartDigraph::Node> node;
  for (int i = 0; i <= n; ++i) node.push_back(g.addNode());
  lemon::SmartDigraph::ArcMap<long double> cap(g);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (i != j && problem.capacity(i, j) > 0)
        cap[g.addArc(node[std::size_t(i)], node[std::size_t(j)])] = problem.capacity(i, j);
  lemon::Preflow<lemon::SmartDigraph, lemon::SmartDigraph::ArcMap<long double>> preflow(g, cap, node[1],
                                                                                        node[std::size_t(n)]);
  preflow.run();
  return preflow.flowValue();
}

Family FamilyOf(const benchmark::State& state) { return Family(state.range(0)); }
int NodesOf(const benchmark::State& state) { return int(state.range(1)); }
void Name(benchmark::State& state) { state.SetLabel(kFamilyNames[FamilyOf(state)]); }

void BM_FlowRead(benchmark::State& state) {
  const CapacityGrid grid = Instance(FamilyOf(state), NodesOf(state));
  const std::string nodes = std::to_string(grid.n());
  for (auto _ : state) benchmark::DoNotOptimize(ReadFlow(grid.source(), {nodes}));
  Name(state);
}

void BM_FlowSolve(benchmark::State& state) {
  const FlowProblem problem = Instance(FamilyOf(state), NodesOf(state)).problem();
  for (auto _ : state) benchmark::DoNotOptimize(SolveMaxFlow(problem));
  const double ours = SecondsPerRun([&] { benchmark::DoNotOptimize(SolveMaxFlow(problem)); });
  const double lemon = SecondsPerRun([&] { benchmark::DoNotOptimize(LemonPreflow(problem)); });
  state.counters["x_lemon"] = ours / lemon;
  state.counters["x_lemon_paired"] =
      nodra::bench::PairedRatio([&](int) { benchmark::DoNotOptimize(SolveMaxFlow(problem)); },
                                [&](int) { benchmark::DoNotOptimize(LemonPreflow(problem)); });
  state.counters["augmentations"] = SolveMaxFlow(problem).augmentations;
  Name(state);
}

// The window's whole command, headless: read, solve, labels, report lines, memo.
void BM_FlowWindowCalculate(benchmark::State& state) {
  const CapacityGrid grid = Instance(FamilyOf(state), NodesOf(state));
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  FlowWindow& window = app.createForm<FlowWindow>();
  window.nodeCount.setText(std::to_string(grid.n()));
  for (int i = 0; i <= grid.n(); ++i)
    for (int j = 0; j <= grid.n(); ++j) window.capacities.setCell(j, i, grid.cell(j, i));
  for (auto _ : state) window.calculateClicked();
  Name(state);
}

void BM_FlowLemonPreflow(benchmark::State& state) {
  const FlowProblem problem = Instance(FamilyOf(state), NodesOf(state)).problem();
  for (auto _ : state) benchmark::DoNotOptimize(LemonPreflow(problem));
  Name(state);
}

// The steps window's work: the solve again with a trace and the document's titles
// (opening it), then one step built to be shown (the last, the largest).
void BM_FlowStepsDocument(benchmark::State& state) {
  const CapacityGrid grid = Instance(FamilyOf(state), NodesOf(state));
  const FlowProblem problem = grid.problem();
  const FlowLabels labels = grid.labels();
  for (auto _ : state) {
    MaxFlowTrace trace;
    SolveMaxFlow(problem, &trace);
    benchmark::DoNotOptimize(BuildFlowSteps(problem, labels, std::move(trace)));
  }
  Name(state);
}

void BM_FlowStepShown(benchmark::State& state) {
  const CapacityGrid grid = Instance(FamilyOf(state), NodesOf(state));
  const FlowProblem problem = grid.problem();
  MaxFlowTrace trace;
  SolveMaxFlow(problem, &trace);
  const StepsDocument doc = BuildFlowSteps(problem, grid.labels(), std::move(trace));
  const int shown = doc.stepCount() - 2;  // the last augmentation: every path replayed
  for (auto _ : state) benchmark::DoNotOptimize(doc.step(shown));
  Name(state);
}

// The solver's conversion of every capacity of a network to an exact decimal.
void BM_FlowCapacitiesToExactDecimals(benchmark::State& state) {
  const FlowProblem problem = Instance(FamilyOf(state), NodesOf(state)).problem();
  for (auto _ : state)
    for (int i = 1; i <= problem.n; ++i)
      for (int j = 1; j <= problem.n; ++j) benchmark::DoNotOptimize(ExactDecimal::FromReal6(problem.capacity(i, j)));
  Name(state);
}

void Families(benchmark::internal::Benchmark* b) {
  b->ArgNames({"family", "n"});
  for (int f = kRandom; f <= kLayered; ++f)
    for (int n = 10; n <= 50; n += 10) b->Args({f, n});
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_FlowRead)->Apply(Families);
BENCHMARK(BM_FlowSolve)->Apply(Families);
BENCHMARK(BM_FlowWindowCalculate)->Apply(Families);
BENCHMARK(BM_FlowLemonPreflow)->Apply(Families);
BENCHMARK(BM_FlowCapacitiesToExactDecimals)->Apply(Families);
BENCHMARK(BM_FlowStepsDocument)->Apply(Families);
BENCHMARK(BM_FlowStepShown)->Apply(Families);

}  // namespace

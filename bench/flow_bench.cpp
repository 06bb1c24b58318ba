// The maximum-flow Calculate at 50 nodes (reading the grid texts, the solver,
// the report lines) next to LEMON's Preflow on the same networks. Families:
// dense with capacities up to 1E30, sparse, and a layered network that needs an
// augmenting path for every one of its 576 unit arcs. Each of ours reports the
// solver's ratio to Preflow ("solver_x_lemon"); the target is under 5 ms per
// Calculate.
#include <benchmark/benchmark.h>
#include <lemon/preflow.h>
#include <lemon/smart_graph.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "flow/capacity_grid.h"  // tests/flow
#include "flow/flow_input.h"
#include "flow/flow_report.h"
#include "flow/max_flow.h"
#include "workspace/numbers.h"

namespace {

using namespace nodra;
using namespace nodra::flow;
using nodra::flow::testing::CapacityGrid;

constexpr int kNodes = 50;

enum Family { kDenseUpTo1E30, kSparse, kManyAugmentations };

CapacityGrid Instance(Family family) {
  CapacityGrid grid(kNodes);
  std::mt19937_64 rng(family + 1);
  switch (family) {
    case kDenseUpTo1E30: {  // every arc, 15-digit capacities from 1 to 1E30
      std::uniform_real_distribution<double> mantissa(1, 10);
      std::uniform_int_distribution<int> exponent(0, 29);
      for (int i = 1; i <= kNodes; ++i)
        for (int j = 1; j <= kNodes; ++j)
          if (i != j) grid.set(j, i, FormatNumber(mantissa(rng) * std::pow(10.0L, exponent(rng))));
      break;
    }
    case kSparse: {  // one arc in ten, integers
      std::uniform_int_distribution<int> percent(0, 99), capacity(1, 100);
      for (int i = 1; i <= kNodes; ++i)
        for (int j = 1; j <= kNodes; ++j)
          if (i != j && percent(rng) < 10) grid.set(j, i, std::to_string(capacity(rng)));
      break;
    }
    case kManyAugmentations: {  // source -> 24 -> 24 -> sink, unit arcs in the middle
      const int side = (kNodes - 2) / 2;
      for (int a = 0; a < side; ++a) {
        grid.set(2 + a, 1, std::to_string(side));
        grid.set(kNodes, 2 + side + a, std::to_string(side));
        for (int b = 0; b < side; ++b) grid.set(2 + side + b, 2 + a, "1");
      }
      break;
    }
  }
  return grid;
}

template <class F>
double SecondsPerRun(F&& run) {
  using Clock = std::chrono::steady_clock;
  int runs = 0;
  const auto start = Clock::now();
  do {
    run();
    ++runs;
  } while (Clock::now() - start < std::chrono::milliseconds(200));
  return std::chrono::duration<double>(Clock::now() - start).count() / runs;
}

// Preflow on the same capacities, graph built from the matrix each time as our
// solver reads it.
long double LemonPreflow(const Matrix<Real6>& capacity) {
  lemon::SmartDigraph g;
  std::vector<lemon::SmartDigraph::Node> node;
  for (int i = 0; i <= kNodes; ++i) node.push_back(g.addNode());
  lemon::SmartDigraph::ArcMap<long double> cap(g);
  for (int i = 1; i <= kNodes; ++i)
    for (int j = 1; j <= kNodes; ++j)
      if (i != j && capacity(i, j) > 0) cap[g.addArc(node[std::size_t(i)], node[std::size_t(j)])] = capacity(i, j);
  lemon::Preflow<lemon::SmartDigraph, lemon::SmartDigraph::ArcMap<long double>> preflow(g, cap, node[1],
                                                                                          node[kNodes]);
  preflow.run();
  return preflow.flowValue();
}

void BM_FlowCalculate(benchmark::State& state) {
  const CapacityGrid grid = Instance(Family(state.range(0)));
  const FlowLabels labels = grid.labels();
  for (auto _ : state) {
    const Matrix<Real6> capacity = ReadCapacities(kNodes, grid.source());
    const MaxFlowResult result = SolveMaxFlow(kNodes, capacity);
    benchmark::DoNotOptimize(PresentMaxFlow(result, labels));
  }
  const Matrix<Real6> capacity = ReadCapacities(kNodes, grid.source());
  const double ours = SecondsPerRun([&] { benchmark::DoNotOptimize(SolveMaxFlow(kNodes, capacity)); });
  const double lemon = SecondsPerRun([&] { benchmark::DoNotOptimize(LemonPreflow(capacity)); });
  state.counters["solver_us"] = ours * 1e6;
  state.counters["lemon_us"] = lemon * 1e6;
  state.counters["solver_x_lemon"] = ours / lemon;
  state.counters["augmentations"] = SolveMaxFlow(kNodes, capacity).augmentations;
}
BENCHMARK(BM_FlowCalculate)
    ->ArgName("family")
    ->Arg(kDenseUpTo1E30)
    ->Arg(kSparse)
    ->Arg(kManyAugmentations)
    ->Unit(benchmark::kMillisecond);

void BM_FlowLemonPreflow(benchmark::State& state) {
  const CapacityGrid grid = Instance(Family(state.range(0)));
  const Matrix<Real6> capacity = ReadCapacities(kNodes, grid.source());
  for (auto _ : state) benchmark::DoNotOptimize(LemonPreflow(capacity));
}
BENCHMARK(BM_FlowLemonPreflow)
    ->ArgName("family")
    ->Arg(kDenseUpTo1E30)
    ->Arg(kSparse)
    ->Arg(kManyAugmentations)
    ->Unit(benchmark::kMillisecond);

}  // namespace

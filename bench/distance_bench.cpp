// The distance window's Calculate at 50 nodes (reading the grid and running one
// model), dense and sparse, next to LEMON on the same links: Dijkstra from one
// origin for the routes, Kruskal for the tree. Each of ours reports its ratio to
// the LEMON run ("x_lemon"); the target is under 5 ms per Calculate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "distance/distance_report.h"
#include "distance/distance_solution.h"
#include "distance/distance_input.h"
#include "distance/distance_instances.h"  // tests/distance

namespace {

using namespace nodra::distance;
using namespace nodra::distance::testing;

constexpr int kNodes = 50;

// Dense: every link typed. Sparse: four links in five are "x" (or empty).
TextGrid Instance(bool sparse, bool symmetric) {
  std::mt19937 rng(sparse ? 11 : 7);
  RandomNetworkShape shape;
  shape.n = kNodes;
  shape.symmetric = symmetric;
  shape.decimals = true;
  shape.forbiddenShare = sparse ? 0.8 : 0.0;
  return RandomNetwork(shape, rng);
}

template <class F>
double SecondsPerRun(F&& run) {
  using Clock = std::chrono::steady_clock;
  int runs = 0;
  auto start = Clock::now();
  do {
    run();
    ++runs;
  } while (Clock::now() - start < std::chrono::milliseconds(200));
  return std::chrono::duration<double>(Clock::now() - start).count() / runs;
}

double LemonDijkstraSeconds(const TextGrid& grid) {
  AllowedLinks links(kNodes, grid);
  return SecondsPerRun([&] { benchmark::DoNotOptimize(LemonRouteTotals(links, 1)); });
}

double LemonKruskalSeconds(const TextGrid& grid) {
  AllowedLinks links(kNodes, grid);
  return SecondsPerRun([&] { benchmark::DoNotOptimize(LemonSpanningForest(links)); });
}

void RunCalculate(benchmark::State& state, DistanceModel model, bool symmetric, double (*lemon)(const TextGrid&)) {
  const bool sparse = state.range(0) != 0;
  const TextGrid grid = Instance(sparse, symmetric);
  (void)symmetric;
  auto calculate = [&] {
    MatrixRead read = ReadDistanceMatrix(kNodes, grid.reader());
    return PresentDistance(SolveDistance(read.matrices, model, 1), NodeLabels(kNodes, grid.reader()));
  };
  for (auto _ : state) benchmark::DoNotOptimize(calculate());
  state.SetLabel(sparse ? "sparse" : "dense");
  if (lemon) {
    const double ours = SecondsPerRun(calculate);
    state.counters["x_lemon"] = ours / lemon(grid);
  }
}

void BM_DistanceShortestRoutes(benchmark::State& state) {
  RunCalculate(state, DistanceModel::ShortestRoute, false, LemonDijkstraSeconds);
}
void BM_DistanceSpanningTree(benchmark::State& state) {
  RunCalculate(state, DistanceModel::SpanningTree, true, LemonKruskalSeconds);
}
void BM_DistanceSalesmanTour(benchmark::State& state) {
  RunCalculate(state, DistanceModel::SalesmanTour, false, nullptr);
}

void BM_LemonDijkstraOneOrigin(benchmark::State& state) {
  AllowedLinks links(kNodes, Instance(state.range(0) != 0, false));
  for (auto _ : state) benchmark::DoNotOptimize(LemonRouteTotals(links, 1));
  state.SetLabel(state.range(0) ? "sparse" : "dense");
}
void BM_LemonKruskal(benchmark::State& state) {
  AllowedLinks links(kNodes, Instance(state.range(0) != 0, true));
  for (auto _ : state) benchmark::DoNotOptimize(LemonSpanningForest(links));
  state.SetLabel(state.range(0) ? "sparse" : "dense");
}

BENCHMARK(BM_DistanceShortestRoutes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistanceSpanningTree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistanceSalesmanTour)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LemonDijkstraOneOrigin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LemonKruskal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

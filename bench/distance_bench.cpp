// The distance window's Calculate swept over n = 10..50 nodes, for each family of
// networks, with its parts timed apart (reading the grid texts; the solver; the
// report lines), next to LEMON on the same links: Dijkstra from every origin
// against Floyd's all-pairs method, Kruskal against Prim. The teaching extras (the
// tour's lower bound and, up to 16 nodes, its exact optimum) are swept too. The
// target is under 2 ms per headless Calculate at 50 nodes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "distance/distance_input.h"
#include "distance/distance_instances.h"  // tests/distance
#include "distance/distance_report.h"
#include "distance/distance_solution.h"
#include "distance/distance_window.h"
#include "distance/exact_tour.h"
#include "distance/floyd_routes.h"
#include "distance/tour_lower_bound.h"
#include "support/fake_desktop.h"  // tests/support

namespace {

using namespace nodra::distance;
using namespace nodra::distance::testing;

struct Family {
  const char* name;
  bool decimals;
  double forbidden;  // share of links typed "x" or left empty
};

const Family kFamilies[] = {
    {"integers", false, 0.0},
    {"decimals", true, 0.0},
    {"40% forbidden", true, 0.4},
    {"90% forbidden", true, 0.9},
};

TextGrid Instance(int n, const Family& family, bool symmetric) {
  std::mt19937 rng(unsigned(n * 7 + (family.decimals ? 1 : 0) + int(family.forbidden * 10)));
  RandomNetworkShape shape;
  shape.n = n;
  shape.symmetric = symmetric;
  shape.decimals = family.decimals;
  shape.forbiddenShare = family.forbidden;
  return RandomNetwork(shape, rng);
}

template <class Call>
double MicrosecondsPerCall(const Call& call) {
  using Clock = std::chrono::steady_clock;
  int runs = 0;
  const auto start = Clock::now();
  do {
    call();
    ++runs;
  } while (Clock::now() - start < std::chrono::milliseconds(100));
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / runs;
}

// LEMON's Dijkstra from every node, the graph built once, as an all-pairs method.
double LemonAllPairsMicroseconds(const AllowedLinks& links) {
  LemonNetwork net(links);
  NoPredecessors none;
  return MicrosecondsPerCall([&] {
    for (int origin = 1; origin <= links.n; ++origin) {
      LemonDijkstra dijkstra(net.g, net.length);
      dijkstra.predMap(none);
      dijkstra.run(net.node[std::size_t(origin)]);
      benchmark::DoNotOptimize(dijkstra.dist(net.node[1]));
    }
  });
}

// A headless distance window holding the instance, as after typing it; Calculate
// takes origin 1 without a dialog.
struct HeadlessWindow {
  ::ui::FakeDesktopServices desktop;
  ::ui::Application app{desktop};
  nodra::DistanceWindow& window = app.createForm<nodra::DistanceWindow>();
  HeadlessWindow(int n, const TextGrid& grid, DistanceModel model, bool symmetric) {
    window.matrixGroup.setItemIndex(symmetric ? 0 : 1);
    window.modelGroup.setItemIndex(int(model));
    window.nodeCount.setText(std::to_string(n));
    for (int row = 0; row <= n; ++row)
      for (int col = 0; col <= n; ++col) window.costs.setCell(col, row, grid.cell(col, row));
  }
  void calculate() {
    window.setOriginAnswer("1");
    window.calculateClicked();
  }
};

// The benchmark's time is the window's whole Calculate; the counters give its
// parts in microseconds, measured apart, and the solver's ratio to LEMON.
void BM_DistanceCalculate(benchmark::State& state, DistanceModel model) {
  const int n = int(state.range(0));
  const Family& family = kFamilies[state.range(1)];
  const bool symmetric = model == DistanceModel::SpanningTree;
  const TextGrid grid = Instance(n, family, symmetric);
  HeadlessWindow headless(n, grid, model, symmetric);
  for (auto _ : state) headless.calculate();

  const auto cell = grid.reader();
  const MatrixRead read = ReadDistanceMatrix(n, cell);
  const DistanceSolution solution = SolveDistance(read.matrices, model, 1);
  const double readUs = MicrosecondsPerCall([&] {
    benchmark::DoNotOptimize(ReadDistanceMatrix(n, cell));
    benchmark::DoNotOptimize(NodeLabels(n, cell));
  });
  const double solveUs = MicrosecondsPerCall([&] { benchmark::DoNotOptimize(SolveDistance(read.matrices, model, 1)); });
  const double reportUs =
      MicrosecondsPerCall([&] { benchmark::DoNotOptimize(PresentDistance(solution, NodeLabels(n, cell))); });
  state.counters["read_us"] = readUs;
  state.counters["solve_us"] = solveUs;
  state.counters["report_us"] = reportUs;
  const AllowedLinks links(n, grid);
  if (model == DistanceModel::ShortestRoute) {
    // Floyd computes every pair: it is set against Dijkstra from every origin.
    const double floydUs =
        MicrosecondsPerCall([&] { benchmark::DoNotOptimize(FloydRoutes(n, read.matrices.working)); });
    state.counters["floyd_us"] = floydUs;
    state.counters["floyd_x_lemon_all_pairs"] = floydUs / LemonAllPairsMicroseconds(links);
  } else if (model == DistanceModel::SpanningTree) {
    const double kruskalUs = MicrosecondsPerCall([&] { benchmark::DoNotOptimize(LemonSpanningForest(links)); });
    state.counters["solve_x_lemon_kruskal"] = solveUs / kruskalUs;
  }
  state.SetLabel(family.name);
}

// The tour's lower bound (Held-Karp for symmetric costs, the assignment
// relaxation for the others), each n within the 200 ms the steps allow.
void BM_TourLowerBound(benchmark::State& state) {
  const int n = int(state.range(0));
  const bool symmetric = state.range(1) != 0;
  const TextGrid grid = Instance(n, kFamilies[1], symmetric);
  const DistanceMatrices m = ReadDistanceMatrix(n, grid.reader()).matrices;
  const TourResult tour = SalesmanTour(m);
  const double length = double(tour.total);
  for (auto _ : state) benchmark::DoNotOptimize(TourLowerBound(m, length));
  state.SetLabel(symmetric ? "symmetric" : "directed");
}

// The exact optimum by dynamic programming over subsets, up to 16 nodes (1 s allowed).
void BM_ExactTour(benchmark::State& state) {
  const int n = int(state.range(0));
  const TextGrid grid = Instance(n, kFamilies[2], false);
  const DistanceMatrices m = ReadDistanceMatrix(n, grid.reader()).matrices;
  for (auto _ : state) benchmark::DoNotOptimize(ExactTour(m));
}

void Sweep(benchmark::internal::Benchmark* b) {
  for (int n = 10; n <= 50; n += 10)
    for (int family = 0; family < int(std::size(kFamilies)); ++family) b->Args({n, family});
}

BENCHMARK_CAPTURE(BM_DistanceCalculate, routes, DistanceModel::ShortestRoute)
    ->Apply(Sweep)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DistanceCalculate, tree, DistanceModel::SpanningTree)->Apply(Sweep)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DistanceCalculate, tour, DistanceModel::SalesmanTour)->Apply(Sweep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TourLowerBound)->ArgsProduct({{10, 20, 30, 40, 50}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactTour)->DenseRange(8, 16, 2)->Unit(benchmark::kMillisecond);

}  // namespace

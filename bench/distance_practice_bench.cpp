// The distance practice at the largest size, 50 nodes, for every method and three
// families of costs: the benchmark's time is a whole practice answered by the
// method's own answers; the counters give, over every question of a practice, the
// slowest check of a wrong answer (check_ms, target 16 ms) and the slowest check of
// a right one, which goes on to the next question as the method would
// (continue_ms, target 100 ms), the fastest of three practices.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "distance/distance_instances.h"  // tests/distance
#include "distance/distance_practice.h"

namespace {

using namespace nodra::distance;
using namespace nodra::distance::testing;
using nodra::PracticeEngine;

constexpr int kNodes = 50;

struct Method {
  const char* name;
  DistanceModel model;
};

const Method kMethods[] = {
    {"floyd", DistanceModel::ShortestRoute},
    {"dijkstra", DistanceModel::ShortestRoute},
    {"prim", DistanceModel::SpanningTree},
    {"kruskal", DistanceModel::SpanningTree},
    {"insercion-mas-cercana", DistanceModel::SalesmanTour},
    {"vecino-mas-cercano", DistanceModel::SalesmanTour},
    {"insercion-mas-barata", DistanceModel::SalesmanTour},
    {"insercion-mas-lejana", DistanceModel::SalesmanTour},
    {"2-opt", DistanceModel::SalesmanTour},
};

struct CostFamily {
  const char* name;
  bool decimals;
  double forbidden;
};

const CostFamily kCostFamilies[] = {{"integers", false, 0.0}, {"decimals", true, 0.0}, {"40% forbidden", true, 0.4}};

std::shared_ptr<const SolvedDistanceProblem> Instance(const Method& method, const CostFamily& family) {
  std::mt19937 rng(2027);
  RandomNetworkShape shape;
  shape.n = kNodes;
  shape.symmetric = method.model != DistanceModel::ShortestRoute;
  shape.decimals = family.decimals;
  shape.forbiddenShare = family.forbidden;
  const TextGrid grid = RandomNetwork(shape, rng);
  return std::make_shared<const SolvedDistanceProblem>(
      SolvedDistanceProblem{method.model, 1, shape.symmetric, Read(kNodes, grid), NodeLabels(kNodes, grid.reader()),
                            ReadCostTexts(kNodes, grid.reader())});
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct PracticeTimes {
  double check = 0;    // the slowest wrong answer's check
  double proceed = 0;  // the slowest right answer's check and going on
  int questions = 0;
};

// One practice: at each question the previous question's answer first (mostly wrong
// by now), then the method's own.
PracticeTimes TimePractice(const std::shared_ptr<const SolvedDistanceProblem>& problem, const std::string& method) {
  using Clock = std::chrono::steady_clock;
  PracticeTimes times;
  std::unique_ptr<PracticeEngine> engine = MakeDistancePractice(problem, method);
  std::string previous = "ninguno";
  while (engine && !engine->finished()) {
    ++times.questions;
    const std::string own = engine->methodAnswer();
    auto start = Clock::now();
    const bool tookPrevious = engine->check(previous).verdict == nodra::Verdict::Right;
    const double first = Milliseconds(Clock::now() - start);
    if (tookPrevious) {
      times.proceed = std::max(times.proceed, first);
    } else {
      times.check = std::max(times.check, first);
      start = Clock::now();
      engine->check(own);
      times.proceed = std::max(times.proceed, Milliseconds(Clock::now() - start));
    }
    previous = own;
  }
  return times;
}

void BM_DistancePractice(benchmark::State& state) {
  const Method& method = kMethods[state.range(0)];
  const CostFamily& family = kCostFamilies[state.range(1)];
  const auto problem = Instance(method, family);
  for (auto _ : state) {
    std::unique_ptr<PracticeEngine> engine = MakeDistancePractice(problem, method.name);
    while (!engine->finished()) engine->check(engine->methodAnswer());
    benchmark::DoNotOptimize(engine->stepsSoFar().stepCount());
  }
  PracticeTimes best = TimePractice(problem, method.name);
  for (int again = 0; again < 2; ++again) {
    const PracticeTimes t = TimePractice(problem, method.name);
    best.check = std::min(best.check, t.check);
    best.proceed = std::min(best.proceed, t.proceed);
  }
  state.counters["check_ms"] = best.check;
  state.counters["continue_ms"] = best.proceed;
  state.counters["questions"] = best.questions;
  state.SetLabel(std::string(method.name) + ", " + family.name);
}

BENCHMARK(BM_DistancePractice)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kMethods) - 1, 1), {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

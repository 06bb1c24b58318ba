// The steps of every method a problem's steps window offers ("Método:"), opened on
// the largest random problem of each kind (seed 7: a 50-node flow network, a 48 x 48
// transportation plan, 50-node shortest routes, spanning tree and tour), calculated by
// its window: the time is what choosing the method costs, the steps solved again and
// listed and the first step built (budget 200 ms); "last_step_ms" shows the last step,
// the proof, and "steps" counts them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "transport/transport_window.h"
#include "ui/toolkit.h"
#include "window_timing.h"
#include "workspace/random_problem.h"

namespace {

using nodra::RandomProblemKind;

struct MethodCase {
  const char* label;
  RandomProblemKind kind;
  int size;
  int model;  // distance: 0 routes, 1 tree, 2 tour
  const char* method;
};

const MethodCase kCases[] = {
    {"transport_48x48/esquina-noroeste", RandomProblemKind::Transport, 48, 0, "esquina-noroeste"},
    {"transport_48x48/costo-minimo", RandomProblemKind::Transport, 48, 0, "costo-minimo"},
    {"transport_48x48/vogel", RandomProblemKind::Transport, 48, 0, "vogel"},
    {"transport_48x48/russell", RandomProblemKind::Transport, 48, 0, "russell"},
    {"routes_50/floyd", RandomProblemKind::Distance, 50, 0, "floyd"},
    {"routes_50/dijkstra", RandomProblemKind::Distance, 50, 0, "dijkstra"},
    {"tree_50/prim", RandomProblemKind::Distance, 50, 1, "prim"},
    {"tree_50/kruskal", RandomProblemKind::Distance, 50, 1, "kruskal"},
    {"tour_50/insercion-mas-cercana", RandomProblemKind::Distance, 50, 2, "insercion-mas-cercana"},
    {"tour_50/vecino-mas-cercano", RandomProblemKind::Distance, 50, 2, "vecino-mas-cercano"},
    {"tour_50/insercion-mas-barata", RandomProblemKind::Distance, 50, 2, "insercion-mas-barata"},
    {"tour_50/insercion-mas-lejana", RandomProblemKind::Distance, 50, 2, "insercion-mas-lejana"},
    {"tour_50/2-opt", RandomProblemKind::Distance, 50, 2, "2-opt"},
    {"flow_50/etiquetado", RandomProblemKind::Flow, 50, 0, "etiquetado"},
    {"flow_50/camino-mas-corto", RandomProblemKind::Flow, 50, 0, "camino-mas-corto"},
};

void BM_MethodSteps(benchmark::State& state) {
  const MethodCase& c = kCases[state.range(0)];
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  app.title = "Nodra";
  nodra::ProblemWindow* window = nullptr;
  switch (c.kind) {
    case RandomProblemKind::Transport: window = &app.createForm<nodra::TransportWindow>(); break;
    case RandomProblemKind::Flow: window = &app.createForm<nodra::FlowWindow>(); break;
    case RandomProblemKind::Distance: {
      auto& distance = app.createForm<nodra::DistanceWindow>();
      distance.setOriginAnswer("1");
      window = &distance;
      break;
    }
    case RandomProblemKind::Assignment: break;
  }
  window->fillDefaults();
  nodra::RandomProblemOptions o = nodra::DefaultRandomProblemOptions(c.kind);
  o.rows = o.cols = c.size;
  o.seed = 7;
  o.model = c.model;
  if (!window->fillWithRandomProblem(o)) {
    state.SkipWithError("no random problem");
    return;
  }
  window->calculateClicked();
  window->setStepMethod(c.method);
  if (window->stepMethod() != c.method) {
    state.SkipWithError("the method is not offered");
    return;
  }
  for (auto _ : state) {
    const nodra::StepsDocument steps = window->stepsDocument();
    benchmark::DoNotOptimize(steps.step(0).blocks.size());
  }
  const nodra::StepsDocument steps = window->stepsDocument();
  const int last = steps.stepCount() - 1;
  state.counters["steps"] = steps.stepCount();
  state.counters["last_step_ms"] =
      nodra::bench::FastestMillisecondsPerRun([&](int) { benchmark::DoNotOptimize(steps.step(last).blocks.size()); });
  state.SetLabel(c.label);
}
BENCHMARK(BM_MethodSteps)
    ->DenseRange(0, int(std::size(kCases)) - 1, 1)
    ->ArgNames({"method"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

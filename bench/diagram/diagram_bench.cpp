// The largest random problem of each kind (a 50-node flow network, a 50 x 50
// assignment, a 48 x 48 transportation plan, 50-node shortest routes, spanning
// tree and tour), drawn as the diagram window draws it:
// - BM_LayOutAndDraw: a fresh layout of the solution, fitted to an 800 x 600
//   view and painted (budget 300 ms);
// - BM_NewStep: the next step of the same problem shown and painted (budget 30 ms);
// - BM_GraphvizLayout: Graphviz's own layout of the same graph, every arc drawn
//   given to it (dot for layered and bipartite drawings, neato for the others).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <map>
#include <string>

#include "support/random_diagrams.h"
#include "ui/diagram_visibility.h"
#include "ui/qt/diagram_layout.h"
#include "ui/qt/diagram_scene.h"
#include "ui/qt/diagram_widget.h"

namespace {

using nodra::RandomProblemKind;

struct Kind {
  const char* name;
  RandomProblemKind kind;
  int rows, cols, model;
};

const Kind kKinds[] = {{"flow_50", RandomProblemKind::Flow, 50, 50, 0},
                       {"assignment_50x50", RandomProblemKind::Assignment, 50, 50, 0},
                       {"transport_48x48", RandomProblemKind::Transport, 48, 48, 0},
                       {"routes_50", RandomProblemKind::Distance, 50, 50, 0},
                       {"tree_50", RandomProblemKind::Distance, 50, 50, 1},
                       {"tour_50", RandomProblemKind::Distance, 50, 50, 2}};

const nodra::testing::RandomDiagrams& Diagrams(int k) {
  static std::map<int, nodra::testing::RandomDiagrams> made;
  auto found = made.find(k);
  if (found == made.end()) {
    const Kind& c = kKinds[k];
    found = made.emplace(k, nodra::testing::DrawRandomProblem(c.kind, c.rows, c.cols, 7, c.model, 8)).first;
  }
  return found->second;
}

void LayOutAndDraw(benchmark::State& state) {
  const auto& d = Diagrams(int(state.range(0)));
  ui::qt::DiagramWidget view;
  view.resize(800, 600);
  view.show();
  view.diagramScene().showDiagram(d.solved);
  for (auto _ : state) {
    view.diagramScene().relayout();
    view.fitToWindow();
    benchmark::DoNotOptimize(view.grab().toImage());
  }
  state.SetLabel(kKinds[state.range(0)].name);
  state.counters["arcs_drawn"] = view.diagramScene().visibleArcCount();
}

void NewStep(benchmark::State& state) {
  const auto& d = Diagrams(int(state.range(0)));
  ui::qt::DiagramWidget view;
  view.resize(800, 600);
  view.show();
  view.diagramScene().showDiagram(d.solved);
  view.fitToWindow();
  std::size_t step = 0;
  for (auto _ : state) {
    view.diagramScene().showDiagram(d.steps.empty() ? d.solved : d.steps[step++ % d.steps.size()]);
    view.pictureChanged();
    benchmark::DoNotOptimize(view.grab().toImage());
  }
  state.SetLabel(kKinds[state.range(0)].name);
}

void GraphvizLayout(benchmark::State& state) {
  const auto& d = Diagrams(int(state.range(0)));
  const std::vector<bool> drawn = ui::ArcsDrawn(d.solved, false);
  for (auto _ : state) benchmark::DoNotOptimize(ui::qt::GraphvizOwnLayout(d.solved, drawn, {40, 40}));
  state.SetLabel(kKinds[state.range(0)].name);
}

BENCHMARK(LayOutAndDraw)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(NewStep)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphvizLayout)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

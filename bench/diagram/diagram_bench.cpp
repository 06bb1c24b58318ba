// Laying out and drawing a network of n nodes with every arc (n (n - 1) arcs,
// those that carry nothing faint), and showing a new step of the same network.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <string>

#include "ui/qt/diagram_scene.h"
#include "ui/qt/diagram_widget.h"

namespace {

// The arcs i to i + 1 form one chain through the nodes and carry 5 of 9; every other ordered pair
// is a faint "0/9" arc. Only the chain arc on the path depends on step, so two steps differ in
// roles alone.
ui::NetworkDiagram Dense(int n, ui::DiagramLayout layout, int step) {
  ui::NetworkDiagram d;
  d.layout = layout;
  for (int i = 0; i < n; ++i) d.nodes.push_back({"N" + std::to_string(i + 1), "", ui::NodeRole::Normal, 0});
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      const bool carries = (j == i + 1);
      // The path arc moves along the n - 1 chain arcs and wraps: with n = 50, step 51 gives 51 %
      // 49 = 2, the arc from "N3" to "N4".
      const bool onPath = carries && i == step % (n - 1);
      d.arcs.push_back({i, j, std::to_string(carries ? 5 : 0) + "/9",
                        onPath ? ui::ArcRole::OnPath : carries ? ui::ArcRole::Solution : ui::ArcRole::Faint,
                        carries ? 1.0 : 0.0, true});
    }
  return d;
}

void LayOutAndDraw(benchmark::State& state, ui::DiagramLayout layout) {
  const int n = int(state.range(0));
  ui::qt::DiagramWidget view;
  view.resize(800, 600);
  view.show();
  // Built once outside the loop, so the timing leaves out making the arcs.
  view.diagramScene().showDiagram(Dense(n, layout, 0));
  for (auto _ : state) {
    view.diagramScene().relayout();
    view.fitToWindow();
    benchmark::DoNotOptimize(view.grab().toImage());
  }
}

void NewStep(benchmark::State& state) {
  const int n = int(state.range(0));
  ui::qt::DiagramWidget view;
  view.resize(800, 600);
  view.show();
  view.diagramScene().showDiagram(Dense(n, ui::DiagramLayout::Layered, 0));
  view.fitToWindow();
  int step = 0;
  for (auto _ : state) {
    // Building the diagram is timed here too, 2,450 arcs at n = 50. The increment comes first, so
    // the first timed step already differs from the step 0 shown above.
    view.diagramScene().showDiagram(Dense(n, ui::DiagramLayout::Layered, ++step));
    benchmark::DoNotOptimize(view.grab().toImage());
  }
}

BENCHMARK_CAPTURE(LayOutAndDraw, layered, ui::DiagramLayout::Layered)
    ->Arg(10)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutAndDraw, free, ui::DiagramLayout::Free)
    ->Arg(10)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(NewStep)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform when the application is constructed, so this must come first; a
  // non-empty setting is kept.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  // Must exist before the benchmarks run, since they create widgets.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

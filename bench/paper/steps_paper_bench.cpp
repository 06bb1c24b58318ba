// The steps of the largest random problem of each kind (seed 7: a 50 x 50
// assignment, a 48 x 48 transportation plan by each start, a 50-node flow network
// by each method, 50-node shortest routes, spanning tree and tour) on paper, as
// the steps window's "Exportar pasos..." to PDF and "Imprimir" lay them out:
// - BM_StepsPdf: the page for paper written and laid out as a PDF (budget: a couple
//   of seconds, so that the window never seems frozen); "pages" counts its pages
//   (a document a teacher prints) and "megabytes" its size;
// - BM_StepsPrint: the same pages on a printer of 1200 dots per inch (a PDF file).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <string>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "transport/transport_window.h"
#include "ui/qt/paged_document.h"
#include "ui/toolkit.h"
#include "workspace/random_problem.h"
#include "workspace/steps_html.h"

namespace {

using nodra::RandomProblemKind;

struct PaperCase {
  const char* label;
  RandomProblemKind kind;
  int size;
  int model;           // distance: 0 routes, 1 tree, 2 tour
  const char* method;  // empty: the window's own
};

const PaperCase kCases[] = {
    {"assignment_50x50", RandomProblemKind::Assignment, 50, 0, ""},
    {"transport_48x48/esquina-noroeste", RandomProblemKind::Transport, 48, 0, "esquina-noroeste"},
    {"transport_48x48/costo-minimo", RandomProblemKind::Transport, 48, 0, "costo-minimo"},
    {"transport_48x48/vogel", RandomProblemKind::Transport, 48, 0, "vogel"},
    {"transport_48x48/russell", RandomProblemKind::Transport, 48, 0, "russell"},
    {"flow_50/etiquetado", RandomProblemKind::Flow, 50, 0, "etiquetado"},
    {"flow_50/camino-mas-corto", RandomProblemKind::Flow, 50, 0, "camino-mas-corto"},
    {"routes_50/floyd", RandomProblemKind::Distance, 50, 0, "floyd"},
    {"routes_50/dijkstra", RandomProblemKind::Distance, 50, 0, "dijkstra"},
    {"tree_50/prim", RandomProblemKind::Distance, 50, 1, "prim"},
    {"tree_50/kruskal", RandomProblemKind::Distance, 50, 1, "kruskal"},
    {"tour_50", RandomProblemKind::Distance, 50, 2, ""},
};

// The steps document of a case, calculated in its window; empty when it cannot be made.
nodra::StepsDocument StepsOf(const PaperCase& c) {
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  app.title = "Nodra";
  nodra::ProblemWindow* window = nullptr;
  switch (c.kind) {
    case RandomProblemKind::Assignment: window = &app.createForm<nodra::AssignmentWindow>(); break;
    case RandomProblemKind::Transport: window = &app.createForm<nodra::TransportWindow>(); break;
    case RandomProblemKind::Flow: window = &app.createForm<nodra::FlowWindow>(); break;
    case RandomProblemKind::Distance: {
      auto& distance = app.createForm<nodra::DistanceWindow>();
      distance.setOriginAnswer("1");
      window = &distance;
      break;
    }
  }
  window->fillDefaults();
  nodra::RandomProblemOptions o = nodra::DefaultRandomProblemOptions(c.kind);
  o.rows = o.cols = c.size;
  o.seed = 7;
  o.model = c.model;
  if (!window->fillWithRandomProblem(o)) return {};
  window->calculateClicked();
  if (*c.method) {
    window->setStepMethod(c.method);
    if (window->stepMethod() != c.method) return {};
  }
  return window->stepsDocument();
}

// The pages of a PDF file Qt wrote: one page object each.
int PageCount(const std::string& pdf) {
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  return pages;
}

void BM_StepsPdf(benchmark::State& state) {
  const PaperCase& c = kCases[state.range(0)];
  const nodra::StepsDocument steps = StepsOf(c);
  if (steps.empty()) {
    state.SkipWithError("no steps");
    return;
  }
  std::string pdf;
  for (auto _ : state) pdf = ui::qt::PdfFromHtml(nodra::WriteStepsHtml(steps, nodra::StepsPage::Paper), c.label);
  state.counters["pages"] = PageCount(pdf);
  state.counters["megabytes"] = double(pdf.size()) / 1e6;
  state.SetLabel(c.label);
}

void BM_StepsPrint(benchmark::State& state) {
  const PaperCase& c = kCases[state.range(0)];
  const nodra::StepsDocument steps = StepsOf(c);
  if (steps.empty()) {
    state.SkipWithError("no steps");
    return;
  }
  QTemporaryDir folder;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("impreso.pdf")));
    ui::qt::PrintOnPages(nodra::WriteStepsHtml(steps, nodra::StepsPage::Paper), printer);
  }
  state.SetLabel(c.label);
}

BENCHMARK(BM_StepsPdf)->DenseRange(0, int(std::size(kCases)) - 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StepsPrint)->DenseRange(0, int(std::size(kCases)) - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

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

// The steps of each kind of problem at its largest size, as --pasos and the steps
// window export and print them: the 1,176 coverings of a 50 x 50 assignment of
// costs i * j, 48 x 48 transportation with some 250 pivots, dense 50-node flow and
// distance networks. Every page stays under 20 MB and is written in under a second;
// the page for paper becomes a PDF in about a second.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <random>
#include <string>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "transport/transport_window.h"
#include "ui/qt/qt_desktop_services.h"
#include "workspace/steps_html.h"
#include "workspace/steps_text.h"

namespace nodra {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Stretches only the time limits below, 1,000 ms to 10,000 ms; the size limit stays the same in
// every build.
constexpr double kSlowdown = 10;  // instrumented builds run several times slower
#else
constexpr double kSlowdown = 1;
#endif

// Processor time used by the whole process, in milliseconds: 2 s and 500,000,000 ns give 2500.
// Only the difference between two readings means anything, and time spent waiting while other
// programs run does not count in it.
double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct LargeProblem {
  const char* name;
  std::function<StepsDocument(ui::Application&, ui::FakeDesktopServices&)> steps;
};

StepsDocument AssignmentOfCostsIJ(ui::Application& app, ui::FakeDesktopServices&) {
  auto& w = app.createForm<AssignmentWindow>();
  w.taskCount.setText("50");
  w.serverCount.setText("50");
  // setCell takes the column before the row. Row and column 0 are left alone, so the costs run
  // from 1 * 1 = 1 to 50 * 50 = 2500.
  for (int r = 1; r <= 50; ++r)
    for (int c = 1; c <= 50; ++c) w.costs.setCell(c, r, std::to_string(r * c));
  w.calculateClicked();
  return w.stepsDocument();
}

StepsDocument RandomTransport(ui::Application& app, ui::FakeDesktopServices&) {
  auto& w = app.createForm<TransportWindow>();
  w.originCount.setText("48");
  w.destinationCount.setText("48");
  // The fixed seed gives the same problem on every run with the same standard library. All the
  // draws share this generator, so adding or reordering one changes every number after it.
  std::mt19937 random(9);
  auto draw = [&](int from, int to) { return std::to_string(std::uniform_int_distribution<int>(from, to)(random)); };
  // Data starts at index 2 in this grid, so 48 origins and 48 destinations fill 2 to 49. Supplies
  // and demands are drawn independently: nothing here makes their totals equal.
  for (int k = 2; k <= 49; ++k) {
    w.costs.setCell(0, k, draw(1, 100));  // supplies
    w.costs.setCell(k, 0, draw(1, 100));  // demands
  }
  for (int r = 2; r <= 49; ++r)
    for (int c = 2; c <= 49; ++c) w.costs.setCell(c, r, draw(1, 1000));
  w.calculateClicked();
  return w.stepsDocument();
}

StepsDocument DenseFlow(ui::Application& app, ui::FakeDesktopServices&) {
  auto& w = app.createForm<FlowWindow>();
  w.nodeCount.setText("50");
  std::mt19937 random(9);
  // Each ordered pair of different nodes gets its own capacity, 50 * 49 = 2,450 in all; the
  // diagonal is not written.
  for (int r = 1; r <= 50; ++r)
    for (int c = 1; c <= 50; ++c)
      if (r != c) w.capacities.setCell(c, r, std::to_string(std::uniform_int_distribution<int>(1, 100)(random)));
  w.calculateClicked();
  return w.stepsDocument();
}

StepsDocument DenseRoutes(ui::Application& app, ui::FakeDesktopServices& desktop) {
  auto& w = app.createForm<DistanceWindow>();
  w.nodeCount.setText("50");
  std::mt19937 random(9);
  // Only cells above the diagonal are written, 50 * 49 / 2 = 1,225 costs.
  for (int r = 1; r <= 50; ++r)
    for (int c = r + 1; c <= 50; ++c)
      w.costs.setCell(c, r, std::to_string(std::uniform_int_distribution<int>(1, 999)(random)));
  // The origin node has to be queued before the calculation, which asks for it.
  desktop.inputAnswers = {"1"};
  w.calculateClicked();
  return w.stepsDocument();
}

const LargeProblem kLargest[] = {{"asignación 50 x 50, i·j", AssignmentOfCostsIJ},
                                 {"transporte 48 x 48", RandomTransport},
                                 {"flujo de 50 nodos", DenseFlow},
                                 {"rutas de 50 nodos", DenseRoutes}};

TEST(LargeSteps, EveryPageStaysUnderTwentyMegabytesAndASecond) {
  nodra_test::BoundApplication bound;
  ui::qt::QtDesktopServices qt;
  for (const LargeProblem& problem : kLargest) {
    SCOPED_TRACE(problem.name);
    // Filling the window and calculating happen before the first clock reading, so the limits
    // cover only the writing of the pages.
    const StepsDocument document = problem.steps(bound.app, bound.desktop);
    // A calculation that failed or ended early would give a short document that meets every limit
    // and proves nothing.
    ASSERT_GT(document.stepCount(), 20);
    double start = CpuMilliseconds();
    const std::string text = WriteStepsText(document);
    const double textTime = CpuMilliseconds() - start;
    start = CpuMilliseconds();
    const std::string html = WriteStepsHtml(document);
    const double htmlTime = CpuMilliseconds() - start;
    // This time covers both writing the page for paper and turning it into a PDF.
    start = CpuMilliseconds();
    const std::string paper = WriteStepsHtml(document, StepsPage::Paper);
    const std::string pdf = qt.pdfFromHtml(paper, StepsHeading(document));
    const double pdfTime = CpuMilliseconds() - start;
    // 20u << 20 is 20,971,520 bytes. The page for paper is measured through its PDF, not by its
    // own size.
    for (const std::string* page : {&text, &html, &pdf}) EXPECT_LT(page->size(), 20u << 20);
    EXPECT_LT(textTime, 1000 * kSlowdown);
    EXPECT_LT(htmlTime, 1000 * kSlowdown);
    EXPECT_LT(pdfTime, 1000 * kSlowdown);
    // An empty result would meet the size and time limits; the signature shows that a PDF came
    // out.
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    std::printf("%s: %d pasos; texto %zu bytes en %.0f ms, HTML %zu bytes en %.0f ms, PDF %zu bytes en %.0f ms\n",
                problem.name, document.stepCount(), text.size(), textTime, html.size(), htmlTime, pdf.size(), pdfTime);
  }
}

}  // namespace
}  // namespace nodra

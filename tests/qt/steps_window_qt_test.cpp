// The steps window on screen: F5 in a problem window opens it, its buttons and
// keys walk the steps from wherever the focus is, F6 opens its problem's network, Ctrl+C copies the selected
// text, the export lays the document out as PDF pages, and it stays quick with
// large tables and many steps.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <ctime>

#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "tests/support/sample_steps.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop_services.h"
#include "workspace/steps_html.h"
#include "workspace/windows/diagram_window.h"
#include "workspace/windows/steps_window.h"

namespace {

using nodra::StepsWindow;
using nodra::testing::SampleStepsWindow;

// The steps window the application has opened, if any.
StepsWindow* StepsWindowOf(ui::Application& app) {
  // The cast picks the form out by its type. The pointer is borrowed: the smart pointers in
  // app.forms() keep the ownership, so callers must not delete it.
  for (const auto& form : app.forms())
    if (auto* s = dynamic_cast<StepsWindow*>(form.get())) return s;
  return nullptr;
}

// Puts a shown problem with four nodes on screen, with nothing calculated and no steps window
// open. Each test decides whether calculateClicked() comes before stepsClicked() or the other way
// round.
struct StepsOnScreen : ::testing::Test {
  StepsOnScreen() {
    problem.show();
    problem.nodeCount.setText("4");
  }
  // Looks the window up afresh on each call. It is null until a test has opened the window, so
  // check it or open the window before dereferencing it.
  StepsWindow* steps() { return StepsWindowOf(bound.app); }
  QWidget* widget(const ui::Component& c) { return bound.binding.widgetOf(c); }

  // Must stay declared above problem: members are initialised in order of declaration, and problem
  // is created from bound.app.
  nodra_test::BoundApplication bound;
  SampleStepsWindow& problem = bound.app.createForm<SampleStepsWindow>();
};

TEST_F(StepsOnScreen, F5AndTheToolbarButtonOpenItAndTheMenuVerFollowsCalcular) {
  QWidget* window = bound.binding.widgetOf(problem);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(window));
  QStringList titles;
  // The titles are compared with their mnemonic ampersands and in order, so moving a menu or
  // changing its access key fails here too.
  for (QAction* a : window->findChild<QMenuBar*>()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&Archivo", "&Edición", "&Calcular", "&Ver", "Acerca &de...", "?"}));

  QTest::keyClick(window, Qt::Key_F5);
  ASSERT_NE(steps(), nullptr);
  EXPECT_TRUE(bound.binding.widgetOf(*steps())->isVisible());
  EXPECT_EQ(bound.binding.widgetOf(*steps())->windowTitle(), QStringLiteral("Pasos: flujo"));
  EXPECT_TRUE(widget(steps()->calculateButton)->isVisible());

  // Calcular in the steps window; Ctrl+C there is no Calculate.
  ASSERT_TRUE(nodra_test::BoundApplication::activate(bound.binding.widgetOf(*steps())));
  // The window was opened before any calculation, so this click takes the counter from 0 to 1 and
  // must fill the list of the window already open, without a second F5.
  QTest::mouseClick(widget(steps()->calculateButton), Qt::LeftButton);
  EXPECT_EQ(problem.calculations, 1);
  EXPECT_EQ(static_cast<QListWidget*>(widget(steps()->stepList))->count(), 4);
  QTest::keyClick(widget(steps()->stepList), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(problem.calculations, 1);

  // Closed first, so that the visibility check at the end proves that the toolbar button opened
  // the window again. With the window left open, that check would pass without the button doing
  // anything.
  steps()->closeButton.click();
  auto* button = qobject_cast<QAbstractButton*>(widget(problem.stepsButton));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->toolTip(), QStringLiteral("Pasos de la solución"));
  EXPECT_FALSE(button->icon().isNull());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(bound.binding.widgetOf(*steps())->isVisible());
}

// F6, the problem window's Ver > Red, works from its steps window too: the network
// of that problem, at the step shown.
TEST_F(StepsOnScreen, F6OpensTheNetworkOfItsProblem) {
  problem.calculateClicked();
  problem.stepsClicked();
  StepsWindow& s = *steps();
  ASSERT_TRUE(nodra_test::BoundApplication::activate(bound.binding.widgetOf(s)));
  // Indices count from 0, so this is the third of the four sample steps. The problem must report
  // the same index through shownStep() after F6.
  s.stepList.setItemIndex(2);
  QWidget* list = widget(s.stepList);
  // The key is sent to the list and not to the window itself, so the test covers a shortcut
  // pressed while a child widget has the focus.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_F6);
  nodra::DiagramWindow* diagram = nullptr;
  for (const auto& form : bound.app.forms())
    if (auto* d = dynamic_cast<nodra::DiagramWindow*>(form.get())) diagram = d;
  ASSERT_NE(diagram, nullptr);
  // Compares addresses: the network must belong to this very problem, not to one with equal data.
  // The cast gives both sides the same base class pointer type.
  EXPECT_EQ(&diagram->problem(), static_cast<nodra::ProblemWindow*>(&problem));
  EXPECT_TRUE(bound.binding.widgetOf(*diagram)->isVisible());
  EXPECT_EQ(problem.shownStep(), 2);
}

TEST_F(StepsOnScreen, KeysWalkTheStepsFromTheListTheViewAndTheButtons) {
  problem.calculateClicked();
  problem.stepsClicked();
  StepsWindow& s = *steps();
  QWidget* window = bound.binding.widgetOf(s);
  ASSERT_TRUE(nodra_test::BoundApplication::activate(window));
  auto* list = static_cast<QListWidget*>(widget(s.stepList));
  auto* view = static_cast<QTextBrowser*>(widget(s.stepView));
  // One key press: the widget that gets it and the step index expected afterwards.
  struct Press {
    QWidget* where;
    Qt::Key key;
    int expected;
  };
  // Each row starts where the row before ended, so the order matters. From 0 the index goes 1, 2,
  // 3, stays at 3 because PageDown has no step after the last of four, then 0, 3, 2, 1, 0. Home,
  // End, PageUp and Left are thus tried from both widgets between them, and the text view must not
  // keep these keys for its own scrolling.
  const Press presses[] = {{list, Qt::Key_Right, 1},    {list, Qt::Key_PageDown, 2}, {view, Qt::Key_Right, 3},
                           {view, Qt::Key_PageDown, 3}, {list, Qt::Key_Home, 0},     {view, Qt::Key_End, 3},
                           {list, Qt::Key_PageUp, 2},   {view, Qt::Key_Left, 1},     {list, Qt::Key_Left, 0}};
  for (const Press& p : presses) {
    p.where->setFocus();
    QTest::keyClick(p.where, p.key);
    // Both sides are checked: the toolkit-independent control and the Qt list behind it must agree
    // after each key.
    EXPECT_EQ(s.stepList.itemIndex(), p.expected) << QTest::toString(p.key);
    EXPECT_EQ(list->currentRow(), p.expected);
  }
  // The key table ends at index 0, so one click on the button leads to row 1.
  QTest::mouseClick(widget(s.nextButton), Qt::LeftButton);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Iteración 1: A → B")));
  // A row picked in the list shows its step.
  list->setCurrentRow(3);
  // The row was changed on the Qt list, so this checks the way back from the widget to the
  // control.
  EXPECT_EQ(s.stepList.itemIndex(), 3);
  EXPECT_TRUE(view->toPlainText().contains(QStringLiteral("Flujo acumulado: 3")));
  // Row 3 is the last of the four steps, so there is nothing to go forward to.
  EXPECT_FALSE(widget(s.nextButton)->isEnabled());

  // Ctrl+C in the view copies what is selected there.
  view->setFocus();
  view->selectAll();
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Flujo acumulado: 3")));
  // Still the one calculation from the start of the test: Ctrl+C in the view copied and did not
  // calculate.
  EXPECT_EQ(problem.calculations, 1);
}

TEST_F(StepsOnScreen, EnlargedTheStepTakesTheRoomAndTheButtonsKeepToTheEdges) {
  problem.calculateClicked();
  problem.stepsClicked();
  ASSERT_NE(steps(), nullptr);
  QWidget* window = bound.binding.widgetOf(*steps());
  auto place = [&](const ui::Component& c) { return widget(c)->geometry(); };
  // The places before resizing are the baseline for all the checks below, so they must be taken
  // before the window grows.
  const QRect step = place(steps()->stepView), list = place(steps()->stepList), first = place(steps()->firstButton),
              close = place(steps()->closeButton), print = place(steps()->printButton);
  // Width and height grow by different amounts, so a control that follows the wrong edge cannot
  // pass by chance.
  const QSize grow(300, 200);
  window->resize(window->size() + grow);
  // Lets pending resize and layout events run before the geometry is read.
  QCoreApplication::processEvents();

  EXPECT_EQ(place(steps()->stepView).size(), step.size() + grow);
  EXPECT_EQ(place(steps()->stepView).topLeft(), step.topLeft());
  EXPECT_EQ(place(steps()->stepList).size(), list.size() + QSize(0, grow.height()));
  EXPECT_EQ(place(steps()->firstButton).topLeft(), first.topLeft() + QPoint(0, grow.height()));
  EXPECT_EQ(place(steps()->closeButton).topLeft(), close.topLeft() + QPoint(grow.width(), grow.height()));
  EXPECT_EQ(place(steps()->printButton).topLeft(), print.topLeft() + QPoint(grow.width(), grow.height()));

  // It does not shrink below its designed size.
  window->resize(window->size() - grow - grow);
  QCoreApplication::processEvents();
  // The window was 300 x 200 larger and was asked to shrink by 600 x 400, which is 300 x 200 below
  // its first size. It must stop at that first size, with the step view exactly where it began.
  EXPECT_EQ(place(steps()->stepView), step);
}

// The text of a step wraps at the width beside the vertical scroll bar whether the
// bar shows or not, so that a long step is laid out once; enlarging the window
// widens it.
TEST_F(StepsOnScreen, AStepWrapsBesideTheScrollBarWhetherItShowsOrNot) {
  problem.calculateClicked();
  problem.stepsClicked();
  ASSERT_NE(steps(), nullptr);
  auto* view = static_cast<QTextBrowser*>(widget(steps()->stepView));
  const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
  // A lambda and not a stored number, because the width has to be measured again after the window
  // is resized. contentsRect() leaves out the frame but not the scroll bar, hence the subtraction.
  auto besideTheBar = [&] { return view->contentsRect().width() - bar; };
  QCoreApplication::processEvents();
  ASSERT_FALSE(view->verticalScrollBar()->isVisible()) << "the sample's first step fits";
  // The page width of the document is the width at which its text wraps. With the bar hidden it
  // must still leave the bar's room free.
  EXPECT_EQ(int(view->document()->pageSize().width()), besideTheBar());

  std::string lines;
  for (int k = 0; k < 200; ++k) lines += "<p>renglón " + std::to_string(k) + "</p>";
  steps()->stepView.setHtml(lines);
  QCoreApplication::processEvents();
  ASSERT_TRUE(view->verticalScrollBar()->isVisible()) << "a step of 200 lines does not fit";
  EXPECT_EQ(int(view->document()->pageSize().width()), besideTheBar());
  // With the bar showing, the viewport has lost exactly the bar's width, so the text fills it and
  // needs no second layout.
  EXPECT_EQ(view->viewport()->width(), besideTheBar());

  QWidget* window = bound.binding.widgetOf(*steps());
  const int before = besideTheBar();
  window->resize(window->size() + QSize(300, 0));
  QCoreApplication::processEvents();
  EXPECT_EQ(besideTheBar(), before + 300);
  EXPECT_EQ(int(view->document()->pageSize().width()), besideTheBar());
}

TEST_F(StepsOnScreen, PdfExportIsPagesOfTheWholeDocument) {
  ui::qt::QtDesktopServices desktop;
  const std::string pdf = desktop.pdfFromHtml(nodra::WriteStepsHtml(nodra::testing::SampleSteps()), "Flujo máximo");
  // The size check comes first so that a nearly empty result stops the test. The header and the
  // end marker then show that the file was written from start to finish.
  ASSERT_GT(pdf.size(), 1000u);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Type /Page"), std::string::npos);
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

TEST_F(StepsOnScreen, PrintGoesThroughTheQtPrintDialog) {
  ui::qt::QtDesktopServices desktop;
  QString shown;
  // printHtml() blocks while its modal dialog is open, so the answer has to be queued before the
  // call; the timer fires inside the dialog's own event loop. If no dialog appears, shown stays
  // empty and the last check fails.
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      shown = dialog->objectName();
      dialog->reject();
    }
  });
  EXPECT_FALSE(desktop.printHtml(nodra::WriteStepsHtml(nodra::testing::SampleSteps()), "Flujo máximo"))
      << "cancelled: nothing printed";
  EXPECT_EQ(shown, QStringLiteral("NodraPrintDialog"));
}

// 50 nodes: a 51 x 51 table in every step, and 400 steps.
nodra::StepsDocument LargeSteps(int* built) {
  std::vector<std::string> titles;
  for (int k = 0; k < 400; ++k) titles.push_back("Iteración " + std::to_string(k + 1));
  // The steps are built on demand. titles is captured by value because the local vector is gone
  // when this function returns, whereas built is a bare pointer whose counter must outlive the
  // document.
  return nodra::StepsDocument("Flujo máximo", titles, [titles, built](int k) {
    ++*built;
    nodra::StepTable table;
    // Row 0 and column 0 are headings, and the test for them comes first, so r = 0, c = 7 is a
    // heading although 7 % 7 is 0. Inside, with k = 3, the cell r = 10, c = 11 holds (110 + 3) %
    // 97 = 16 and is on the path, since 21 % 7 is 0. The values depend on k, so neighbouring steps
    // show different tables.
    for (int r = 0; r <= 50; ++r) {
      std::vector<nodra::StepCell> row;
      for (int c = 0; c <= 50; ++c)
        row.push_back({r == 0 || c == 0 ? "N" + std::to_string(r + c) : std::to_string((r * c + k) % 97),
                       r == 0 || c == 0   ? nodra::CellRole::Heading
                       : (r + c) % 7 == 0 ? nodra::CellRole::OnPath
                                          : nodra::CellRole::None});
      table.rows.push_back(row);
    }
    nodra::Step s{titles.at(std::size_t(k)),
                  {nodra::StepBlock::Sentence("Se etiqueta desde el origen."), nodra::StepBlock::Of(table)}};
    return s;
  });
}

// A sample problem whose steps are the large document. built counts the steps really built, which
// lets a test tell building on demand from building all 400 at once.
struct LargeWindow : SampleStepsWindow {
  nodra::StepsDocument stepsDocument() override { return LargeSteps(&built); }
  int built = 0;
};

#if defined(__SANITIZE_ADDRESS__)
// Multiplies the limits: 100 ms for opening becomes 1000 ms, and 30 ms for a step becomes 300 ms.
constexpr double kSlowdown = 10;  // instrumented builds run several times slower
#else
constexpr double kSlowdown = 1;
#endif

// The processor time this process spends, in milliseconds: the window's own work,
// whatever else the machine is running at the time.
double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  // Seconds and nanoseconds are both turned into milliseconds: 2 s and 500000000 ns give 2000 +
  // 500 = 2500.
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The median processor time of seven steps forward with →, each with its repaint.
double MedianStepMilliseconds(StepsWindow& steps) {
  std::vector<double> times;
  // Needs at least seven steps after the current one; at the last step the key would move nothing
  // and the time would say little.
  for (int k = 0; k < 7; ++k) {
    const double start = CpuMilliseconds();
    steps.pressKey("Right");
    // Inside the measured span on purpose: the repaint waits in the event queue and would
    // otherwise not be counted.
    QApplication::processEvents();
    times.push_back(CpuMilliseconds() - start);
  }
  std::sort(times.begin(), times.end());
  // Index 3 is the middle of seven sorted times, so up to three slow outliers do not change the
  // result.
  return times[3];
}

TEST(StepsSpeed, OpensInUnder100msAndShowsAStepInUnder30msAt50Nodes) {
  nodra_test::BoundApplication bound;
  auto& problem = bound.app.createForm<LargeWindow>();
  // Done before the clock starts, so that only opening the window is measured.
  problem.calculateClicked();
  const double start = CpuMilliseconds();
  problem.stepsClicked();
  QApplication::processEvents();
  const double open = CpuMilliseconds() - start;
  EXPECT_LT(open, 100 * kSlowdown) << "opening took " << open << " ms";
  ::testing::Test::RecordProperty("open_ms", std::to_string(open));
  EXPECT_EQ(problem.built, 1) << "only the step shown is built";
  StepsWindow* steps = StepsWindowOf(bound.app);
  ASSERT_NE(steps, nullptr);
  const double step = MedianStepMilliseconds(*steps);
  EXPECT_LT(step, 30 * kSlowdown) << "a step took " << step << " ms (median of 7)";
  ::testing::Test::RecordProperty("step_ms", std::to_string(step));
  // One step built on opening and one for each of the seven key presses, 1 + 7 = 8: no step is
  // built ahead or twice.
  EXPECT_EQ(problem.built, 8);
}

// The same budget with the steps the flow window gives for a dense 50-node network.
TEST(StepsSpeed, AFiftyNodeFlowNetworkOpensAndWalksWithinTheBudget) {
  nodra_test::BoundApplication bound;
  auto& flow = bound.app.createForm<nodra::FlowWindow>();
  flow.nodeCount.setText("50");
  // Fills about three quarters of the cells off the diagonal with capacities from 1 to 9. For r =
  // 1, c = 2, 13 % 4 is 1, so the arc gets 2 % 9 + 1 = 3; for c = 3, 16 % 4 is 0 and the cell is
  // left alone. setCell takes the column first.
  for (int r = 1; r <= 50; ++r)
    for (int c = 1; c <= 50; ++c)
      if (r != c && (r * 7 + c * 3) % 4 != 0) flow.capacities.setCell(c, r, std::to_string((r * c) % 9 + 1));
  flow.calculateClicked();
  const double start = CpuMilliseconds();
  flow.stepsClicked();
  QApplication::processEvents();
  const double open = CpuMilliseconds() - start;
  EXPECT_LT(open, 100 * kSlowdown) << "opening took " << open << " ms";
  ::testing::Test::RecordProperty("open_ms", std::to_string(open));
  StepsWindow* steps = StepsWindowOf(bound.app);
  ASSERT_NE(steps, nullptr);
  // Guards the measurement below: seven presses from the first step need enough steps to move each
  // time.
  ASSERT_GT(steps->stepList.count(), 8u);
  const double step = MedianStepMilliseconds(*steps);
  EXPECT_LT(step, 30 * kSlowdown) << "a step took " << step << " ms (median of 7)";
  ::testing::Test::RecordProperty("step_ms", std::to_string(step));
}

TEST_F(StepsOnScreen, Screenshot) {
  problem.calculateClicked();
  problem.stepsClicked();
  steps()->pressKey("Right");
  QWidget* window = bound.binding.widgetOf(*steps());
  QTest::qWait(20);
  QDir dir(QStringLiteral(NODRA_BINARY_DIR));
  // Saving an image does not create folders, so the folder has to exist first; mkpath also
  // succeeds when it is already there.
  dir.mkpath(QStringLiteral("screenshots"));
  EXPECT_TRUE(window->grab().save(dir.filePath(QStringLiteral("screenshots/pasos_muestra.png"))));
  EXPECT_TRUE(
      bound.binding.widgetOf(problem)->grab().save(dir.filePath(QStringLiteral("screenshots/ventana_con_ver.png"))));
}

}  // namespace

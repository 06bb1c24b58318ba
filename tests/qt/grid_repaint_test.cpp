// What the grid view repaints: a command's results arrive as one change and repaint
// only themselves, and a keystroke repaints the edited cell, not the label bands.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>

#include "app/main_window.h"
#include "app/startup.h"
#include "distance/distance_window.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/event_hook.h"
#include "ui/qt/grid_view.h"
#include "ui/toolkit.h"
#include "workspace/windows/objective_solution_window.h"
#include "workspace/windows/problem_window.h"

namespace {

using nodra_test::BoundApplication;

// The regions painted in a viewport from now on.
std::shared_ptr<QRegion> WatchPaints(QWidget* viewport) {
  auto painted = std::make_shared<QRegion>();
  new ui::qt::EventHook(viewport, [painted](QEvent* event) {
    if (event->type() == QEvent::Paint) *painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  });
  return painted;
}

struct GridForm : ui::Form {
  GridForm() : ui::Form("grid") {
    setClientSize(420, 300);
    grid.setBounds(8, 8, 400, 280);
    grid.setDefaultColWidth(58);
    grid.setDefaultRowHeight(20);
    grid.options |= ui::goEditing | ui::goAlwaysShowEditor;
    grid.setColCount(51);
    grid.setRowCount(51);
  }
  ui::StringGrid grid{this, "grid"};
};

class GridRepaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    ASSERT_TRUE(BoundApplication::activate(bound.binding.widgetOf(form)));
    view = dynamic_cast<ui::qt::GridView*>(bound.binding.widgetOf(form.grid));
    ASSERT_NE(view, nullptr);
  }

  BoundApplication bound;
  GridForm& form = bound.app.createForm<GridForm>();
  ui::qt::GridView* view = nullptr;
};

TEST_F(GridRepaintTest, ACommandsCellChangesReachTheViewAsOneChange) {
  QSignalSpy changes(view->model(), &QAbstractItemModel::dataChanged);
  ui::RaiseEvent([&] {
    for (int c = 1; c <= 50; ++c)
      for (int r = 1; r <= 50; ++r) form.grid.setCell(c, r, std::to_string(c * r));
    EXPECT_EQ(changes.count(), 0);  // nothing is announced while the command runs
  });
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes[0][0].toModelIndex(), view->model()->index(1, 1));
  EXPECT_EQ(changes[0][1].toModelIndex(), view->model()->index(50, 50));
  EXPECT_EQ(view->model()->index(7, 3).data().toString(), "21");

  // A few cells far apart are announced one by one, each once; a cell written
  // outside a command at once.
  changes.clear();
  ui::RaiseEvent([&] {
    form.grid.setCell(1, 1, "a");
    form.grid.setCell(50, 50, "b");
    form.grid.setCell(1, 1, "c");
  });
  ASSERT_EQ(changes.count(), 2);
  EXPECT_EQ(changes[0][0].toModelIndex(), changes[0][1].toModelIndex());
  EXPECT_EQ(changes[1][0].toModelIndex(), view->model()->index(50, 50));
  form.grid.setCell(2, 2, "d");
  EXPECT_EQ(changes.count(), 3);

  // A command that ends in an error still announces what it changed.
  changes.clear();
  ui::RaiseEvent([&] {
    form.grid.setCell(3, 3, "e");
    throw std::runtime_error("Floating point overflow");
  });
  EXPECT_EQ(changes.count(), 1);
}

// In each problem window, whose cell rule answers every keystroke, typing repaints
// the edited cell and the cells the rule rewrote, and moving to the next cell
// repaints the two cells; the label bands repaint for neither.
TEST(ProblemGridRepaint, TypingAndMovingRepaintTheCellsConcernedAndNotTheLabelBands) {
  BoundApplication bound;
  nodra::StartNodra(bound.app);
  auto& main = static_cast<nodra::MainWindow&>(*bound.app.mainForm());
  main.animationTimer.enabled = false;
  for (void (nodra::MainWindow::*open)() : {&nodra::MainWindow::assignmentClicked, &nodra::MainWindow::transportClicked,
                                            &nodra::MainWindow::distanceClicked, &nodra::MainWindow::flowClicked}) {
    (main.*open)();
    auto* window = dynamic_cast<nodra::ProblemWindow*>(bound.app.forms().back().get());
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->name());
    ASSERT_TRUE(BoundApplication::activate(bound.binding.widgetOf(*window)));
    auto* view = dynamic_cast<ui::qt::GridView*>(bound.binding.widgetOf(window->dataGrid()));
    ASSERT_NE(view, nullptr);
    ui::StringGrid& grid = window->dataGrid();
    grid.setCurrent(grid.fixedCols() + 1, grid.fixedRows());  // off the diagonal of a network
    QTest::qWait(20);
    QLineEdit* editor = view->cellEditor();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    const QModelIndex typed = view->currentIndex();
    QTest::qWait(20);
    std::vector<std::shared_ptr<QRegion>> bandPaints;
    for (QTableView* band : view->findChildren<QTableView*>()) bandPaints.push_back(WatchPaints(band->viewport()));
    auto tablePaints = WatchPaints(view->viewport());
    std::vector<std::string> before;
    for (int c = 0; c < grid.colCount(); ++c)
      for (int r = 0; r < grid.rowCount(); ++r) before.push_back(grid.cell(c, r));

    QTest::keyClicks(editor, "12");
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::qWait(20);
    EXPECT_EQ(grid.cell(typed.column(), typed.row()), "12");
    EXPECT_EQ(view->currentIndex(), typed.siblingAtRow(typed.row() + 1));
    for (const auto& painted : bandPaints) EXPECT_TRUE(painted->isEmpty()) << painted->boundingRect().width();
    // The cells concerned: the two the editor was on and any the rule rewrote.
    QRect cells = view->visualRect(typed) | view->visualRect(view->currentIndex());
    for (int c = 0, i = 0; c < grid.colCount(); ++c)
      for (int r = 0; r < grid.rowCount(); ++r, ++i)
        if (grid.cell(c, r) != before[i]) cells |= view->visualRect(view->model()->index(r, c));
    EXPECT_TRUE(cells.contains(tablePaints->boundingRect()))
        << tablePaints->boundingRect().width() << " x " << tablePaints->boundingRect().height();
    window->close();
  }
}

// Everything painted in one window from now on, in the window's coordinates.
class WindowPaints : public QObject {
 public:
  explicit WindowPaints(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~WindowPaints() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->window() == window_)
        painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(window_, QPoint(0, 0)));
    }
    return false;
  }
  QRegion painted;

 private:
  QWidget* window_;
};

// A Calculate in the windows with a solution grid: its results reach the grid as
// one change (the counts stay, so no rows or columns are inserted), and the
// repaint covers the solution grid and the value, nothing else of the window (not
// the data grid, not a scroll bar).
TEST(ProblemGridRepaint, ACalculateRepaintsItsResultsOnceAndNothingElse) {
  BoundApplication bound;
  nodra::StartNodra(bound.app);
  auto& main = static_cast<nodra::MainWindow&>(*bound.app.mainForm());
  main.animationTimer.enabled = false;
  struct Case {
    void (nodra::MainWindow::*open)();
    const char* sizeFields[2];
    int firstCost;  // the first data row and column of the cost grid
  };
  for (const Case& c : {Case{&nodra::MainWindow::assignmentClicked, {"ntareas", "nserv"}, 1},
                        Case{&nodra::MainWindow::transportClicked, {"norigenes", "ndestinos"}, 2}}) {
    (main.*c.open)();
    auto* window = dynamic_cast<nodra::ObjectiveSolutionWindow*>(bound.app.forms().back().get());
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->name());
    QWidget* frame = bound.binding.widgetOf(*window);
    ASSERT_TRUE(BoundApplication::activate(frame));
    for (const char* name : c.sizeFields)
      for (ui::Component* child : window->children())
        if (auto* field = dynamic_cast<ui::Edit*>(child); field && field->name() == name) {
          field->setText("12");
          field->exit();
        }
    ui::StringGrid& costs = window->dataGrid();
    ASSERT_EQ(costs.colCount(), 12 + c.firstCost);
    for (int i = c.firstCost; i < costs.rowCount(); ++i) {
      if (c.firstCost == 2) costs.setCell(0, i, "10");  // supplies and demands
      for (int j = c.firstCost; j < costs.colCount(); ++j) {
        if (c.firstCost == 2) costs.setCell(j, 0, "10");
        costs.setCell(j, i, std::to_string((7 * i + 13 * j) % 29 + 1));
      }
    }
    window->calculateButton.click();
    QTest::qWait(20);
    // The results shown are cleared, so that the next Calculate writes them all.
    ui::StringGrid& solution = window->solution;
    for (int col = 0; col < solution.colCount(); ++col)
      for (int row = 0; row < solution.rowCount(); ++row) solution.setCell(col, row, "");
    window->value.setCaption("");
    QTest::qWait(20);

    auto* view = dynamic_cast<ui::qt::GridView*>(bound.binding.widgetOf(solution));
    ASSERT_NE(view, nullptr);
    QSignalSpy changes(view->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy rows(view->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy cols(view->model(), &QAbstractItemModel::columnsInserted);
    WindowPaints paints(frame);
    window->calculateButton.click();
    QTest::qWait(20);

    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(rows.count() + cols.count(), 0);
    EXPECT_FALSE(window->value.caption().empty());  // solved
    const QWidget* value = bound.binding.widgetOf(window->value);
    const QRegion results = QRegion(QRect(view->mapTo(frame, QPoint(0, 0)), view->size())) +
                            QRect(value->mapTo(frame, QPoint(0, 0)), value->size());
    EXPECT_FALSE(paints.painted.isEmpty());
    EXPECT_TRUE((paints.painted - results).isEmpty())
        << (paints.painted - results).boundingRect().x() << ", " << (paints.painted - results).boundingRect().y();
    window->close();
  }
}

// A Calculate that empties its report and then writes it lays the report's text
// out once, when the command ends.
TEST(ProblemGridRepaint, ACalculateWritesItsReportIntoTheMemoOnce) {
  BoundApplication bound;
  nodra::StartNodra(bound.app);
  auto& main = static_cast<nodra::MainWindow&>(*bound.app.mainForm());
  main.animationTimer.enabled = false;
  main.distanceClicked();
  auto* window = dynamic_cast<nodra::DistanceWindow*>(bound.app.forms().back().get());
  ASSERT_NE(window, nullptr);
  window->nodeCount.setText("6");
  window->nodeCount.exit();
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      if (i != j) window->costs.setCell(j, i, std::to_string((i * 7 + j * 13) % 9 + 1));
  auto* report = dynamic_cast<QTextEdit*>(bound.binding.widgetOf(window->resultMemo));
  ASSERT_NE(report, nullptr);
  window->setOriginAnswer("1");
  window->calculateButton.click();
  const QString first = report->toPlainText();
  window->costs.setCell(2, 1, "1");  // the next report differs
  QSignalSpy texts(report, &QTextEdit::textChanged);
  window->setOriginAnswer("1");
  window->calculateButton.click();
  EXPECT_NE(report->toPlainText(), first);
  EXPECT_EQ(texts.count(), 1);
  EXPECT_EQ(report->toPlainText().toStdString(), window->resultMemo.text());
  EXPECT_NE(window->resultMemo.text().find_first_not_of(" \n"), std::string::npos);  // solved
  window->close();
}

}  // namespace

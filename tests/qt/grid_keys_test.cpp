// The keys, the mouse and the clipboard of the real grid view in a problem window:
// Enter and the arrows between cells, Ctrl+V of a block, a block selected with
// Shift and the arrows or by dragging, copied with Ctrl+Insert (Ctrl+C stays
// Calculate), the view that shows the first data column after a size change, a
// click on a heading, and the notice beside a cell that refused a key.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "app/main_window.h"
#include "app/startup.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/grid_view.h"
#include "ui/toolkit.h"
#include "workspace/windows/problem_window.h"

namespace {

using nodra_test::BoundApplication;

template <class T>
T* Find(const ui::Container& container, const std::string& name) {
  for (ui::Component* child : container.children())
    if (child->name() == name)
      if (auto* found = dynamic_cast<T*>(child)) return found;
  return nullptr;
}

class GridKeysTest : public ::testing::Test {
 protected:
  // Opens a problem window from the main window's button and waits for it.
  void open(void (nodra::MainWindow::*click)()) {
    nodra::StartNodra(bound.app);
    auto& main = static_cast<nodra::MainWindow&>(*bound.app.mainForm());
    main.animationTimer.enabled = false;
    (main.*click)();
    window = dynamic_cast<nodra::ProblemWindow*>(bound.app.forms().back().get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(BoundApplication::activate(bound.binding.widgetOf(*window)));
    view = dynamic_cast<ui::qt::GridView*>(bound.binding.widgetOf(window->dataGrid()));
    ASSERT_NE(view, nullptr);
  }
  // The editor on cell (col, row), with the focus and its whole text selected.
  QLineEdit* editAt(int col, int row) {
    window->dataGrid().setCurrent(col, row);
    QLineEdit* editor = view->cellEditor();
    if (!editor) return nullptr;
    editor->setFocus();
    editor->selectAll();
    return editor;
  }
  std::pair<int, int> current() const { return {window->dataGrid().col(), window->dataGrid().row()}; }

  BoundApplication bound;
  nodra::ProblemWindow* window = nullptr;
  ui::qt::GridView* view = nullptr;
};

TEST_F(GridKeysTest, EnterAndTheArrowsAtTheEdgeOfTheTextMoveBetweenCells) {
  open(&nodra::MainWindow::flowClicked);
  ui::StringGrid& grid = window->dataGrid();
  QLineEdit* editor = editAt(2, 1);
  ASSERT_NE(editor, nullptr);
  // 3, Right, 2: two cells, not "32".
  QTest::keyClicks(editor, "3");
  QTest::keyClick(view->cellEditor(), Qt::Key_Right);
  QTest::keyClicks(view->cellEditor(), "2");
  EXPECT_EQ(grid.cell(2, 1), "3");
  EXPECT_EQ(grid.cell(3, 1), "2");
  // Left inside the text moves the text cursor; at its start, the editor.
  QTest::keyClicks(view->cellEditor(), "5");  // "25"
  QTest::keyClick(view->cellEditor(), Qt::Key_Left);
  EXPECT_EQ(current(), std::make_pair(3, 1));
  QTest::keyClick(view->cellEditor(), Qt::Key_Left);
  QTest::keyClick(view->cellEditor(), Qt::Key_Left);
  EXPECT_EQ(current(), std::make_pair(2, 1));
  // Enter to the right, from the row's last cell to the next row's first data cell.
  editAt(grid.colCount() - 1, 1);
  QTest::keyClick(view->cellEditor(), Qt::Key_Return);
  EXPECT_EQ(current(), std::make_pair(grid.fixedCols(), 2));
  EXPECT_TRUE(view->cellEditor()->hasFocus());
  QTest::keyClick(view->cellEditor(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(current(), std::make_pair(grid.colCount() - 1, 1));
}

TEST_F(GridKeysTest, CtrlVPastesABlockThroughTheWindowAndASingleCellIntoTheEditor) {
  open(&nodra::MainWindow::flowClicked);
  ui::StringGrid& grid = window->dataGrid();
  auto* nodes = Find<ui::Edit>(*window, "nnodos");
  ASSERT_NE(nodes, nullptr);
  QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3\t4\t5\t6\n7\t8\t9\t1\t2\t3\n"));
  QTest::keyClick(editAt(1, 1), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(nodes->text(), "6");  // six columns from column 1
  EXPECT_EQ(grid.cell(6, 1), "6");
  EXPECT_EQ(grid.cell(3, 2), "9");
  EXPECT_EQ(current(), std::make_pair(1, 1));

  QGuiApplication::clipboard()->setText(QStringLiteral("42"));
  QTest::keyClick(editAt(2, 1), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid.cell(2, 1), "42");
  EXPECT_EQ(grid.cell(3, 1), "3");
}

TEST_F(GridKeysTest, ShiftAndTheArrowsSelectABlockThatCtrlInsertCopiesWhileCtrlCCalculates) {
  open(&nodra::MainWindow::flowClicked);
  ui::StringGrid& grid = window->dataGrid();
  grid.setCell(2, 1, "4");
  grid.setCell(3, 1, "5");
  grid.setCell(3, 2, "6");
  QLineEdit* editor = editAt(2, 1);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(view->cellEditor(), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(view->cellEditor(), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString("4\t5\n" + grid.cell(2, 2) + "\t6\n"));

  QGuiApplication::clipboard()->setText(QStringLiteral("sin cambios"));
  const int before = window->calculationCount();
  QTest::keyClick(view->cellEditor(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(window->calculationCount(), before + 1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("sin cambios"));
}

TEST_F(GridKeysTest, AfterASizeChangeTheGridShowsItsFirstDataColumn) {
  open(&nodra::MainWindow::assignmentClicked);
  auto* tasks = Find<ui::Edit>(*window, "ntareas");
  auto* servers = Find<ui::Edit>(*window, "nserv");
  ASSERT_TRUE(tasks && servers);
  for (ui::Edit* field : {tasks, servers}) {
    field->setText("3");
    field->exit();
  }
  QTest::qWait(20);
  editAt(3, 1);  // a cell of Tarea 3
  QTest::qWait(20);
  for (ui::Edit* field : {tasks, servers}) {
    field->setText("4");
    field->exit();
  }
  QTest::qWait(20);
  EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(view->columnAt(view->columnViewportPosition(1) + 1), 1);
  EXPECT_GE(view->columnViewportPosition(1), view->columnWidth(0));  // not under the label column
}

}  // namespace

namespace {

// What the user sees: the cell under the mouse, clicked as a real press and release.
QPoint CellCentre(ui::qt::GridView& view, int col, int row) {
  return view.visualRect(view.model()->index(row, col)).center();
}

void Click(ui::qt::GridView& view, int col, int row) {
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellCentre(view, col, row));
  QTest::qWait(10);
}

void Type(const char* keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

// The notice beside the cell, when it shows whole: the label is shown, inside its
// window and tall enough for its text.
QString NoticeShown(ui::qt::GridView& view) {
  QLabel* notice = view.noticeLabel();
  if (!notice || !notice->isVisible()) return {};
  EXPECT_TRUE(notice->parentWidget()->rect().contains(notice->geometry())) << notice->text().toStdString();
  EXPECT_GE(notice->height(), notice->fontMetrics().height()) << notice->text().toStdString();
  EXPECT_GE(notice->width(), std::min(notice->fontMetrics().horizontalAdvance(notice->text()), 300));
  return notice->text();
}

// A heading that cannot be written takes no keystroke, and no other cell gets it:
// the cost typed last (at the grid's last cell, where Enter stays) keeps its text.
TEST_F(GridKeysTest, KeysTypedAfterAClickOnAHeadingReachNoCell) {
  open(&nodra::MainWindow::transportClicked);
  ui::StringGrid& grid = window->dataGrid();
  auto* origins = Find<ui::Edit>(*window, "norigenes");
  origins->setText("3");
  origins->exit();
  QTest::qWait(10);
  Click(*view, 5, 4);  // Orig 3 / Dest 4
  Type("5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(current(), std::make_pair(5, 4));  // the last cell: Enter stays
  Click(*view, 0, 2);                          // the Oferta of Orig 1, a heading
  Type("40");
  EXPECT_EQ(grid.cell(5, 4), "5");
  EXPECT_EQ(grid.cell(0, 2), "0");
  EXPECT_EQ(NoticeShown(*view), QStringLiteral("Para escribir aquí, marque «Editar encabezados de filas y columnas»."));
  EXPECT_FALSE(view->cellEditor()->hasFocus());

  // An arrow brings the cursor back to the current cell, and moves on from it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(current(), std::make_pair(5, 3));
  EXPECT_TRUE(view->cellEditor()->hasFocus());
  Type("7");
  EXPECT_EQ(grid.cell(5, 3), "7");

  // So does a click on a data cell; the flow grid's labels refuse keys the same way.
  Click(*view, 0, 3);
  Click(*view, 3, 2);
  Type("8");
  EXPECT_EQ(grid.cell(3, 2), "8");
}

TEST_F(GridKeysTest, AClickOnALabelOfTheFlowGridLeavesTheEditedCellAlone) {
  open(&nodra::MainWindow::flowClicked);
  ui::StringGrid& grid = window->dataGrid();
  Click(*view, 2, 1);
  Type("3");
  Click(*view, 0, 3);
  Type("9");
  EXPECT_EQ(grid.cell(2, 1), "3");
  EXPECT_EQ(grid.cell(0, 3), "C");
  EXPECT_EQ(NoticeShown(*view), QStringLiteral("Para escribir aquí, marque «Editar rótulos de filas y columnas»."));
}

// The keys a student types into a capacity: a decimal comma is a point, and a key the
// cell refuses says why beside the cell.
TEST_F(GridKeysTest, ADecimalCommaIsAPointAndARefusedKeySaysWhy) {
  open(&nodra::MainWindow::flowClicked);
  ui::StringGrid& grid = window->dataGrid();
  Click(*view, 2, 1);
  Type("2,5");
  EXPECT_EQ(grid.cell(2, 1), "2.5");
  EXPECT_EQ(view->cellEditor()->text(), QStringLiteral("2.5"));
  EXPECT_EQ(NoticeShown(*view), QString());
  Type("-");
  EXPECT_EQ(grid.cell(2, 1), "");
  EXPECT_EQ(NoticeShown(*view), QStringLiteral("Solo números (0 o más): use el punto o la coma para los decimales."));
  Type("4");  // accepted: the notice goes away
  EXPECT_EQ(grid.cell(2, 1), "4");
  EXPECT_EQ(NoticeShown(*view), QString());
  Type("a");
  EXPECT_FALSE(NoticeShown(*view).isEmpty());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // another cell: the notice spoke of the one left
  EXPECT_EQ(NoticeShown(*view), QString());
}

TEST_F(GridKeysTest, DraggingTheMouseSelectsABlockThatCtrlInsertCopies) {
  open(&nodra::MainWindow::flowClicked);
  ui::StringGrid& grid = window->dataGrid();
  grid.setCell(2, 2, "4");
  grid.setCell(4, 3, "6");
  auto selected = [this] {
    std::vector<std::pair<int, int>> cells;
    for (const QModelIndex& i : view->selectionModel()->selectedIndexes()) cells.emplace_back(i.column(), i.row());
    std::sort(cells.begin(), cells.end());
    return cells;
  };
  const std::vector<std::pair<int, int>> block{{2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 2}, {4, 3}};
  // From a cell that is not the current one.
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, CellCentre(*view, 2, 2));
  QTest::mouseMove(view->viewport(), CellCentre(*view, 3, 2));
  QTest::mouseMove(view->viewport(), CellCentre(*view, 4, 3));
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, CellCentre(*view, 4, 3));
  EXPECT_EQ(selected(), block);
  EXPECT_EQ(current(), std::make_pair(2, 2));  // the editor stays where the drag started
  QTest::keyClick(view->cellEditor(), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4\t0\t0\n0\t0\t6\n"));

  // From the current cell, whose editor takes the press, out over the others.
  QLineEdit* editor = view->cellEditor();
  const QPoint inEditor = editor->rect().center();
  QTest::mousePress(editor, Qt::LeftButton, {}, inEditor);
  QMouseEvent move(QEvent::MouseMove, editor->mapFrom(view->viewport(), CellCentre(*view, 4, 3)),
                   editor->mapToGlobal(editor->mapFrom(view->viewport(), CellCentre(*view, 4, 3))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(editor, &move);
  QTest::mouseRelease(editor, Qt::LeftButton, {}, editor->mapFrom(view->viewport(), CellCentre(*view, 4, 3)));
  EXPECT_EQ(selected(), block);
  EXPECT_EQ(current(), std::make_pair(2, 2));
}

}  // namespace

// How the problem windows look and grow on screen: at their default size no grid
// needs a horizontal scroll bar and no label or heading is cut or shrunk; enlarged, the grids take the
// room; Esc closes the help viewer; the report's menu copies it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

#include "app/main_window.h"
#include "app/startup.h"
#include "tests/qt/qt_test_support.h"
#include "ui/qt/grid_delegate.h"
#include "ui/qt/grid_view.h"
#include "ui/qt/help_viewer.h"
#include "ui/qt/memo_edit.h"
#include "ui/qt/qt_desktop_services.h"
#include "ui/toolkit.h"
#include "workspace/windows/problem_window.h"

namespace {

using nodra_test::BoundApplication;

// Runs one body over the four problem windows: open, measure the grid and labels, enlarge,
// restore, close. They share one application, and a failed ASSERT ends the whole test, not just
// the round of one window.
TEST(WindowLook, GridsShowEveryColumnAtTheDefaultSizeAndTakeTheRoomOfAnEnlargedWindow) {
  BoundApplication bound;
  nodra::StartNodra(bound.app);
  auto& main = static_cast<nodra::MainWindow&>(*bound.app.mainForm());
  // The qWait calls below run the event loop, where a timer left enabled could fire between two
  // measurements.
  main.animationTimer.enabled = false;
  for (void (nodra::MainWindow::*open)() : {&nodra::MainWindow::assignmentClicked, &nodra::MainWindow::transportClicked,
                                            &nodra::MainWindow::distanceClicked, &nodra::MainWindow::flowClicked}) {
    (main.*open)();
    // The form just opened is taken to be the last in the list, so each handler must add its
    // window at the end.
    auto* window = dynamic_cast<nodra::ProblemWindow*>(bound.app.forms().back().get());
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->name());
    QWidget* frame = bound.binding.widgetOf(*window);
    // Lets pending show and layout events run; sizes read before that may not be final.
    QTest::qWait(20);
    auto* view = dynamic_cast<ui::qt::GridView*>(bound.binding.widgetOf(window->dataGrid()));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_EQ(view->viewport()->width(), window->dataGrid().width());  // the frame lies around the cells
    // A label shows its whole caption, also once the window has been laid out again.
    auto expectLabelsWhole = [&] {
      for (ui::Component* component : window->children()) {
        auto* label = dynamic_cast<ui::Label*>(component);
        QWidget* text = label ? bound.binding.widgetOf(*label) : nullptr;
        // Children that are not labels have no text widget here. Hidden labels are skipped, and
        // wrapping ones too, as they may rightly be narrower than their text on one line.
        if (text && label->visible() && !label->wordWrap()) {
          EXPECT_GE(text->width(), text->sizeHint().width()) << label->name() << " is cut";
        }
      }
    };
    expectLabelsWhole();
    // Every heading of the grid shows whole in the grid's own bold font.
    for (int row = 0; row < view->model()->rowCount(); ++row)
      for (int col = 0; col < view->model()->columnCount(); ++col) {
        // Only a cell past both the fixed rows and the fixed columns is data. With one of each,
        // (0,3) and (3,0) are checked as headings and (1,1) is skipped.
        if (row >= view->gridModel().fixedRows() && col >= view->gridModel().fixedCols()) continue;
        const QString text = view->model()->index(row, col).data().toString();
        const QRect cell(0, 0, view->columnWidth(col), view->rowHeight(row));
        const int room = ui::qt::GridDelegate::HeadingTextArea(cell).width();
        // HeadingFont is given the room for the text; a pixel size equal to the view's shows that
        // it had no need to shrink this heading.
        EXPECT_EQ(ui::qt::GridDelegate::HeadingFont(view->font(), text, room).pixelSize(), view->font().pixelSize())
            << text.toStdString() << " is shrunk";
        // Measured apart from HeadingFont, so a bold text too wide for its area is caught even if
        // that function left the size alone.
        QFont bold = view->font();
        bold.setBold(true);
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(text), room) << text.toStdString() << " is cut";
      }

    const QSize before = view->size();
    // The grid has to gain in both directions, but how the extra 200 x 120 is shared out is left
    // open.
    frame->resize(frame->size() + QSize(200, 120));
    QTest::qWait(20);
    EXPECT_GT(view->width(), before.width());
    EXPECT_GT(view->height(), before.height());
    expectLabelsWhole();
    // Back by the same amount: the grid must return to exactly its first size, so a layout that
    // drifts with each resize fails.
    frame->resize(frame->size() - QSize(200, 120));
    QTest::qWait(20);
    EXPECT_EQ(view->size(), before);
    window->close();
  }
  // The main window keeps its size.
  QWidget* mainFrame = bound.binding.widgetOf(main);
  // Equal minimum and maximum sizes are how Qt holds a widget at a fixed size.
  EXPECT_EQ(mainFrame->minimumSize(), mainFrame->maximumSize());
}

TEST(WindowLook, EscClosesTheHelpViewer) {
  nodra_test::TestQtApplication();
  ui::qt::QtDesktopServices desktop;
  desktop.showHelpTopic("nodra.hlp", 50);
  ui::qt::HelpViewer* viewer = desktop.helpViewer();
  ASSERT_NE(viewer, nullptr);
  // A Qt shortcut fires only in an active window, so without activation the key press below would
  // prove nothing.
  ASSERT_TRUE(BoundApplication::activate(viewer));
  QTest::keyClick(viewer, Qt::Key_Escape);
  EXPECT_FALSE(viewer->isVisible());
}

TEST(WindowLook, CopiarInTheMemosMenuCopiesTheWholeTextWhenNothingIsSelected) {
  nodra_test::TestQtApplication();
  ui::Memo memo(nullptr, "report");
  memo.setBounds(0, 0, 200, 100);
  memo.setLines({"Flujo máximo: 7", "A -> B: 3"});
  ui::qt::MemoEdit edit(memo, nullptr);
  edit.sync();
  edit.show();
  // Queued before the menu is asked for: if the menu runs its own event loop, sendEvent returns
  // only once it closes, so the code that closes it must already be waiting. Otherwise it runs
  // during the qWait below.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Inside a lambda ASSERT leaves only the lambda. The test goes on, and the clipboard check at
    // its end then fails as well.
    ASSERT_NE(menu, nullptr);
    QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
    ASSERT_NE(copy, nullptr);
    // Qt's standard edit menu disables its copy action when nothing is selected; here it must stay
    // enabled.
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    // Triggering an action from code does not close its menu.
    menu->close();
  });
  // Text left from earlier must not be able to satisfy the check at the end.
  QGuiApplication::clipboard()->clear();
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit.viewport(), &event);
  QTest::qWait(50);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Flujo máximo: 7\nA -> B: 3"));
}

}  // namespace

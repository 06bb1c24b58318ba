// A problem window closed for good gives back what only it used: its widgets and
// its undo history; the steps window it opened still shows its steps.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPointer>

#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "workspace/windows/steps_window.h"

namespace {

struct ClosedWindow : ::testing::Test {
  ClosedWindow() {
    problem.show();
    problem.nodeCount.setText("3");
    problem.nodeCount.exit();
    problem.capacities.setCell(2, 1, "4");
    problem.capacities.setCell(3, 2, "5");
    problem.calculateButton.click();
    problem.stepsButton.click();
  }
  nodra::StepsWindow* steps() {
    for (const auto& form : bound.app.forms())
      if (auto* s = dynamic_cast<nodra::StepsWindow*>(form.get())) return s;
    return nullptr;
  }

  nodra_test::BoundApplication bound;
  nodra::FlowWindow& problem = bound.app.createForm<nodra::FlowWindow>();
};

TEST_F(ClosedWindow, LetsGoOfItsWidgetsAndHistoryAndItsStepsWindowKeepsItsSteps) {
  ASSERT_NE(steps(), nullptr);
  const int stepCount = steps()->document().stepCount();
  ASSERT_GT(stepCount, 0);
  ASSERT_TRUE(problem.undoItem.enabled);  // the size typed is one step
  QPointer<QWidget> window = bound.binding.widgetOf(problem);
  QPointer<QWidget> grid = bound.binding.widgetOf(problem.capacities);
  ASSERT_TRUE(window && grid);

  bound.desktop.messageAnswers = {ui::MessageResult::Discard};  // not saved
  window->close();  // the frame's close button: the window goes after its close event
  EXPECT_FALSE(problem.visible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(grid.isNull());
  EXPECT_EQ(bound.binding.windowOf(problem), nullptr);
  EXPECT_FALSE(problem.undoItem.enabled);

  EXPECT_TRUE(bound.binding.widgetOf(*steps())->isVisible());
  EXPECT_EQ(steps()->document().stepCount(), stepCount);
}

}  // namespace

// A problem window closed for good gives back what only it used: its widgets and
// its undo history; the steps window it opened still shows its steps.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPointer>

#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "workspace/steps_window.h"

namespace {

struct ClosedWindow : ::testing::Test {
  ClosedWindow() {
    problem.show();
    problem.nnodos.setText("3");
    problem.nnodos.exit();
    problem.capacidad.setCell(2, 1, "4");
    problem.capacidad.setCell(3, 2, "5");
    problem.calcular.click();
    problem.pasos.click();
  }
  nodra::Tpasos* steps() {
    for (const auto& form : bound.app.forms())
      if (auto* s = dynamic_cast<nodra::Tpasos*>(form.get())) return s;
    return nullptr;
  }

  nodra_test::BoundApplication bound;
  nodra::Tflujo& problem = bound.app.createForm<nodra::Tflujo>();
};

TEST_F(ClosedWindow, LetsGoOfItsWidgetsAndHistoryAndItsStepsWindowKeepsItsSteps) {
  ASSERT_NE(steps(), nullptr);
  const int stepCount = steps()->document().stepCount();
  ASSERT_GT(stepCount, 0);
  ASSERT_TRUE(problem.Deshacer1.enabled);  // the size typed is one step
  QPointer<QWidget> window = bound.binding.widgetOf(problem);
  QPointer<QWidget> grid = bound.binding.widgetOf(problem.capacidad);
  ASSERT_TRUE(window && grid);

  bound.desktop.messageAnswers = {ui::MessageResult::Discard};  // not saved
  window->close();  // the frame's close button: the window goes after its close event
  EXPECT_FALSE(problem.visible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(grid.isNull());
  EXPECT_EQ(bound.binding.windowOf(problem), nullptr);
  EXPECT_FALSE(problem.Deshacer1.enabled);

  EXPECT_TRUE(bound.binding.widgetOf(*steps())->isVisible());
  EXPECT_EQ(steps()->document().stepCount(), stepCount);
}

}  // namespace

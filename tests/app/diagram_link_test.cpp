// The diagram window follows its problem window: F6 opens it (once), typing and
// Calculate draw it again, and while the steps window is open it shows the step
// chosen there, going back to the final solution when the steps close.
#include <gtest/gtest.h>

#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "workspace/windows/diagram_window.h"
#include "workspace/windows/steps_window.h"

namespace nodra {
namespace {

// A flow window that records which step each diagram was asked for, and has
// three steps of its own.
struct WatchedFlowWindow : FlowWindow {
  NetworkDiagram networkDiagram(int step) override {
    asked.push_back(step);
    NetworkDiagram d = FlowWindow::networkDiagram(step);
    d.title = "paso " + std::to_string(step) + " de " + nodeCount.text();
    return d;
  }
  StepsDocument stepsDocument() override {
    return StepsDocument("Flujo", {"Red inicial", "Iteración 1", "Corte mínimo"}, [](int k) {
      return Step{"Paso " + std::to_string(k), {}};
    });
  }
  std::vector<int> asked;
};

class DiagramLinkTest : public ::testing::Test {
 protected:
  DiagramLinkTest() { app.title = "Nodra"; }

  DiagramWindow* diagramWindow() const {
    DiagramWindow* found = nullptr;
    for (const auto& form : app.forms())
      if (auto* d = dynamic_cast<DiagramWindow*>(form.get())) {
        EXPECT_EQ(found, nullptr) << "one diagram window per problem window";
        found = d;
      }
    return found;
  }

  ui::FakeDesktopServices desktop;
  ui::Application app{desktop};
  WatchedFlowWindow& flow = app.createForm<WatchedFlowWindow>();
};

TEST_F(DiagramLinkTest, F6OpensOneDiagramWindowThatFollowsTypingCalculateAndTheSteps) {
  flow.show();
  flow.networkItem.click();
  flow.networkButton.click();
  DiagramWindow* red = diagramWindow();
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(red->visible());
  EXPECT_EQ(red->caption(), "Red: " + flow.caption());
  EXPECT_EQ(red->networkView.diagram().title, "paso -1 de 5");

  flow.nodeCount.setText("4");
  EXPECT_EQ(red->networkView.diagram().title, "paso -1 de 4");
  flow.undoClicked();
  EXPECT_EQ(red->networkView.diagram().title, "paso -1 de 5");

  flow.calculateClicked();
  flow.stepsClicked();
  StepsWindow* steps = nullptr;
  for (const auto& form : app.forms())
    if (auto* s = dynamic_cast<StepsWindow*>(form.get())) steps = s;
  ASSERT_NE(steps, nullptr);
  steps->lastClicked();
  EXPECT_EQ(red->networkView.diagram().title, "paso 2 de 5");
  steps->previousClicked();
  EXPECT_EQ(red->networkView.diagram().title, "paso 1 de 5");
  steps->close();
  EXPECT_EQ(red->networkView.diagram().title, "paso -1 de 5");

  // A closed diagram window draws nothing until it is opened again.
  red->close();
  flow.asked.clear();
  flow.nodeCount.setText("3");
  EXPECT_TRUE(flow.asked.empty());
  flow.networkItem.click();
  EXPECT_EQ(red->networkView.diagram().title, "paso -1 de 3");
}

}  // namespace
}  // namespace nodra

// The diagram window follows its problem window: F6 opens it (once), typing and
// Calculate draw it again, and while the steps window is open it shows the step
// chosen there, going back to the final solution when the steps close.
#include <gtest/gtest.h>

#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "workspace/diagram_window.h"
#include "workspace/steps_window.h"

namespace nodra {
namespace {

// A flow window that records which step each diagram was asked for, and has
// three steps of its own.
struct WatchedFlowWindow : Tflujo {
  NetworkDiagram networkDiagram(int step) override {
    asked.push_back(step);
    NetworkDiagram d = Tflujo::networkDiagram(step);
    d.title = "paso " + std::to_string(step) + " de " + nnodos.text();
    return d;
  }
  StepsDocument stepsDocument() override {
    return StepsDocument("Flujo", {"Red inicial", "Iteración 1", "Corte mínimo"},
                         [](int k) { return Step{"Paso " + std::to_string(k), {}}; });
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
  flow.Red1.click();
  flow.red.click();
  DiagramWindow* red = diagramWindow();
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(red->visible());
  EXPECT_EQ(red->caption(), "Red: " + flow.caption());
  EXPECT_EQ(red->red.diagram().title, "paso -1 de 5");

  flow.nnodos.setText("4");
  EXPECT_EQ(red->red.diagram().title, "paso -1 de 4");
  flow.Deshacer1Click();
  EXPECT_EQ(red->red.diagram().title, "paso -1 de 5");

  flow.calcularClick();
  flow.Pasos1Click();
  Tpasos* steps = nullptr;
  for (const auto& form : app.forms())
    if (auto* s = dynamic_cast<Tpasos*>(form.get())) steps = s;
  ASSERT_NE(steps, nullptr);
  steps->UltimoClick();
  EXPECT_EQ(red->red.diagram().title, "paso 2 de 5");
  steps->AnteriorClick();
  EXPECT_EQ(red->red.diagram().title, "paso 1 de 5");
  steps->close();
  EXPECT_EQ(red->red.diagram().title, "paso -1 de 5");

  // A closed diagram window draws nothing until it is opened again.
  red->close();
  flow.asked.clear();
  flow.nnodos.setText("3");
  EXPECT_TRUE(flow.asked.empty());
  flow.Red1.click();
  EXPECT_EQ(red->red.diagram().title, "paso -1 de 3");
}

}  // namespace
}  // namespace nodra

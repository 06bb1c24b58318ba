// The steps window's "Método:" choice over a real problem window: the defined method
// first and chosen, another one recomputes the steps from their first, and the problem
// window's result stays the defined method's.
#include <gtest/gtest.h>

#include <algorithm>

#include "distance/distance_window.h"
#include "support/fake_desktop.h"
#include "workspace/windows/steps_window.h"

namespace nodra {
namespace {

class StepsMethodTest : public ::testing::Test {
 protected:
  StepsMethodTest() {
    app.title = "Nodra";
    tree.show();
    tree.modelGroup.setItemIndex(1);  // Árbol de mínima expansión
    tree.nodeCount.setText("4");
    const int links[][3] = {{1, 2, 1}, {2, 3, 2}, {1, 3, 2}, {3, 4, 3}, {1, 4, 7}, {2, 4, 9}};
    for (const auto& l : links) {
      tree.costs.setCell(l[1], l[0], std::to_string(l[2]));
      tree.costs.setCell(l[0], l[1], std::to_string(l[2]));
    }
  }

  ui::FakeDesktopServices desktop;
  ui::Application app{desktop};
  DistanceWindow& tree = app.createForm<DistanceWindow>();
};

TEST_F(StepsMethodTest, ChoosingKruskalShowsItsStepsAndLeavesTheResultAlone) {
  StepsWindow& before = ShowStepsWindow(tree);
  EXPECT_TRUE(before.methodList.items().empty()) << "no methods before a Calculate";
  EXPECT_FALSE(before.methodList.enabled());

  tree.calculateButton.click();
  const std::vector<std::string> result = tree.resultMemo.lines();
  StepsWindow& steps = ShowStepsWindow(tree);
  EXPECT_EQ(steps.methodLabel.caption(), "Método:");
  ASSERT_EQ(steps.methodList.items(), (std::vector<std::string>{"Prim", "Kruskal"}));
  EXPECT_EQ(steps.methodList.itemIndex(), 0);
  EXPECT_TRUE(steps.methodList.enabled());
  const std::string primFirst = steps.stepList.items().at(1);
  steps.stepList.setItemIndex(2);

  steps.methodList.setItemIndex(1);
  EXPECT_EQ(tree.stepMethod(), "kruskal");
  EXPECT_EQ(steps.document().title(), "Árbol de mínima expansión (Kruskal)");
  EXPECT_EQ(steps.stepList.itemIndex(), 0) << "another method's steps start at their first";
  const std::vector<std::string>& titles = steps.stepList.items();
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Paso 3: se descarta B-C (2): formaría un ciclo"), titles.end());
  EXPECT_EQ(steps.notice.caption(), std::to_string(titles.size()) + " pasos del último cálculo.");
  EXPECT_EQ(tree.resultMemo.lines(), result);

  // A new Calculate keeps the method chosen; Prim again gives Prim's steps.
  tree.calculateButton.click();
  EXPECT_EQ(steps.methodList.itemIndex(), 1);
  EXPECT_EQ(steps.document().title(), "Árbol de mínima expansión (Kruskal)");
  EXPECT_EQ(tree.resultMemo.lines(), result);
  steps.methodList.setItemIndex(0);
  EXPECT_EQ(steps.stepList.items().at(1), primFirst);

  // Another kind of problem: its own methods, the defined one chosen.
  steps.methodList.setItemIndex(1);
  tree.modelGroup.setItemIndex(0);  // Ruta más corta
  desktop.inputAnswers = {"1"};     // the origin
  tree.calculateButton.click();
  EXPECT_EQ(steps.methodList.items(), (std::vector<std::string>{"Floyd", "Dijkstra"}));
  EXPECT_EQ(steps.methodList.itemIndex(), 0);
  EXPECT_EQ(steps.document().title(), "Ruta más corta desde A") << "the defined method's steps";
}

}  // namespace
}  // namespace nodra

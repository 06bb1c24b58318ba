// The steps window of a 50 x 50 assignment of costs i * j: its list has every one
// of the 1,176 covering steps and shows any of them, while the page it exports
// stands one sentence for each long run of coverings of one shape it leaves out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "assignment/assignment_window.h"
#include "support/window_fixture.h"
#include "workspace/windows/steps_window.h"

namespace nodra {
namespace {

using LargeStepsWindow = testing::WindowTest<AssignmentWindow>;

TEST_F(LargeStepsWindow, TheListHasEveryStepAndTheExportFoldsLongRunsOfCoverings) {
  window.taskCount.setText("50");
  window.serverCount.setText("50");
  for (int r = 1; r <= 50; ++r)
    for (int c = 1; c <= 50; ++c) window.costs.setCell(c, r, std::to_string(r * c));
  window.calculateClicked();
  window.stepsClicked();
  StepsWindow* steps = nullptr;
  for (const auto& form : app.forms())
    if (auto* s = dynamic_cast<StepsWindow*>(form.get())) steps = s;
  ASSERT_NE(steps, nullptr);
  ASSERT_EQ(steps->stepList.count(), 1181u);
  EXPECT_EQ(steps->notice.caption(), "1181 pasos del último cálculo.");
  ASSERT_FALSE(steps->document().folds().empty());
  // A step the export leaves out is shown like any other.
  const StepRange left = steps->document().folds()[10].steps;
  steps->stepList.setItemIndex(left.first);
  EXPECT_NE(steps->stepView.html().find("Matriz después del ajuste"), std::string::npos);

  desktop.fileAnswers = {path("pasos.html")};
  steps->exportStepsButton.click();
  const std::string page = ReadAll(path("pasos.html"));
  EXPECT_LT(page.size(), 20u << 20);
  EXPECT_NE(page.find(steps->document().folds()[10].summary), std::string::npos);
  EXPECT_EQ(page.find("<h2>" + steps->document().stepTitle(left.first) + "</h2>"), std::string::npos);
}

}  // namespace
}  // namespace nodra

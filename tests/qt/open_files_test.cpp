// nodra ARCHIVO...: each file in a new window of its kind, opened as Abrir opens
// it, on real windows.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/problem_files.h"
#include "app/startup.h"
#include "assignment/assignment_window.h"
#include "flow/flow_window.h"
#include "tests/qt/qt_test_support.h"
#include "transport/transport_window.h"
#include "workspace/messages.h"

namespace {

namespace fs = std::filesystem;

TEST(OpenFromCommandLine, EachFileInANewWindowOfItsKindAnUnreadableOneSaysSoAndTheOthersStillOpen) {
  nodra_test::BoundApplication bound;
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("nodra-abrir-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Two problems saved from their windows.
  auto& flow = bound.app.createForm<nodra::FlowWindow>();
  flow.nodeCount.setText("3");
  flow.capacities.setCell(3, 1, "4");
  // The file name is queued first because saving asks the desktop for it.
  bound.desktop.fileAnswers = {(folder / "red.flu").string()};
  flow.saveClicked();
  auto& assignment = bound.app.createForm<nodra::AssignmentWindow>();
  assignment.costs.setCell(1, 1, "7");
  // The extension in capitals checks that the kind of a file is found whatever the case of its
  // letters.
  bound.desktop.fileAnswers = {(folder / "tareas.ASG").string()};
  assignment.saveClicked();
  // Taken after the two windows above were created, so the search below starts past them and finds
  // only what StartNodra adds.
  const std::size_t before = bound.app.forms().size();

  // nodra red.flu falta.trp tareas.ASG notas.txt
  std::vector<std::string> files;
  // falta.trp and notas.txt are never written. The first has a known extension and fails on
  // reading; the second is refused for its kind. Each bad name comes before or after a good one,
  // so stopping at the first failure would lose tareas.ASG.
  for (const char* name : {"red.flu", "falta.trp", "tareas.ASG", "notas.txt"})
    files.push_back((folder / name).string());
  nodra::StartNodra(bound.app, files);

  std::vector<nodra::ProblemWindow*> shown;
  // The cast passes over forms that are not problem windows, and the visibility test those that
  // were created but not shown.
  for (std::size_t k = before; k < bound.app.forms().size(); ++k)
    if (auto* window = dynamic_cast<nodra::ProblemWindow*>(bound.app.forms()[k].get()); window && window->visible())
      shown.push_back(window);
  // Stops the test here on a wrong count, since the lines below index both entries.
  ASSERT_EQ(shown.size(), 2u) << "the two files that could be read, each in its window";
  auto* flowShown = dynamic_cast<nodra::FlowWindow*>(shown[0]);
  auto* assignmentShown = dynamic_cast<nodra::AssignmentWindow*>(shown[1]);
  ASSERT_NE(flowShown, nullptr);
  ASSERT_NE(assignmentShown, nullptr);
  EXPECT_TRUE(bound.binding.widgetOf(*assignmentShown)->isVisible());
  EXPECT_EQ(flowShown->capacities.cell(3, 1), "4");
  EXPECT_EQ(assignmentShown->costs.cell(1, 1), "7");
  // Abrir calculates an assignment problem, and not a flow problem.
  EXPECT_EQ(flowShown->calculationCount(), 0);
  EXPECT_EQ(assignmentShown->calculationCount(), 1);
  // Compares the whole list, so an extra message, even one from the saves above, or a different
  // order fails.
  EXPECT_EQ(bound.desktop.messageTexts(),
            (std::vector<std::string>{nodra::kUnreadableFileMessage, nodra::UnknownKindMessage("notas.txt")}));
  fs::remove_all(folder);
}

}  // namespace

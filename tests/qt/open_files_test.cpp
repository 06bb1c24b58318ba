// nodra ARCHIVO...: each file in a new window of its kind, opened as Abrir opens
// it, on real windows.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/problem_kinds.h"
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
  nodra::StartNodra(bound.app);
  const fs::path folder = fs::temp_directory_path() / ("nodra-abrir-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Two problems saved from their windows.
  auto& flow = bound.app.createForm<nodra::Tflujo>();
  flow.nnodos.setText("3");
  flow.capacidad.setCell(3, 1, "4");
  bound.desktop.fileAnswers = {(folder / "red.flu").string()};
  flow.Guardar1Click();
  auto& assignment = bound.app.createForm<nodra::Tasignacion1>();
  assignment.costos.setCell(1, 1, "7");
  bound.desktop.fileAnswers = {(folder / "tareas.ASG").string()};
  assignment.Guardar1Click();
  const std::size_t before = bound.app.forms().size();

  std::vector<nodra::ProblemWindow*> opened;
  for (const char* name : {"red.flu", "falta.trp", "tareas.ASG", "notas.txt"})
    opened.push_back(nodra::OpenInNewWindow(bound.app, (folder / name).string()));

  EXPECT_EQ(bound.app.forms().size(), before + 3) << "no window for a file of no known kind";
  ASSERT_NE(dynamic_cast<nodra::Tflujo*>(opened[0]), nullptr);
  ASSERT_NE(dynamic_cast<nodra::Ttransporte*>(opened[1]), nullptr);
  ASSERT_NE(dynamic_cast<nodra::Tasignacion1*>(opened[2]), nullptr);
  EXPECT_EQ(opened[3], nullptr);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(bound.binding.widgetOf(*opened[k])->isVisible()) << k;
  EXPECT_EQ(static_cast<nodra::Tflujo*>(opened[0])->capacidad.cell(3, 1), "4");
  EXPECT_EQ(static_cast<nodra::Tasignacion1*>(opened[2])->costos.cell(1, 1), "7");
  // Abrir calculates an assignment problem, and not a flow problem.
  EXPECT_EQ(opened[0]->calculationCount(), 0);
  EXPECT_EQ(opened[2]->calculationCount(), 1);
  EXPECT_EQ(bound.desktop.messageTexts(),
            (std::vector<std::string>{nodra::kUnreadableFileMessage,
                                      "El archivo notas.txt no es un problema de Nodra: su extensión debe ser .flu, "
                                      ".asg, .trp o .dis"}));
  fs::remove_all(folder);
}

}  // namespace

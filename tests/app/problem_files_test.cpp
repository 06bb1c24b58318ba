// Problem files opened the way desktop users open files: dropped on a window,
// chosen from the list of files opened last, with the dialogs starting in the
// folder last used.
#include "app/problem_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "app/main_window.h"
#include "app/startup.h"
#include "assignment/assignment_window.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "transport/transport_window.h"
#include "workspace/recent_files.h"

namespace nodra {
namespace {

class ProblemFilesTest : public ::testing::Test {
 protected:
  ProblemFilesTest() {
    main.animationTimer.enabled = false;
    folder = std::filesystem::temp_directory_path() / ("nodra-files-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~ProblemFilesTest() override { std::filesystem::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  template <class Window>
  std::vector<Window*> windowsOf(bool visibleOnly = true) const {
    std::vector<Window*> found;
    for (const auto& form : app.forms())
      if (auto* w = dynamic_cast<Window*>(form.get()); w && (!visibleOnly || w->visible())) found.push_back(w);
    return found;
  }

  // Saves a problem of `Window`'s kind under `name` through its Save dialog.
  template <class Window>
  std::string saved(const std::string& name, const std::function<void(Window&)>& fill) {
    auto& w = app.createForm<Window>();
    fill(w);
    desktop.fileAnswers.push_back(path(name));
    w.saveClicked();
    w.close();
    return path(name);
  }

  ui::FakeDesktopServices desktop;
  ui::Application app{desktop};
  MainWindow& main = (StartNodra(app), static_cast<MainWindow&>(*app.mainForm()));
  std::filesystem::path folder;
};

TEST_F(ProblemFilesTest, DroppedFilesOpenEachInANewWindowOfItsKindAndAnUnreadableOneIsSaid) {
  const std::string flow = saved<FlowWindow>("red.flu", [](FlowWindow& w) { w.nodeCount.setText("3"); });
  const std::string transport = saved<TransportWindow>("envio.trp", [](TransportWindow& w) {
    w.originCount.setText("2");
    w.destinationCount.setText("2");
    // Supplies in the first column, demands in the first row, costs between.
    for (auto [col, row, text] : {std::tuple{0, 2, "5"},
                                  {0, 3, "5"},
                                  {2, 0, "4"},
                                  {3, 0, "6"},
                                  {2, 2, "1"},
                                  {3, 2, "2"},
                                  {2, 3, "3"},
                                  {3, 3, "1"}})
      w.costs.setCell(col, row, text);
  });
  std::ofstream(path("roto.asg")) << "corto";
  desktop.messages.clear();

  main.onFilesDropped({flow, path("roto.asg"), transport, path("notas.txt")});

  ASSERT_EQ(windowsOf<FlowWindow>().size(), 1u);
  EXPECT_EQ(windowsOf<FlowWindow>()[0]->nodeCount.text(), "3");
  ASSERT_EQ(windowsOf<TransportWindow>().size(), 1u);
  // As Abrir does, a transportation file is calculated when it is opened.
  EXPECT_FALSE(windowsOf<TransportWindow>()[0]->value.caption().empty());
  EXPECT_TRUE(windowsOf<AssignmentWindow>().empty());
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[0].text, "No se pudo leer el archivo");
  EXPECT_EQ(desktop.messages[1].text, UnknownKindMessage(path("notas.txt")));

  // A drop on a problem window also opens a new window, even of its own kind: a
  // changed problem there is replaced by nothing, and nothing asks about it.
  FlowWindow& target = *windowsOf<FlowWindow>()[0];
  target.commentMemo.setText("Cambiado");
  desktop.messages.clear();
  target.onFilesDropped({flow});
  EXPECT_EQ(windowsOf<FlowWindow>().size(), 2u);
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(target.commentMemo.line(0), "Cambiado");
}

TEST_F(ProblemFilesTest, RecentFilesListTheLastEightNewestFirstAndOpenByKind) {
  const std::string flow = saved<FlowWindow>("red.flu", [](FlowWindow& w) { w.nodeCount.setText("4"); });
  auto& assignment = app.createForm<AssignmentWindow>();
  EXPECT_EQ(RecentFiles(), std::vector<std::string>{flow});
  EXPECT_EQ(assignment.recentMenu.items().size(), 1u + kRecentFiles);
  EXPECT_FALSE(assignment.noRecentItem.visible());
  const ui::MenuItem& first = *assignment.recentMenu.items()[1];
  EXPECT_TRUE(first.visible());
  EXPECT_EQ(first.caption(), "&1 red.flu");
  EXPECT_EQ(first.hint, flow);
  EXPECT_FALSE(assignment.recentMenu.items()[2]->visible());

  // A file of another kind opens in a new window of its kind; this one stays as it was.
  assignment.openRecentFile(0);
  ASSERT_EQ(windowsOf<FlowWindow>().size(), 1u);
  EXPECT_EQ(windowsOf<FlowWindow>()[0]->nodeCount.text(), "4");

  // A file of its own kind opens in the window itself, as Abrir does.
  const std::string mine = saved<AssignmentWindow>("tareas.asg", [](AssignmentWindow& w) { w.taskCount.setText("3"); });
  EXPECT_EQ(RecentFiles().front(), mine);
  EXPECT_EQ(assignment.recentMenu.items()[1]->caption(), "&1 tareas.asg");
  assignment.openRecentFile(0);
  EXPECT_EQ(assignment.taskCount.text(), "3");
  EXPECT_EQ(windowsOf<AssignmentWindow>(false).size(), 2u);  // this one and the one that saved

  // Ten files later only the newest eight are kept, each once.
  for (int i = 0; i < 10; ++i) RememberRecentFile(path("p" + std::to_string(i) + ".flu"));
  RememberRecentFile(path("p5.flu"));
  const std::vector<std::string> files = RecentFiles();
  ASSERT_EQ(files.size(), std::size_t(kRecentFiles));
  EXPECT_EQ(files[0], path("p5.flu"));
  EXPECT_EQ(files[1], path("p9.flu"));
  EXPECT_EQ(files[7], path("p2.flu"));
}

TEST_F(ProblemFilesTest, DialogsStartInTheFolderLastUsed) {
  saved<FlowWindow>("red.flu", [](FlowWindow&) {});
  auto& w = app.createForm<FlowWindow>();
  desktop.fileDialogs.clear();
  w.openClicked();
  w.exportTextClicked();
  ASSERT_EQ(desktop.fileDialogs.size(), 2u);
  EXPECT_EQ(desktop.fileDialogs[0].options.folder, folder.string());
  EXPECT_EQ(desktop.fileDialogs[1].options.folder, folder.string());
}

TEST_F(ProblemFilesTest, PrintAndPdfLayOutTheTextExportWithTheGridAsATable) {
  const std::string file = saved<TransportWindow>("envio.trp", [](TransportWindow& w) {
    w.originCount.setText("2");
    w.destinationCount.setText("2");
    for (auto [col, row, text] : {std::tuple{0, 2, "5"},
                                  {0, 3, "5"},
                                  {2, 0, "4"},
                                  {3, 0, "6"},
                                  {2, 2, "1"},
                                  {3, 2, "2"},
                                  {2, 3, "3"},
                                  {3, 3, "1"}})
      w.costs.setCell(col, row, text);
  });
  auto& w = app.createForm<TransportWindow>();
  ASSERT_TRUE(w.openFile(file));
  w.printClicked();
  ASSERT_EQ(desktop.printed.size(), 1u);
  EXPECT_EQ(desktop.printed[0].title, w.caption() + " - envio.trp");
  const std::string& html = desktop.printed[0].html;
  // The grid's cells are table cells, its labels headings, and the result follows.
  EXPECT_NE(html.find("<table"), std::string::npos);
  EXPECT_NE(html.find(">Demanda<"), std::string::npos);
  EXPECT_NE(html.find(">Oferta<"), std::string::npos);
  EXPECT_NE(html.find(w.value.caption().substr(w.value.caption().find_first_not_of(' '))), std::string::npos);

  desktop.fileAnswers.push_back(path("envio.pdf"));
  w.exportPdfClicked();
  ASSERT_EQ(desktop.pdfRequests.size(), 1u);
  EXPECT_EQ(desktop.pdfRequests[0].html, html);
  std::ifstream pdf(path("envio.pdf"), std::ios::binary);
  std::string head(5, '\0');
  pdf.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

TEST_F(ProblemFilesTest, CtrlQInAProblemWindowQuitsNodra) {
  auto& w = app.createForm<FlowWindow>();
  w.show();
  w.quitItem.click();
  EXPECT_TRUE(app.terminated());
}

}  // namespace
}  // namespace nodra

// The application shell driven through its components and the scripted desktop. What
// the main window and the About box show when they are made (captions, hints, pictures,
// places, fonts, descriptions) is in the design table, tests/windows/window_design_test.cpp.
#include "app/main_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/about_box.h"
#include "app/startup.h"
#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_settings.h"
#include "flow/flow_window.h"
#include "support/fake_desktop.h"
#include "transport/transport_window.h"
#include "workspace/problem_record.h"

namespace nodra {
namespace {

// Starts the application with StartNodra on a scripted desktop; the tests then click its
// components and look at the forms and at what the desktop recorded.
class ShellTest : public ::testing::Test {
 protected:
  // With the timer off, the pictures change only where a test steps them itself.
  ShellTest() { main.animationTimer.enabled = false; }

  // Lists the windows of one class in the order the application holds its forms, hidden ones
  // included. Tests rely on that order: the window opened last is at the end.
  template <class Window>
  std::vector<Window*> windowsOf() const {
    std::vector<Window*> found;
    for (const auto& form : app.forms())
      if (auto* w = dynamic_cast<Window*>(form.get())) found.push_back(w);
    return found;
  }

  // The order of these three members matters: the application keeps using the desktop, and main
  // exists only once the application has started.
  ui::FakeDesktopServices desktop;
  ui::Application app{desktop};
  // The comma runs StartNodra first and only then asks for the main form, which the call has to
  // create.
  MainWindow& main = (StartNodra(app), static_cast<MainWindow&>(*app.mainForm()));
};

TEST_F(ShellTest, StartUpSetsTitleAndHelpFileShowsTheMainWindowAndKeepsTheAboutBoxHidden) {
  EXPECT_EQ(app.title, "Nodra");
  EXPECT_EQ(app.helpFile, "nodra.hlp");
  ASSERT_EQ(app.forms().size(), 2u);
  EXPECT_NE(dynamic_cast<MainWindow*>(app.forms()[0].get()), nullptr);
  EXPECT_TRUE(main.visible());
  auto about = windowsOf<AboutBox>();
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0]->name(), "AboutBox");
  EXPECT_FALSE(about[0]->visible());
}

// The seven items of the system, after the Archivo menu of the exercise sheets.
TEST_F(ShellTest, MenuHasSevenItemsInOrderEachRunningItsCommand) {
  std::vector<std::string> captions;
  for (ui::MenuItem* item : main.mainMenu.items()) {
    captions.push_back(item->caption());
    // Both sides are truth values: exactly the Archivo menu may have items below it, and each
    // other entry must have none.
    EXPECT_EQ(item->items().empty(), item != &main.fileMenu);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Ar&chivo", "&Asignación", "&Transporte", "&Distancia", "&Flujo",
                                                "Acerca de...", "&Salir", "?"}));
  ASSERT_EQ(main.fileMenu.items().size(), 1u);
  EXPECT_EQ(main.fileMenu.items()[0]->caption(), "&Hoja de ejercicios...");
  main.flowItem.click();
  EXPECT_EQ(windowsOf<FlowWindow>().size(), 1u);
  main.helpItem.click();
  EXPECT_EQ(desktop.helpIndexRequests, 1);
  EXPECT_EQ(desktop.lastHelpFile, "nodra.hlp");
  main.help();  // F1
  // The whole list is compared, so F1 asks for topic 50 once and the click on the help item before
  // it has added no topic.
  EXPECT_EQ(desktop.helpTopics, std::vector<int>{50});
  main.assignmentItem.click();
  main.transportItem.click();
  main.distanceItem.click();
  EXPECT_EQ(windowsOf<AssignmentWindow>().size(), 1u);
  EXPECT_EQ(windowsOf<TransportWindow>().size(), 1u);
  EXPECT_EQ(windowsOf<DistanceWindow>().size(), 1u);
  // Quitting comes last because it ends the application the other items need.
  main.quitItem.click();
  EXPECT_TRUE(app.terminated());
}

TEST_F(ShellTest, EveryClickOnFlujoOpensOneMoreIndependentWindow) {
  main.flowButton.click();
  main.flowOverlay.click();
  auto windows = windowsOf<FlowWindow>();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_TRUE(windows[0]->visible());
  EXPECT_TRUE(windows[1]->visible());
  ui::TypeIntoCell(windows[0]->capacities, 2, 1, "7");
  // Changing the number of nodes resizes the first grid; the cell typed before must survive it,
  // and the second window must keep its 6 columns.
  windows[0]->nodeCount.setText("8");
  EXPECT_EQ(windows[0]->capacities.cell(2, 1), "7");
  EXPECT_EQ(windows[1]->capacities.cell(2, 1), "0");
  EXPECT_EQ(windows[1]->capacities.colCount(), 6);
  // Save in the first window stores the first one's comment and grid.
  windows[0]->commentMemo.setLines({"Red del primero"});
  windows[1]->commentMemo.setLines({"Red del segundo"});
  // The process id in the name keeps test runs at the same time from writing to one file.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("nodra-shell-" + std::to_string(::getpid()) + ".flu")).string();
  // The answer has to be waiting before the click, since the Save dialog is answered from this
  // list.
  desktop.fileAnswers = {file};
  windows[0]->saveItem.click();
  std::ifstream in(file, std::ios::binary);
  // The whole file is in memory before it is removed, so a failing check below leaves nothing
  // behind.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(file);
  const auto saved = DecodeProblemRecord(flow::kFlowRecord, bytes);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->comment[0], "Red del primero");
  EXPECT_EQ(saved->texts, std::vector<std::string>{"8"});
  // Columns come first here too: [2][1] is the cell typed as (2, 1).
  EXPECT_EQ(saved->cells[2][1], "7");
  // A closed window is only hidden, the main window comes to the front again, and
  // the next click opens a fresh one.
  int raised = 0;
  // Connected after start-up has shown the main window, so it counts only the times it is shown
  // from here on.
  main.shown.connect([&] { ++raised; });
  windows[0]->closeButton.click();
  EXPECT_EQ(raised, 1);
  main.flowButton.click();
  windows = windowsOf<FlowWindow>();
  // The closed window still counts among the application's forms: two opened before and one now
  // make three.
  ASSERT_EQ(windows.size(), 3u);
  EXPECT_FALSE(windows[0]->visible());
  EXPECT_EQ(windows[2]->capacities.cell(2, 1), "0");
  EXPECT_FALSE(app.terminated());
}

TEST_F(ShellTest, TheAboutBoxIsOneWindowSharedByAllWindowsAndOkHidesIt) {
  // The reference is taken once and used to the end, so the last checks prove that a flow window
  // shows this same box and does not make another.
  auto& about = *windowsOf<AboutBox>().at(0);
  main.aboutClicked();
  EXPECT_TRUE(about.visible());
  about.okButton.click();
  EXPECT_FALSE(about.visible());
  main.flowButton.click();
  windowsOf<FlowWindow>().at(0)->aboutItem.click();
  EXPECT_TRUE(about.visible());
  EXPECT_EQ(windowsOf<AboutBox>().size(), 1u);
}

TEST_F(ShellTest, QuittingEndsTheApplicationAtOnceWithItsProblemWindows) {
  main.flowButton.click();
  main.exitButton.click();
  EXPECT_TRUE(app.terminated());
  EXPECT_TRUE(desktop.messages.empty());  // nothing asks to save
}

TEST_F(ShellTest, EachAnimationStepChangesOnlyItsOwnButton) {
  // The parts of the main window that an animation step can change, taken together so that a
  // change to the wrong button shows up as well.
  struct State {
    bool assignmentOverlay, distanceOverlay, flowOverlay;
    ui::GlyphLayout transport;
    bool operator==(const State&) const = default;
  };
  auto state = [this] {
    return State{main.assignmentOverlay.visible(), main.distanceOverlay.visible(), main.flowOverlay.visible(),
                 main.transportButton.layout()};
  };
  const State start = state();
  EXPECT_EQ(start, (State{true, true, true, ui::GlyphLayout::Left}));
  // The index is the step's number: 0 hides the assignment overlay, 1 moves the transport picture
  // to the right, 2 hides the distance overlay and 3 the flow one.
  const State after[] = {{false, true, true, ui::GlyphLayout::Left},
                         {true, true, true, ui::GlyphLayout::Right},
                         {true, false, true, ui::GlyphLayout::Left},
                         {true, true, false, ui::GlyphLayout::Left}};
  for (int r = 0; r < 4; ++r) {
    main.animate(r);
    EXPECT_EQ(state(), after[r]) << "r = " << r;
    // The same step a second time undoes the first, so each round of the loop begins at the start
    // state.
    main.animate(r);  // and back
    EXPECT_EQ(state(), start) << "r = " << r;
  }
  // A tick of the timer makes exactly one such step.
  EXPECT_EQ(main.animationTimer.interval, 500);
  main.animationTimer.enabled = true;
  // The state is not reset between ticks; each one is compared with the state just before it,
  // whichever button it changed.
  for (int tick = 0; tick < 20; ++tick) {
    const State before = state();
    main.animationTimer.fire();
    const State now = state();
    // Each comparison counts as 0 or 1, so the sum is the number of buttons that changed.
    const int changed = (now.assignmentOverlay != before.assignmentOverlay) +
                        (now.distanceOverlay != before.distanceOverlay) + (now.flowOverlay != before.flowOverlay) +
                        (now.transport != before.transport);
    EXPECT_EQ(changed, 1);
  }
  // Whatever the pictures, both twins open the same problem.
  main.flowButton.click();
  // After twenty ticks an overlay may be shown or hidden, so both twins are clicked. Three kinds
  // have two twins and open two windows; transport has one button and opens one.
  main.flowOverlay.click();
  main.assignmentButton.click();
  main.assignmentOverlay.click();
  main.distanceButton.click();
  main.distanceOverlay.click();
  main.transportButton.click();
  EXPECT_EQ(windowsOf<FlowWindow>().size(), 2u);
  EXPECT_EQ(windowsOf<AssignmentWindow>().size(), 2u);
  EXPECT_EQ(windowsOf<DistanceWindow>().size(), 2u);
  EXPECT_EQ(windowsOf<TransportWindow>().size(), 1u);
}

}  // namespace
}  // namespace nodra

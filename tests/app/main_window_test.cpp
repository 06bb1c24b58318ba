// The application shell driven through its components and the scripted desktop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <unistd.h>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_settings.h"
#include "flow/flow_window.h"
#include "transport/transport_window.h"
#include "support/fake_desktop.h"
#include "workspace/problem_record.h"

namespace nodra {
namespace {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() { main.animationTimer.enabled = false; }

  template <class Window>
  std::vector<Window*> windowsOf() const {
    std::vector<Window*> found;
    for (const auto& form : app.forms())
      if (auto* w = dynamic_cast<Window*>(form.get())) found.push_back(w);
    return found;
  }

  ui::FakeDesktopServices desktop;
  ui::Application app{desktop};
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
  EXPECT_EQ(main.caption(), "NODRA Investigación Operativa: problemas de redes");
  EXPECT_EQ(main.width(), 629);
  EXPECT_EQ(main.height(), 460);
  EXPECT_EQ(main.helpContext, 50);
  EXPECT_EQ(main.cancelButton, &main.exitButton);
}

TEST_F(ShellTest, ButtonsHaveTheirPlacesCaptionsHintsAndSevenDifferentPictures) {
  struct Row {
    ui::Control& control;
    std::string caption, hint, glyph;
    ui::Rect bounds;
  };
  auto caption = [](ui::Control& c) {
    if (auto* s = dynamic_cast<ui::SpeedButton*>(&c)) return s->caption();
    return dynamic_cast<ui::BitBtn&>(c).caption();
  };
  auto glyph = [](ui::Control& c) {
    if (auto* s = dynamic_cast<ui::SpeedButton*>(&c)) return s->glyph();
    return dynamic_cast<ui::BitBtn&>(c).glyph();
  };
  const Row rows[] = {
      {main.assignmentButton, "&Asignación ", "Clic", "asignacion1", {0, 32, 155, 41}},
      {main.assignmentOverlay, "&Asignación ", "Clic", "asignacion2", {0, 32, 155, 41}},
      {main.transportButton, "&Transporte", "clic", "transporte", {155, 32, 155, 41}},
      {main.distanceButton, "&Distancia", "clic", "distancia1", {310, 32, 155, 41}},
      {main.distanceOverlay, "&Distancia", "clic", "distancia2", {310, 32, 155, 41}},
      {main.flowButton, "&Flujo", "clic", "flujo1", {465, 32, 155, 41}},
      {main.flowOverlay, "&Flujo", "clic", "flujo2", {465, 32, 155, 41}},
      {main.exitButton, "&Salir", "", "salir", {1, 380, 620, 33}},
  };
  std::set<std::string> pictures;
  for (const Row& r : rows) {
    EXPECT_EQ(caption(r.control), r.caption) << r.control.name();
    EXPECT_EQ(r.control.hint(), r.hint) << r.control.name();
    EXPECT_EQ(glyph(r.control), r.glyph) << r.control.name();
    EXPECT_EQ(r.control.bounds(), r.bounds) << r.control.name();
    EXPECT_TRUE(r.control.font().bold) << r.control.name();
    pictures.insert(r.glyph);
  }
  EXPECT_EQ(pictures.size(), 8u);
  EXPECT_EQ(main.exitButton.kind, ui::BitBtnKind::Cancel);
}

TEST_F(ShellTest, MemosHoldTheirDescriptionsCentredAndReadOnly) {
  struct Row {
    ui::Memo& memo;
    ui::Rect bounds;
    std::size_t lines;
    std::string line2, last;
  };
  const Row rows[] = {
      {main.assignmentText, {0, 72, 155, 305}, 13, "Asignación consiste ", "servidor."},
      {main.transportText, {155, 72, 158, 305}, 16, "Transporte se tienen m ", "costo global."},
      {main.distanceText, {310, 72, 155, 305}, 18, "algoritmos de distancia ", "recorrida."},
      {main.flowText, {465, 72, 155, 305}, 13, "encontrar cuál es el flujo ", "capacidad de cada arco."},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.memo.bounds(), r.bounds) << r.memo.name();
    EXPECT_EQ(r.memo.lineCount(), r.lines) << r.memo.name();
    EXPECT_EQ(r.memo.line(0), "") << r.memo.name();
    EXPECT_EQ(r.memo.line(2), r.line2) << r.memo.name();
    EXPECT_EQ(r.memo.lines().back(), r.last) << r.memo.name();
    EXPECT_TRUE(r.memo.readOnly());
    EXPECT_EQ(r.memo.alignment(), ui::Alignment::Center);
    EXPECT_FALSE(r.memo.font().bold);
  }
  // Blanks inside and at the end of lines are part of the text.
  EXPECT_EQ(main.distanceText.line(5), " * Ruta más corta de un ");
  EXPECT_EQ(main.distanceText.line(6), "origen a un destino;  ");
  EXPECT_EQ(main.flowText.line(3), "máximo que puede  ");
  EXPECT_EQ(main.transportText.line(10), "El problema consiste");
}

TEST_F(ShellTest, MenuHasSevenItemsInOrderEachRunningItsCommand) {
  std::vector<std::string> captions;
  for (ui::MenuItem* item : main.mainMenu.items()) {
    captions.push_back(item->caption());
    EXPECT_TRUE(item->items().empty());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"&Asignación", "&Transporte", "&Distancia", "&Flujo", "Acerca de...",
                                                "&Salir", "?"}));
  main.flowItem.click();
  EXPECT_EQ(windowsOf<FlowWindow>().size(), 1u);
  main.helpItem.click();
  EXPECT_EQ(desktop.helpIndexRequests, 1);
  EXPECT_EQ(desktop.lastHelpFile, "nodra.hlp");
  main.help();  // F1
  EXPECT_EQ(desktop.helpTopics, std::vector<int>{50});
  main.assignmentItem.click();
  main.transportItem.click();
  main.distanceItem.click();
  EXPECT_EQ(windowsOf<AssignmentWindow>().size(), 1u);
  EXPECT_EQ(windowsOf<TransportWindow>().size(), 1u);
  EXPECT_EQ(windowsOf<DistanceWindow>().size(), 1u);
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
  windows[0]->nodeCount.setText("8");
  EXPECT_EQ(windows[0]->capacities.cell(2, 1), "7");
  EXPECT_EQ(windows[1]->capacities.cell(2, 1), "0");
  EXPECT_EQ(windows[1]->capacities.colCount(), 6);
  // Save in the first window stores the first one's comment and grid.
  windows[0]->commentMemo.setLines({"Red del primero"});
  windows[1]->commentMemo.setLines({"Red del segundo"});
  const std::string file =
      (std::filesystem::temp_directory_path() / ("nodra-shell-" + std::to_string(::getpid()) + ".flu")).string();
  desktop.fileAnswers = {file};
  windows[0]->saveItem.click();
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(file);
  const auto saved = DecodeProblemRecord(flow::kFlowRecord, bytes);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->comment[0], "Red del primero");
  EXPECT_EQ(saved->texts, std::vector<std::string>{"8"});
  EXPECT_EQ(saved->cells[2][1], "7");
  // A closed window is only hidden, the main window comes to the front again, and
  // the next click opens a fresh one.
  int raised = 0;
  main.shown.connect([&] { ++raised; });
  windows[0]->closeButton.click();
  EXPECT_EQ(raised, 1);
  main.flowButton.click();
  windows = windowsOf<FlowWindow>();
  ASSERT_EQ(windows.size(), 3u);
  EXPECT_FALSE(windows[0]->visible());
  EXPECT_EQ(windows[2]->capacities.cell(2, 1), "0");
  EXPECT_FALSE(app.terminated());
}

TEST_F(ShellTest, TheAboutBoxIsOneWindowSharedByAllWindowsAndOkHidesIt) {
  auto& about = *windowsOf<AboutBox>().at(0);
  main.aboutClicked();
  EXPECT_TRUE(about.visible());
  about.okButton.click();
  EXPECT_FALSE(about.visible());
  main.flowButton.click();
  windowsOf<FlowWindow>().at(0)->aboutItem.click();
  EXPECT_TRUE(about.visible());
  EXPECT_EQ(windowsOf<AboutBox>().size(), 1u);
  EXPECT_EQ(about.caption(), "Acerca de ...");
  EXPECT_EQ(about.clientWidth(), 431);
  EXPECT_EQ(about.clientHeight(), 298);
  EXPECT_EQ(about.okButton.kind, ui::BitBtnKind::Ok);
  EXPECT_EQ(about.okButton.bounds(), (ui::Rect{183, 266, 58, 27}));
  EXPECT_EQ(about.titleImage.picture, "titulo");
  EXPECT_EQ(about.programIcon.bounds().width, 153);
}

TEST_F(ShellTest, QuittingEndsTheApplicationAtOnceWithItsProblemWindows) {
  main.flowButton.click();
  main.exitButton.click();
  EXPECT_TRUE(app.terminated());
  EXPECT_TRUE(desktop.messages.empty());  // nothing asks to save
}

TEST_F(ShellTest, EachAnimationStepChangesOnlyItsOwnButton) {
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
  const State after[] = {{false, true, true, ui::GlyphLayout::Left},
                         {true, true, true, ui::GlyphLayout::Right},
                         {true, false, true, ui::GlyphLayout::Left},
                         {true, true, false, ui::GlyphLayout::Left}};
  for (int r = 0; r < 4; ++r) {
    main.animate(r);
    EXPECT_EQ(state(), after[r]) << "r = " << r;
    main.animate(r);  // and back
    EXPECT_EQ(state(), start) << "r = " << r;
  }
  // A tick of the timer makes exactly one such step.
  EXPECT_EQ(main.animationTimer.interval, 500);
  main.animationTimer.enabled = true;
  for (int tick = 0; tick < 20; ++tick) {
    const State before = state();
    main.animationTimer.fire();
    const State now = state();
    const int changed = (now.assignmentOverlay != before.assignmentOverlay) +
                        (now.distanceOverlay != before.distanceOverlay) + (now.flowOverlay != before.flowOverlay) +
                        (now.transport != before.transport);
    EXPECT_EQ(changed, 1);
  }
  // Whatever the pictures, both twins open the same problem.
  main.flowButton.click();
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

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

// Starts the whole application on a scripted desktop for each test. Members are built in
// declaration order, which matters here: app keeps to the desktop given to it, and main can be
// bound only once app exists.
class ShellTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so main is already valid. With the timer off, the pictures
  // change only when a test asks for it; the animation test switches it on again.
  ShellTest() { main.Timer1.enabled = false; }

  // Finds windows by their dynamic type, in the order of app.forms(), hidden ones included. The
  // result is a snapshot of non-owning pointers, so a test that opens another window has to call
  // it again to see it.
  template <class Window>
  std::vector<Window*> windowsOf() const {
    std::vector<Window*> found;
    for (const auto& form : app.forms())
      if (auto* w = dynamic_cast<Window*>(form.get())) found.push_back(w);
    return found;
  }

  ui::FakeDesktopServices desktop;
  ui::Application app{desktop};
  // The comma operator runs StartNodra first, and only then is mainForm() dereferenced. The
  // static_cast relies on the main form being a TForm1.
  TForm1& main = (StartNodra(app), static_cast<TForm1&>(*app.mainForm()));
};

TEST_F(ShellTest, StartUpSetsTitleAndHelpFileShowsTheMainWindowAndKeepsTheAboutBoxHidden) {
  EXPECT_EQ(app.title, "Nodra");
  EXPECT_EQ(app.helpFile, "nodra.hlp");
  // Start-up creates exactly the main window and the About box. ASSERT stops the test here on
  // another count, since forms()[0] is read next.
  ASSERT_EQ(app.forms().size(), 2u);
  EXPECT_NE(dynamic_cast<TForm1*>(app.forms()[0].get()), nullptr);
  EXPECT_TRUE(main.visible());
  auto about = windowsOf<TAboutBox>();
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0]->name(), "AboutBox");
  EXPECT_FALSE(about[0]->visible());
  EXPECT_EQ(main.caption(), "NODRA Investigación Operativa: problemas de redes");
  EXPECT_EQ(main.width(), 629);
  EXPECT_EQ(main.height(), 460);
  EXPECT_EQ(main.helpContext, 50);
  EXPECT_EQ(main.cancelButton, &main.BitBtn1);
}

// The two buttons of a pair, such as botasign1 and botasign2, have the same bounds, so hiding one
// uncovers the other. The four columns of 155 add up to 620, the width of the exit button below
// them.
TEST_F(ShellTest, ButtonsHaveTheirPlacesCaptionsHintsAndSevenDifferentPictures) {
  struct Row {
    ui::Control& control;
    std::string caption, hint, glyph;
    ui::Rect bounds;
  };
  // The table holds plain ui::Control references, so the concrete button type is found at run
  // time. The pointer cast gives null for a BitBtn, which then goes to the reference cast; a
  // control of neither type would throw.
  auto caption = [](ui::Control& c) {
    if (auto* s = dynamic_cast<ui::SpeedButton*>(&c)) return s->caption();
    return dynamic_cast<ui::BitBtn&>(c).caption();
  };
  auto glyph = [](ui::Control& c) {
    if (auto* s = dynamic_cast<ui::SpeedButton*>(&c)) return s->glyph();
    return dynamic_cast<ui::BitBtn&>(c).glyph();
  };
  const Row rows[] = {
      {main.botasign1, "&Asignación ", "Clic", "asignacion1", {0, 32, 155, 41}},
      {main.botasign2, "&Asignación ", "Clic", "asignacion2", {0, 32, 155, 41}},
      {main.botrans, "&Transporte", "clic", "transporte", {155, 32, 155, 41}},
      {main.botondist, "&Distancia", "clic", "distancia1", {310, 32, 155, 41}},
      {main.Botondist2, "&Distancia", "clic", "distancia2", {310, 32, 155, 41}},
      {main.botonflu, "&Flujo", "clic", "flujo1", {465, 32, 155, 41}},
      {main.Botonflu2, "&Flujo", "clic", "flujo2", {465, 32, 155, 41}},
      {main.BitBtn1, "&Salir", "", "salir", {1, 380, 620, 33}},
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
  // A set drops duplicates, so a size of 8 for eight rows means that no two buttons share a
  // picture. The names come from the table, but the loop has already matched each one to its
  // button.
  EXPECT_EQ(pictures.size(), 8u);
  EXPECT_EQ(main.BitBtn1.kind, ui::BitBtnKind::Cancel);
}

TEST_F(ShellTest, MemosHoldTheirDescriptionsCentredAndReadOnly) {
  struct Row {
    ui::Memo& memo;
    ui::Rect bounds;
    std::size_t lines;
    std::string line2, last;
  };
  const Row rows[] = {
      {main.Memo2, {0, 72, 155, 305}, 13, "Asignación consiste ", "servidor."},
      {main.Memo1, {155, 72, 158, 305}, 16, "Transporte se tienen m ", "costo global."},
      {main.Memo3, {310, 72, 155, 305}, 18, "algoritmos de distancia ", "recorrida."},
      {main.Memo4, {465, 72, 155, 305}, 13, "encontrar cuál es el flujo ", "capacidad de cada arco."},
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
  EXPECT_EQ(main.Memo3.line(5), " * Ruta más corta de un ");
  EXPECT_EQ(main.Memo3.line(6), "origen a un destino;  ");
  EXPECT_EQ(main.Memo4.line(3), "máximo que puede  ");
  EXPECT_EQ(main.Memo1.line(10), "El problema consiste");
}

TEST_F(ShellTest, MenuHasSevenItemsInOrderEachRunningItsCommand) {
  std::vector<std::string> captions;
  for (ui::MenuItem* item : main.MainMenu1.items()) {
    captions.push_back(item->caption());
    // Every entry is a command of its own, with no submenu below it.
    EXPECT_TRUE(item->items().empty());
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"&Asignación", "&Transporte", "&Distancia", "&Flujo", "Acerca de...",
                                                "&Salir", "?"}));
  main.Flujo2.click();
  EXPECT_EQ(windowsOf<Tflujo>().size(), 1u);
  main.Ayuda1.click();
  EXPECT_EQ(desktop.helpIndexRequests, 1);
  EXPECT_EQ(desktop.lastHelpFile, "nodra.hlp");
  // Help on the main window asks for its helpContext, 50, as a topic, while the menu entry above
  // asks for the index; the desktop records the two separately.
  main.help();  // F1
  EXPECT_EQ(desktop.helpTopics, std::vector<int>{50});
  main.Asignacin1.click();
  main.Transporte1.click();
  main.Distancia1.click();
  EXPECT_EQ(windowsOf<Tasignacion1>().size(), 1u);
  EXPECT_EQ(windowsOf<Ttransporte>().size(), 1u);
  EXPECT_EQ(windowsOf<Tdistancia>().size(), 1u);
  // Comes last because it ends the application.
  main.Salir1.click();
  EXPECT_TRUE(app.terminated());
}

TEST_F(ShellTest, EveryClickOnFlujoOpensOneMoreIndependentWindow) {
  main.botonflu.click();
  main.Botonflu2.click();
  auto windows = windowsOf<Tflujo>();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_TRUE(windows[0]->visible());
  EXPECT_TRUE(windows[1]->visible());
  // Only the first window is edited: cell (2, 1) becomes 7 and the node count 8. The second must
  // keep its 0 and its 6 columns, which shows that the windows share no grid or size.
  ui::TypeIntoCell(windows[0]->capacidad, 2, 1, "7");
  windows[0]->nnodos.setText("8");
  EXPECT_EQ(windows[0]->capacidad.cell(2, 1), "7");
  EXPECT_EQ(windows[1]->capacidad.cell(2, 1), "0");
  EXPECT_EQ(windows[1]->capacidad.colCount(), 6);
  // Save in the first window stores the first one's comment and grid.
  windows[0]->Memo1.setLines({"Red del primero"});
  windows[1]->Memo1.setLines({"Red del segundo"});
  // The process id in the name keeps test runs going on at the same time from writing to the same
  // file.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("nodra-shell-" + std::to_string(::getpid()) + ".flu")).string();
  // The answer to the file dialog has to be in place before the click that opens it.
  desktop.fileAnswers = {file};
  windows[0]->Guardar1.click();
  std::ifstream in(file, std::ios::binary);
  // Binary mode and istreambuf_iterator keep every byte, blanks and line ends included, as the
  // decoder needs the record unchanged.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Removed before the checks, so that a failing one leaves no file behind.
  std::filesystem::remove(file);
  const auto saved = DecodeProblemRecord(flow::kFlowRecord, bytes);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->comment[0], "Red del primero");
  EXPECT_EQ(saved->texts, std::vector<std::string>{"8"});
  EXPECT_EQ(saved->cells[2][1], "7");
  // A closed window is only hidden, the main window comes to the front again, and
  // the next click opens a fresh one.
  int raised = 0;
  // Connected only now, so the showing at start-up is not counted.
  main.shown.connect([&] { ++raised; });
  windows[0]->principal.click();
  EXPECT_EQ(raised, 1);
  main.botonflu.click();
  // Fetched again because the earlier vector still holds two pointers. The closed window stays in
  // the list, hence three, with the new one last and its cell at 0 instead of the 7 typed before.
  windows = windowsOf<Tflujo>();
  ASSERT_EQ(windows.size(), 3u);
  EXPECT_FALSE(windows[0]->visible());
  EXPECT_EQ(windows[2]->capacidad.cell(2, 1), "0");
  EXPECT_FALSE(app.terminated());
}

TEST_F(ShellTest, TheAboutBoxIsOneWindowSharedByAllWindowsAndOkHidesIt) {
  // at(0) throws if the box is absent, where [0] would be undefined. The same object is then
  // watched through both ways of opening it, from the main window and from a flow window.
  auto& about = *windowsOf<TAboutBox>().at(0);
  main.acercadeClick();
  EXPECT_TRUE(about.visible());
  about.OKButton.click();
  EXPECT_FALSE(about.visible());
  main.botonflu.click();
  windowsOf<Tflujo>().at(0)->Acercade1.click();
  EXPECT_TRUE(about.visible());
  EXPECT_EQ(windowsOf<TAboutBox>().size(), 1u);
  EXPECT_EQ(about.caption(), "Acerca de ...");
  EXPECT_EQ(about.clientWidth(), 431);
  EXPECT_EQ(about.clientHeight(), 298);
  EXPECT_EQ(about.OKButton.kind, ui::BitBtnKind::Ok);
  EXPECT_EQ(about.OKButton.bounds(), (ui::Rect{183, 266, 58, 27}));
  EXPECT_EQ(about.Image1.picture, "titulo");
  EXPECT_EQ(about.ProgramIcon.bounds().width, 153);
}

TEST_F(ShellTest, QuittingEndsTheApplicationAtOnceWithItsProblemWindows) {
  main.botonflu.click();
  main.BitBtn1.click();
  EXPECT_TRUE(app.terminated());
  EXPECT_TRUE(desktop.messages.empty());  // nothing asks to save
}

// State holds just what the animation may change: three buttons that appear or vanish and the side
// of the transport picture. The defaulted comparison covers all four fields, so a step that
// touches a second button fails too.
TEST_F(ShellTest, EachAnimationStepChangesOnlyItsOwnButton) {
  struct State {
    bool asign2, dist2, flu2;
    ui::GlyphLayout transport;
    bool operator==(const State&) const = default;
  };
  auto state = [this] {
    return State{main.botasign2.visible(), main.Botondist2.visible(), main.Botonflu2.visible(), main.botrans.layout()};
  };
  const State start = state();
  EXPECT_EQ(start, (State{true, true, true, ui::GlyphLayout::Left}));
  // Row r is the state expected after animate(r) from the start: steps 0, 2 and 3 hide one button,
  // and step 1 moves the transport picture from left to right.
  const State after[] = {{false, true, true, ui::GlyphLayout::Left},
                         {true, true, true, ui::GlyphLayout::Right},
                         {true, false, true, ui::GlyphLayout::Left},
                         {true, true, false, ui::GlyphLayout::Left}};
  // Each step is its own inverse, so running it twice restores the start and every r begins from
  // the same state.
  for (int r = 0; r < 4; ++r) {
    main.animate(r);
    EXPECT_EQ(state(), after[r]) << "r = " << r;
    main.animate(r);  // and back
    EXPECT_EQ(state(), start) << "r = " << r;
  }
  // A tick of the timer makes exactly one such step.
  EXPECT_EQ(main.Timer1.interval, 500);
  main.Timer1.enabled = true;
  // The test does not assume which step a tick picks, only that one of the four fields differs
  // afterwards. Each comparison adds 0 or 1, so the sum is the number of fields changed.
  for (int tick = 0; tick < 20; ++tick) {
    const State before = state();
    main.Timer1.fire();
    const State now = state();
    const int changed = (now.asign2 != before.asign2) + (now.dist2 != before.dist2) + (now.flu2 != before.flu2) +
                        (now.transport != before.transport);
    EXPECT_EQ(changed, 1);
  }
  // Whatever the pictures, both twins open the same problem.
  main.botonflu.click();
  main.Botonflu2.click();
  main.botasign1.click();
  main.botasign2.click();
  main.botondist.click();
  main.Botondist2.click();
  main.botrans.click();
  // Two clicks on each pair give two windows of its kind, even if the ticks left one button of the
  // pair hidden; transport has a single button and so one window.
  EXPECT_EQ(windowsOf<Tflujo>().size(), 2u);
  EXPECT_EQ(windowsOf<Tasignacion1>().size(), 2u);
  EXPECT_EQ(windowsOf<Tdistancia>().size(), 2u);
  EXPECT_EQ(windowsOf<Ttransporte>().size(), 1u);
}

}  // namespace
}  // namespace nodra

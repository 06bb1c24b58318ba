// The question before a changed problem is lost: closing its window, or quitting
// Nodra from the main window.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_window.h"
#include "app/startup.h"
#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/window_fixture.h"
#include "support/window_kinds.h"
#include "transport/transport_settings.h"
#include "transport/transport_window.h"
#include "workspace/problem_record.h"

namespace nodra {
namespace {

using ui::MessageResult;

// Adds a shown window, a standard change and the expected question to the window fixture. The
// tests need a visible window because closing is observed through visible().
template <class W>
class UnsavedChangesTest : public testing::WindowTest<W> {
 protected:
  UnsavedChangesTest() { this->window.show(); }
  W& w() { return this->window; }
  // A change as the user makes it: one typed cell.
  void change() { ui::TypeIntoCell(w().dataGrid(), 3, 2, "6"); }
  // "¿Guardar los cambios del problema de transporte?", the file's name after it.
  static std::string question(const std::string& file = {}) {
    // The blank before the name belongs to the optional part, so a problem without a file gets no
    // gap before the question mark. With "red.trp" the text ends in " «red.trp»?".
    const std::string named = file.empty() ? "" : " «" + file + "»";
    return "¿Guardar los cambios del " + std::string(testing::WindowKind<W>::row().problemName) + named + "?";
  }
};

using Windows = ::testing::Types<FlowWindow, DistanceWindow, TransportWindow, AssignmentWindow>;
TYPED_TEST_SUITE(UnsavedChangesTest, Windows);

// Calculating, switching label editing and a change that was undone all leave the problem equal to
// the one created, so closing must not ask.
TYPED_TEST(UnsavedChangesTest, AnUnchangedOrCalculatedProblemClosesWithoutAQuestion) {
  auto& w = this->w();
  w.calculateButton.click();
  w.editLabels.setChecked(true);  // label editing is no change of the problem
  this->change();
  w.undoItem.click();  // back to the problem as created
  // Calculate may have shown messages of its own; they are dropped so that the check below sees
  // just what closing shows.
  this->desktop.messages.clear();
  w.closeItem.click();
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(this->desktop.messages.empty());
}

// Runs each answer on a window of its own, since two of the cases close the window. Guardar
// appears twice because its result also depends on whether the file dialog is completed:
// cancelling that dialog has to keep the window open.
TYPED_TEST(UnsavedChangesTest, EachAnswerToTheQuestionDoesWhatItSays) {
  auto& w = this->w();
  struct Case {
    const char* name;
    MessageResult answer;
    // True when the file dialog returns a path. That is also the single case in which a file must
    // exist afterwards.
    bool saveDialogAnswers;
    bool closes;
  };
  const Case cases[] = {
      {"No guardar", MessageResult::Discard, false, true},
      {"Cancelar", MessageResult::Cancel, false, false},
      {"Guardar", MessageResult::Save, true, true},
      {"Guardar, dialog cancelled", MessageResult::Save, false, false},
  };
  for (const Case& c : cases) {
    TypeParam& window = this->app.template createForm<TypeParam>();
    window.show();
    ui::TypeIntoCell(window.dataGrid(), 3, 2, "6");
    // The case name is part of the file name, so a file written by one case cannot satisfy the
    // exists() check of another.
    const std::string file = this->path(std::string(c.name) + "." + window.settings().defaultExt);
    this->desktop.messages.clear();
    this->desktop.fileDialogs.clear();
    this->desktop.messageAnswers = {c.answer};
    // An empty optional stands for a cancelled dialog. It is also set for No guardar and Cancelar,
    // where the dialog must not open at all; the count of file dialogs below checks that.
    this->desktop.fileAnswers = {c.saveDialogAnswers ? std::optional<std::string>(file) : std::nullopt};
    window.closeButton.click();
    // Stops here if the count is wrong, since the next lines read messages[0].
    ASSERT_EQ(this->desktop.messages.size(), 1u) << c.name;
    EXPECT_EQ(this->desktop.messages[0].text, TestFixture::question()) << c.name;
    EXPECT_EQ(this->desktop.messages[0].caption, "Nodra") << c.name;
    EXPECT_EQ(this->desktop.messages[0].buttons, ui::MessageButtons::SaveDiscardCancel) << c.name;
    EXPECT_EQ(window.visible(), !c.closes) << c.name;
    EXPECT_EQ(std::filesystem::exists(file), c.saveDialogAnswers) << c.name;
    const bool saving = c.answer == MessageResult::Save;
    ASSERT_EQ(this->desktop.fileDialogs.size(), saving ? 1u : 0u) << c.name;
    if (saving) {
      EXPECT_TRUE(this->desktop.fileDialogs[0].save) << c.name;
    }
    if (c.saveDialogAnswers) {
      // What was saved is what the window shows.
      auto record = DecodeProblemRecord(*window.settings().record, this->ReadAll(file));
      ASSERT_TRUE(record) << c.name;
      // The record is indexed column first, so [3][2] is the cell typed above at column 3, row 2.
      EXPECT_EQ(record->cells[3][2], "6") << c.name;
    }
  }
  EXPECT_TRUE(w.visible());  // the fixture's window was not asked
}

// A problem with a file: the question names it, and Guardar writes there with no
// dialog; a save that fails keeps the window open with the changes.
TYPED_TEST(UnsavedChangesTest, TheQuestionNamesTheFileAndGuardarWritesThereWithoutADialog) {
  auto& w = this->w();
  const std::string file = this->path("red." + w.settings().defaultExt);
  this->desktop.fileAnswers = {file};
  w.saveItem.click();
  w.closeItem.click();  // just saved: no question
  EXPECT_TRUE(this->desktop.messages.empty());
  EXPECT_FALSE(w.visible());

  // A window that gets its file by opening it, not by saving, must remember that file just the
  // same.
  TypeParam& other = this->app.template createForm<TypeParam>();
  other.show();
  this->desktop.fileAnswers = {file};
  other.openItem.click();
  this->desktop.messages.clear();  // the transportation window calculates what it opened
  other.commentMemo.setText("Cambiado después de abrir");
  this->desktop.messageAnswers = {MessageResult::Save};
  this->desktop.fileDialogs.clear();
  other.closeItem.click();
  ASSERT_EQ(this->desktop.messages.size(), 1u);
  // The question shows the bare file name, without the folder that is part of `file`.
  EXPECT_EQ(this->desktop.messages[0].text, TestFixture::question("red." + w.settings().defaultExt));
  EXPECT_TRUE(this->desktop.fileDialogs.empty());
  EXPECT_FALSE(other.visible());
  auto record = DecodeProblemRecord(*w.settings().record, this->ReadAll(file));
  ASSERT_TRUE(record);
  // Read back from disk, because an empty dialog list shows only that no name was asked for, not
  // that the change was written.
  EXPECT_EQ(record->comment[0], "Cambiado después de abrir");

  // The file's folder is gone: the save fails, its error is shown, the window stays.
  TypeParam& third = this->app.template createForm<TypeParam>();
  third.show();
  this->desktop.fileAnswers = {file};
  third.openItem.click();
  third.commentMemo.setText("Cambiado otra vez");
  // With the folder gone there is nowhere to write, so Guardar fails although the window knows its
  // file.
  std::filesystem::remove_all(this->folder);
  this->desktop.messages.clear();
  this->desktop.messageAnswers = {MessageResult::Save};
  third.closeItem.click();
  EXPECT_TRUE(third.visible());
  // The failed save must not count as a save: the problem stays marked as changed, so the edit is
  // not lost silently on the next close.
  EXPECT_TRUE(third.problemChanged());
  // The first message is the question and the second is the error of the save, hence index 1
  // below.
  ASSERT_EQ(this->desktop.messages.size(), 2u);
  EXPECT_EQ(this->desktop.messages[1].icon, ui::MessageIcon::Stop) << this->desktop.messages[1].text;
}

// Quitting asks in the order the windows were opened. With flow, distance and flow open and the
// first flow window closed beforehand, the questions are for distance and then for flow.
TEST(UnsavedChangesOnQuit, EveryShownChangedWindowIsAskedAndCancelKeepsEverythingOpen) {
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  StartNodra(app);
  auto& main = static_cast<MainWindow&>(*app.mainForm());
  main.animationTimer.enabled = false;
  main.flowButton.click();
  main.distanceButton.click();
  main.flowButton.click();
  std::vector<ProblemWindow*> windows;
  // The application's list holds the main window too, so the cast picks out the problem windows
  // and keeps their order.
  for (const auto& form : app.forms())
    if (auto* w = dynamic_cast<ProblemWindow*>(form.get())) windows.push_back(w);
  ASSERT_EQ(windows.size(), 3u);
  for (ProblemWindow* w : windows) ui::TypeIntoCell(w->dataGrid(), 2, 1, "3");
  // The first one is closed without saving: it is not asked again.
  desktop.messageAnswers = {MessageResult::Discard};
  // The closed window is hidden but can still be reached through its pointer, and it still holds
  // its "3". Quitting has to skip it for being hidden, not for being unchanged.
  windows[0]->closeItem.click();
  ASSERT_FALSE(windows[0]->visible());

  desktop.messages.clear();
  // The distance window is given up first and Cancel comes at the second question. The quit must
  // then stop as a whole, leaving even the window already answered with No guardar open.
  desktop.messageAnswers = {MessageResult::Discard, MessageResult::Cancel};
  main.exitButton.click();
  EXPECT_FALSE(app.terminated());
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[0].text, "¿Guardar los cambios del problema de distancia en redes?");
  EXPECT_EQ(desktop.messages[1].text, "¿Guardar los cambios del problema de flujo máximo?");
  EXPECT_TRUE(main.visible());
  EXPECT_TRUE(windows[1]->visible());
  EXPECT_TRUE(windows[2]->visible());

  desktop.messages.clear();
  // The earlier No guardar is not remembered, so both windows are asked again. This attempt goes
  // through the menu item, which must behave like the button.
  desktop.messageAnswers = {MessageResult::Discard, MessageResult::Discard};
  main.quitItem.click();
  EXPECT_TRUE(app.terminated());
  EXPECT_EQ(desktop.messages.size(), 2u);
}

using CalculatedTransportTest = testing::WindowTest<TransportWindow>;

// Opening a file with an unreadable cost makes the grid show "x" where the file has "abc". That
// rewrite comes from the program, not the user, so closing must not ask about it.
TEST_F(CalculatedTransportTest, CostsRewrittenAsForbiddenByCalculateAreNoChange) {
  window.originCount.setText("2");
  window.destinationCount.setText("2");
  window.editLabels.setChecked(true);
  // For the two origins and two destinations this fills (0,2), (2,0), (0,3) and (3,0) with "10".
  for (int k = 2; k <= 3; ++k) {
    ui::TypeIntoCell(window.costs, 0, k, "10");
    ui::TypeIntoCell(window.costs, k, 0, "10");
  }
  const std::string file = path("costos.trp");
  desktop.fileAnswers = {file};
  window.saveItem.click();
  // The file is decoded, altered and encoded again, so apart from the one bad cost it stays a
  // well-formed record.
  auto record = DecodeProblemRecord(transport::kTransportRecord, ReadAll(file));
  ASSERT_TRUE(record);
  record->cells[3][2] = "abc";  // a cost the grid's rule would never let through
  WriteAll(file, EncodeProblemRecord(transport::kTransportRecord, *record));

  auto& opened = app.createForm<TransportWindow>();
  opened.show();
  desktop.fileAnswers = {file};
  opened.openItem.click();
  EXPECT_EQ(opened.costs.cell(3, 2), "x");
  opened.calculateButton.click();
  opened.closeItem.click();
  EXPECT_FALSE(opened.visible());
  // Nothing was cleared beforehand, so this also requires that opening and calculating showed no
  // message.
  EXPECT_TRUE(desktop.messages.empty());
}

}  // namespace
}  // namespace nodra

// Undo and redo in the four problem windows, driven as a user would: typing,
// commands, the Edición menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/window_fixture.h"
#include "support/window_kinds.h"

namespace nodra {
namespace {

// Runs the typed tests below once per window type in Windows. K supplies what differs between the
// windows, such as the cell to type into and the size field, so a test body names no concrete
// window.
template <class W>
class UndoRedoTest : public testing::WindowTest<W> {
 protected:
  using K = testing::WindowKind<W>;
  W& w() { return this->window; }
  // Returned by value, so a state taken before a command stays as it was while the window goes on
  // changing.
  ProblemSnapshot state() { return *w().problemState(); }
  // Goes through the field as a user does: enter, clear, type, leave. The field is empty for a
  // moment in between, yet the commands below expect the whole visit to be one undo step.
  void typeSize(const std::string& text) {
    ui::Edit& field = K::size(w());
    field.enter();
    field.setText("");
    field.setText(text);
    field.exit();
  }
};

using Windows = ::testing::Types<FlowWindow, DistanceWindow, TransportWindow, AssignmentWindow>;
TYPED_TEST_SUITE(UndoRedoTest, Windows);

// Two cells are typed, both are undone, both are redone, and then a new step is typed after one
// more undo. The captions and enabled flags are checked along the way because they are how the
// user sees what is left to undo or redo.
TYPED_TEST(UndoRedoTest, EachTypedCellIsOneStepThatUndoAndRedoTakeBackAndMakeAgain) {
  auto& w = this->w();
  using K = typename TestFixture::K;
  EXPECT_FALSE(w.undoItem.enabled);
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer");
  EXPECT_EQ(w.editMenu.items(), (std::vector<ui::MenuItem*>{&w.undoItem, &w.redoItem}));
  EXPECT_EQ(w.mainMenu.items().at(1), &w.editMenu);
  // The starting texts are read from the grid, not written here as constants, since they may
  // differ from window to window. Undo has to bring back exactly these.
  const std::string first = w.dataGrid().cell(K::kTypedCol, K::kTypedRow);
  const std::string second = w.dataGrid().cell(K::kTypedCol + 1, K::kTypedRow + 1);
  ui::TypeIntoCell(w.dataGrid(), K::kTypedCol, K::kTypedRow, "12");
  ui::TypeIntoCell(w.dataGrid(), K::kTypedCol + 1, K::kTypedRow + 1, "7");
  EXPECT_TRUE(w.undoItem.enabled);
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer escritura en la celda");
  EXPECT_EQ(w.undoItem.shortcut, "Ctrl+Z");
  EXPECT_EQ(w.redoItem.shortcut, "Ctrl+Y");
  EXPECT_EQ(w.redoItem.alternateShortcut, "Ctrl+Shift+Z");

  w.undoItem.click();  // the second cell only: "7" was one step, not one per key
  EXPECT_EQ(w.dataGrid().cell(K::kTypedCol + 1, K::kTypedRow + 1), second);
  EXPECT_EQ(w.dataGrid().cell(K::kTypedCol, K::kTypedRow), "12");
  w.undoItem.click();  // "12", two keystrokes, is one step too
  EXPECT_EQ(w.dataGrid().cell(K::kTypedCol, K::kTypedRow), first);
  EXPECT_FALSE(w.undoItem.enabled);
  EXPECT_TRUE(w.redoItem.enabled);
  EXPECT_EQ(w.redoItem.caption(), "&Rehacer escritura en la celda");
  w.undoItem.click();  // nothing left: nothing happens
  EXPECT_EQ(w.dataGrid().cell(K::kTypedCol, K::kTypedRow), first);

  // Redo runs in the order the cells were typed: the first click brings "12" back, the second "7".
  w.redoItem.click();
  w.redoItem.click();
  EXPECT_EQ(w.dataGrid().cell(K::kTypedCol, K::kTypedRow), "12");
  EXPECT_EQ(w.dataGrid().cell(K::kTypedCol + 1, K::kTypedRow + 1), "7");
  EXPECT_FALSE(w.redoItem.enabled);
  // A new step after an undo drops what could have been redone.
  w.undoItem.click();
  // After the undo above, "7" is waiting to be redone. Typing "3" in a third cell must discard it,
  // so redo goes grey instead of bringing "7" back over a newer edit.
  ui::TypeIntoCell(w.dataGrid(), K::kTypedCol, K::kTypedRow + 2, "3");
  EXPECT_FALSE(w.redoItem.enabled);
  EXPECT_TRUE(this->desktop.messages.empty());
}

// Each command is run, undone and redone, and the whole problem state is compared at each stop.
// The commands share one window and build on one another, so their order matters: "comment erased"
// needs the comment before it, and "open" needs the file saved here.
TYPED_TEST(UndoRedoTest, EveryCommandThatChangesTheProblemIsOneStepUndoneExactly) {
  auto& w = this->w();
  using K = typename TestFixture::K;
  // The file keeps "9" and the comment "Guardado". The "4" typed after saving makes the window
  // differ from its file.
  const std::string file = this->path("problema." + w.settings().defaultExt);
  ui::TypeIntoCell(w.dataGrid(), K::kTypedCol, K::kTypedRow, "9");
  w.commentMemo.setText("Guardado");
  this->desktop.fileAnswers = {file};
  w.saveItem.click();
  ui::TypeIntoCell(w.dataGrid(), K::kTypedCol, K::kTypedRow, "4");

  struct Command {
    // `name` labels a failure; `action` is the text that must follow "&Deshacer " in the menu once
    // the command has run.
    const char* name;
    const char* action;
    std::function<void()> run;
  };
  const std::vector<Command> commands = {
      {"size", "cambio de tamaño", [&] { this->typeSize("3"); }},
      {"size again", "cambio de tamaño", [&] { this->typeSize("7"); }},
      {"comment", "comentario", [&] { w.commentMemo.setText("Un comentario\nen dos líneas"); }},
      {"comment erased", "borrado del comentario", [&] { w.commentMemo.dblClick(); }},
      {"edited label", "escritura en la celda",
       [&] {
         // Label editing is on just while the label in column 0 is typed. Switching it on and off
         // must add no step, or the caption would not name the typing and a single undo would not
         // reach the earlier state.
         w.editLabels.setChecked(true);
         ui::TypeIntoCell(w.dataGrid(), 0, K::kTypedRow, "Norte");
         w.editLabels.setChecked(false);
       }},
      {"new", "Nuevo",
       [&] {
         this->desktop.messageAnswers = {ui::MessageResult::Discard};  // the changes: No guardar
         w.newButton.click();
       }},
      {"open", "Abrir",
       [&] {
         this->desktop.messageAnswers = {ui::MessageResult::Discard};
         this->desktop.fileAnswers = {file};
         w.openItem.click();
       }},
  };
  for (const Command& c : commands) {
    const ProblemSnapshot before = this->state();
    c.run();
    const ProblemSnapshot after = this->state();
    // A command that changed nothing would pass the undo check without testing it. The test stops
    // here because the commands that follow start from the state this one leaves.
    ASSERT_NE(after, before) << c.name;
    EXPECT_EQ(w.undoItem.caption(), std::string("&Deshacer ") + c.action) << c.name;
    w.undoItem.click();
    EXPECT_EQ(this->state(), before) << c.name;
    // The grid itself is asked as well as the snapshot, so a size change has to be undone on
    // screen too.
    EXPECT_EQ(w.dataGrid().colCount(), before.colCount) << c.name;
    // Redo also puts the window back where the next command expects it, and leaves one step per
    // command on the undo list.
    w.redoItem.click();
    EXPECT_EQ(this->state(), after) << c.name;
  }
  // Every step back, in order, to the window as it was created.
  for (std::size_t i = 0; i < commands.size() + 3; ++i) w.undoItem.click();
  // Seven commands plus the three steps made before them (the "9", the comment and the "4") give
  // ten undos. Saving is not among them. If a command had left two steps, undo would still be
  // enabled here.
  EXPECT_FALSE(w.undoItem.enabled);
  // A newly built window gives the state to compare with, so no default value has to be repeated
  // in the test.
  TypeParam fresh;
  EXPECT_EQ(this->state(), *fresh.problemState());
}

TYPED_TEST(UndoRedoTest, UndoLeavesTheResultsAsShownAndCalculateIsNoStep) {
  auto& w = this->w();
  using K = typename TestFixture::K;
  ui::TypeIntoCell(w.dataGrid(), K::kTypedCol, K::kTypedRow, "5");
  w.calculateButton.click();
  // Kept to show that undo changes the data but leaves the displayed results alone, even when they
  // no longer belong to the data.
  const std::vector<std::string> results = K::results(w);
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer escritura en la celda");
  ui::TypeIntoCell(w.dataGrid(), K::kTypedCol, K::kTypedRow, "8");  // after Calculate: a step of its own
  w.undoItem.click();
  EXPECT_EQ(w.dataGrid().cell(K::kTypedCol, K::kTypedRow), "5");
  EXPECT_EQ(K::results(w), results);
  w.undoItem.click();
  // The second undo takes back the "5" itself. Had "5" and "8" been joined into one step, the
  // first undo would already have gone past "5".
  EXPECT_NE(w.dataGrid().cell(K::kTypedCol, K::kTypedRow), "5");
  EXPECT_EQ(K::results(w), results);
}

// Making the matrix symmetric overwrites one of two mirrored costs, so its undo has to restore a
// cell the user did not touch in that step. Here (2,1) holds "4" and (1,2) holds "9" before the
// switch.
TEST(UndoRedoOfChoices, TheSymmetricSwitchComesBackWithTheTriangleItOverwrote) {
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  auto& w = app.createForm<DistanceWindow>();
  w.matrixGroup.setItemIndex(1);
  ui::TypeIntoCell(w.costs, 2, 1, "4");
  ui::TypeIntoCell(w.costs, 1, 2, "9");
  w.modelGroup.setItemIndex(2);
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer elección de modelo");
  w.matrixGroup.setItemIndex(0);
  // Read from the grid, so the test does not depend on which of the two costs wins; it only
  // requires both cells to agree.
  const std::string symmetric = w.costs.cell(1, 2);
  EXPECT_EQ(w.costs.cell(2, 1), symmetric);
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer elección de matriz");
  w.undoItem.click();
  EXPECT_EQ(w.matrixGroup.itemIndex(), 1);
  EXPECT_EQ(w.costs.cell(1, 2), "9");
  EXPECT_EQ(w.costs.cell(2, 1), "4");
  // The model was chosen just before the matrix, and a single undo of the matrix must not take it
  // along. This second undo returns the model to its first entry.
  w.undoItem.click();
  EXPECT_EQ(w.modelGroup.itemIndex(), 0);
  w.redoItem.click();
  w.redoItem.click();
  EXPECT_EQ(w.matrixGroup.itemIndex(), 0);
  EXPECT_EQ(w.modelGroup.itemIndex(), 2);
  EXPECT_EQ(w.costs.cell(1, 2), symmetric);
  EXPECT_EQ(w.costs.cell(2, 1), symmetric);
}

// Five steps are made: the objective, "Rosario", "6", the moved row and the defaults. One undo
// returns to `edited`, a second puts "Rosario" back in row 2, and three more reach the window as
// created.
TEST(UndoRedoOfChoices, TheObjectiveTheDefaultsDoubleClickAndAMovedRowAreStepsOfTheirOwn) {
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  auto& w = app.createForm<TransportWindow>();
  const ProblemSnapshot created = *w.problemState();
  w.maximize.click();
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer elección del objetivo");
  ui::TypeIntoCell(w.costs, 1, 2, "Rosario");
  ui::TypeIntoCell(w.costs, 3, 3, "6");
  // Row 2 is carried to row 4 with its label, so "Rosario" is looked for there afterwards.
  w.costs.moveRow(2, 4);
  EXPECT_EQ(w.costs.cell(1, 4), "Rosario");
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer movimiento de fila");
  const ProblemSnapshot edited = *w.problemState();
  desktop.messageAnswers = {ui::MessageResult::Yes};  // ¿Borrar todos los datos del problema?
  w.costs.dblClick();
  // Row 4 shows its default label again, which proves the reset took place before its undo is
  // tried.
  EXPECT_EQ(w.costs.cell(1, 4), "Orig 3");
  EXPECT_EQ(w.undoItem.caption(), "&Deshacer valores iniciales");
  w.undoItem.click();
  EXPECT_EQ(*w.problemState(), edited);
  w.undoItem.click();
  EXPECT_EQ(w.costs.cell(1, 2), "Rosario");
  for (int i = 0; i < 3; ++i) w.undoItem.click();
  EXPECT_TRUE(w.minimize.checked());
  EXPECT_EQ(*w.problemState(), created);
}

}  // namespace
}  // namespace nodra

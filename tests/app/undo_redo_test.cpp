// Undo and redo in the four problem windows, driven as a user would: typing,
// commands, the Edición menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "support/window_fixture.h"
#include "transport/transport_window.h"

namespace nodra {
namespace {

// What the tests need to know of each window: a size field, a data cell, what
// Calculate shows.
template <class W>
struct Kind;
template <>
struct Kind<Tflujo> {
  static ui::Edit& size(Tflujo& w) { return w.nnodos; }
  // The tests also type one cell further right and down, and two rows further down. From column 2
  // and row 1 these are (3, 2) and (2, 3), so in this square grid none of them falls on the
  // diagonal.
  static constexpr int col = 2, row = 1;
  static std::vector<std::string> results(Tflujo& w) { return w.Memo2.lines(); }
};
template <>
struct Kind<Tdistancia> {
  static ui::Edit& size(Tdistancia& w) { return w.nnodos; }
  static constexpr int col = 2, row = 1;
  static std::vector<std::string> results(Tdistancia& w) { return w.Memo2.lines(); }
};
// The value comes first and then the cells, column by column, so one comparison of two lists
// notices a change in either.
std::vector<std::string> SolutionShown(ObjectiveSolutionWindow& w) {
  std::vector<std::string> shown{w.valor.caption()};
  for (int c = 0; c < w.solucion.colCount(); ++c)
    for (int r = 0; r < w.solucion.rowCount(); ++r) shown.push_back(w.solucion.cell(c, r));
  return shown;
}
template <>
struct Kind<Ttransporte> {
  static ui::Edit& size(Ttransporte& w) { return w.norigenes; }
  // Two label columns and two label rows come first, so this is the first cost.
  static constexpr int col = 2, row = 2;
  static std::vector<std::string> results(Ttransporte& w) { return SolutionShown(w); }
};
template <>
struct Kind<Tasignacion1> {
  static ui::Edit& size(Tasignacion1& w) { return w.ntareas; }
  static constexpr int col = 1, row = 1;
  static std::vector<std::string> results(Tasignacion1& w) { return SolutionShown(w); }
};

template <class W>
class UndoRedoTest : public testing::WindowTest<W> {
 protected:
  using K = Kind<W>;
  W& w() { return this->window; }
  // A copy, which stays as it was while the window goes on changing.
  ProblemSnapshot state() { return *w().problemState(); }
  // Follows a user who enters the field, empties it, types and leaves. The field is empty for a
  // moment in between, and the whole visit must still count as one step.
  void typeSize(const std::string& text) {
    ui::Edit& field = K::size(w());
    field.enter();
    field.setText("");
    field.setText(text);
    field.exit();
  }
};

using Windows = ::testing::Types<Tflujo, Tdistancia, Ttransporte, Tasignacion1>;
TYPED_TEST_SUITE(UndoRedoTest, Windows);

// Two cells are typed so that undo can be seen to go backwards and redo forwards, with the menu's
// captions and enabled states checked along the way.
TYPED_TEST(UndoRedoTest, EachTypedCellIsOneStepThatUndoAndRedoTakeBackAndMakeAgain) {
  auto& w = this->w();
  using K = typename TestFixture::K;
  EXPECT_FALSE(w.Deshacer1.enabled);
  EXPECT_EQ(w.Deshacer1.caption(), "&Deshacer");
  EXPECT_EQ(w.Edicion1.items(), (std::vector<ui::MenuItem*>{&w.Deshacer1, &w.Rehacer1}));
  EXPECT_EQ(w.MainMenu1.items().at(1), &w.Edicion1);
  // The starting contents are read, not assumed, because they differ between windows.
  const std::string first = w.dataGrid().cell(K::col, K::row);
  const std::string second = w.dataGrid().cell(K::col + 1, K::row + 1);
  ui::TypeIntoCell(w.dataGrid(), K::col, K::row, "12");
  ui::TypeIntoCell(w.dataGrid(), K::col + 1, K::row + 1, "7");
  EXPECT_TRUE(w.Deshacer1.enabled);
  EXPECT_EQ(w.Deshacer1.caption(), "&Deshacer escritura en la celda");
  EXPECT_EQ(w.Deshacer1.shortcut, "Ctrl+Z");
  EXPECT_EQ(w.Rehacer1.shortcut, "Ctrl+Y");
  EXPECT_EQ(w.Rehacer1.alternateShortcut, "Ctrl+Shift+Z");

  w.Deshacer1.click();  // the second cell only: "7" was one step, not one per key
  EXPECT_EQ(w.dataGrid().cell(K::col + 1, K::row + 1), second);
  EXPECT_EQ(w.dataGrid().cell(K::col, K::row), "12");
  w.Deshacer1.click();  // "12", two keystrokes, is one step too
  EXPECT_EQ(w.dataGrid().cell(K::col, K::row), first);
  EXPECT_FALSE(w.Deshacer1.enabled);
  EXPECT_TRUE(w.Rehacer1.enabled);
  EXPECT_EQ(w.Rehacer1.caption(), "&Rehacer escritura en la celda");
  w.Deshacer1.click();  // nothing left: nothing happens
  EXPECT_EQ(w.dataGrid().cell(K::col, K::row), first);

  // Redo goes in the order of typing: the first click brings back "12" and the second "7".
  w.Rehacer1.click();
  w.Rehacer1.click();
  EXPECT_EQ(w.dataGrid().cell(K::col, K::row), "12");
  EXPECT_EQ(w.dataGrid().cell(K::col + 1, K::row + 1), "7");
  EXPECT_FALSE(w.Rehacer1.enabled);
  // A new step after an undo drops what could have been redone.
  w.Deshacer1.click();
  // Until here the undone "7" could still be redone; typing elsewhere must make that impossible.
  ui::TypeIntoCell(w.dataGrid(), K::col, K::row + 2, "3");
  EXPECT_FALSE(w.Rehacer1.enabled);
  EXPECT_TRUE(this->desktop.messages.empty());
}

TYPED_TEST(UndoRedoTest, EveryCommandThatChangesTheProblemIsOneStepUndoneExactly) {
  auto& w = this->w();
  using K = typename TestFixture::K;
  const std::string file = this->path("problema." + w.settings().defaultExt);
  // Three steps come before the list of commands: this cell, the comment and the "4" typed after
  // saving. Saving adds none. The count at the end of the test relies on this.
  ui::TypeIntoCell(w.dataGrid(), K::col, K::row, "9");
  w.Memo1.setText("Guardado");
  this->desktop.fileAnswers = {file};
  w.Guardar1.click();
  ui::TypeIntoCell(w.dataGrid(), K::col, K::row, "4");

  struct Command {
    const char* name;
    const char* action;
    std::function<void()> run;
  };
  // The order matters, since each command starts from what the one before left. Erasing needs a
  // comment to erase, and opening comes after Nuevo so that the saved "9" and "Guardado" are a
  // real change.
  const std::vector<Command> commands = {
      {"size", "cambio de tamaño", [&] { this->typeSize("3"); }},
      {"size again", "cambio de tamaño", [&] { this->typeSize("7"); }},
      {"comment", "comentario", [&] { w.Memo1.setText("Un comentario\nen dos líneas"); }},
      {"comment erased", "borrado del comentario", [&] { w.Memo1.dblClick(); }},
      {"edited label", "escritura en la celda",
       [&] {
         // Switching the editing of labels on and off must not be a step, since a single undo has
         // to lead back to the state before all three lines.
         w.edicion.setChecked(true);
         ui::TypeIntoCell(w.dataGrid(), 0, K::row, "Norte");
         w.edicion.setChecked(false);
       }},
      {"new", "Nuevo", [&] { w.SpeedButton2.click(); }},
      {"open", "Abrir",
       [&] {
         this->desktop.fileAnswers = {file};
         w.Abrir1.click();
       }},
  };
  for (const Command& c : commands) {
    const ProblemSnapshot before = this->state();
    c.run();
    const ProblemSnapshot after = this->state();
    // A command that changed nothing would let the undo check below pass without proving anything.
    ASSERT_NE(after, before) << c.name;
    EXPECT_EQ(w.Deshacer1.caption(), std::string("&Deshacer ") + c.action) << c.name;
    w.Deshacer1.click();
    EXPECT_EQ(this->state(), before) << c.name;
    // Asks the grid itself, so that its width is checked apart from the snapshot.
    EXPECT_EQ(w.dataGrid().colCount(), before.colCount) << c.name;
    // Redoing also leaves the window ready for the next command, with every step still on the
    // list.
    w.Rehacer1.click();
    EXPECT_EQ(this->state(), after) << c.name;
  }
  // Every step back, in order, to the window as it was created.
  for (std::size_t i = 0; i < commands.size() + 3; ++i) w.Deshacer1.click();
  // Seven commands and the three steps before them make ten undos, after which nothing may be
  // left.
  EXPECT_FALSE(w.Deshacer1.enabled);
  // A window nobody has touched gives the expected state, so no starting values are written down
  // here.
  TypeParam fresh;
  EXPECT_EQ(this->state(), *fresh.problemState());
}

TYPED_TEST(UndoRedoTest, UndoLeavesTheResultsAsShownAndCalculateIsNoStep) {
  auto& w = this->w();
  using K = typename TestFixture::K;
  ui::TypeIntoCell(w.dataGrid(), K::col, K::row, "5");
  w.calcular.click();
  const std::vector<std::string> results = K::results(w);
  EXPECT_EQ(w.Deshacer1.caption(), "&Deshacer escritura en la celda");
  // The same cell is typed again, but Calculate lies between, so the two must not merge: one undo
  // gives "5" and not the original content.
  ui::TypeIntoCell(w.dataGrid(), K::col, K::row, "8");  // after Calculate: a step of its own
  w.Deshacer1.click();
  EXPECT_EQ(w.dataGrid().cell(K::col, K::row), "5");
  EXPECT_EQ(K::results(w), results);
  w.Deshacer1.click();
  // The second undo removes the very number that was calculated with, and the results must still
  // stay.
  EXPECT_NE(w.dataGrid().cell(K::col, K::row), "5");
  EXPECT_EQ(K::results(w), results);
}

TEST(UndoRedoOfChoices, TheSymmetricSwitchComesBackWithTheTriangleItOverwrote) {
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  auto& w = app.createForm<Tdistancia>();
  w.matriz.setItemIndex(1);
  // Cells (2, 1) and (1, 2) mirror each other. Different values, 4 and 9, show later whether both
  // triangles came back.
  ui::TypeIntoCell(w.costos, 2, 1, "4");
  ui::TypeIntoCell(w.costos, 1, 2, "9");
  w.modelo.setItemIndex(2);
  EXPECT_EQ(w.Deshacer1.caption(), "&Deshacer elección de modelo");
  w.matriz.setItemIndex(0);
  // Which of the two values is kept is not laid down here, only that both cells end up with the
  // same one.
  const std::string symmetric = w.costos.cell(1, 2);
  EXPECT_EQ(w.costos.cell(2, 1), symmetric);
  EXPECT_EQ(w.Deshacer1.caption(), "&Deshacer elección de matriz");
  // A single undo must restore the switch and the overwritten cell together.
  w.Deshacer1.click();
  EXPECT_EQ(w.matriz.itemIndex(), 1);
  EXPECT_EQ(w.costos.cell(1, 2), "9");
  EXPECT_EQ(w.costos.cell(2, 1), "4");
  w.Deshacer1.click();
  EXPECT_EQ(w.modelo.itemIndex(), 0);
  w.Rehacer1.click();
  w.Rehacer1.click();
  EXPECT_EQ(w.matriz.itemIndex(), 0);
  EXPECT_EQ(w.modelo.itemIndex(), 2);
  EXPECT_EQ(w.costos.cell(1, 2), symmetric);
  EXPECT_EQ(w.costos.cell(2, 1), symmetric);
}

TEST(UndoRedoOfChoices, TheObjectiveTheDefaultsDoubleClickAndAMovedRowAreStepsOfTheirOwn) {
  ui::FakeDesktopServices desktop;
  ui::Application app(desktop);
  auto& w = app.createForm<Ttransporte>();
  const ProblemSnapshot created = *w.problemState();
  w.Maximizar.click();
  EXPECT_EQ(w.Deshacer1.caption(), "&Deshacer elección del objetivo");
  ui::TypeIntoCell(w.costos, 1, 2, "Rosario");
  ui::TypeIntoCell(w.costos, 3, 3, "6");
  // Row 2 goes to place 4 and the rows between move up by one, so "Rosario" is then found in row
  // 4.
  w.costos.moveRow(2, 4);
  EXPECT_EQ(w.costos.cell(1, 4), "Rosario");
  EXPECT_EQ(w.Deshacer1.caption(), "&Deshacer movimiento de fila");
  const ProblemSnapshot edited = *w.problemState();
  w.costos.dblClick();
  // Origins start in row 2, so the default label of row 4 is the third one.
  EXPECT_EQ(w.costos.cell(1, 4), "Orig 3");
  EXPECT_EQ(w.Deshacer1.caption(), "&Deshacer valores iniciales");
  w.Deshacer1.click();
  EXPECT_EQ(*w.problemState(), edited);
  w.Deshacer1.click();
  EXPECT_EQ(w.costos.cell(1, 2), "Rosario");
  // Of the five steps, the defaults and the move are already undone. The "6", "Rosario" and the
  // objective remain, one click each.
  for (int i = 0; i < 3; ++i) w.Deshacer1.click();
  EXPECT_TRUE(w.Minimizar.checked());
  EXPECT_EQ(*w.problemState(), created);
}

}  // namespace
}  // namespace nodra

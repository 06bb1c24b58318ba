// The problem window's undo and redo: every change of the problem runs as a step
// that compares the problem before and after it.
#include <memory>

#include "workspace/windows/problem_grid.h"
#include "workspace/windows/problem_window.h"

namespace nodra {

void ProblemWindow::trackProblemChanges(std::initializer_list<ui::Edit*> sizeFields,
                                        std::initializer_list<ui::RadioGroup*> groups,
                                        std::initializer_list<ui::RadioButton*> buttons) {
  sizeFields_.assign(sizeFields);
  groups_.assign(groups);
  buttons_.assign(buttons);

  using Handler = std::function<void()>;
  // The handler in `slot` runs as a step named `action`.
  auto step = [this](Handler& slot, std::string action, std::string key = {}) {
    slot = [this, action = std::move(action), key = std::move(key), previous = slot] {
      undoableStep(action, previous, key);
    };
  };
  // New and Open replace the whole problem: a changed one asks first whether to
  // save it, before the step (saving changes no problem).
  auto replacing = [this](Handler& slot, std::string action) {
    slot = [this, action = std::move(action), previous = slot] {
      if (askToSaveChanges()) undoableStep(action, previous);
    };
  };
  for (Handler* slot : {&newButton.onClick, &newItem.onClick}) replacing(*slot, "Nuevo");
  for (Handler* slot : {&openButton.onClick, &openItem.onClick}) replacing(*slot, "Abrir");
  step(grid_.onDblClick, "valores iniciales");
  step(commentMemo.onChange, "comentario", "comment");
  step(commentMemo.onDblClick, "borrado del comentario");
  for (ui::Edit* field : sizeFields_) step(field->onChange, "cambio de tamaño", field->name());
  for (ui::RadioGroup* group : groups_) step(group->onClick, "elección de " + group->name());
  for (ui::RadioButton* button : buttons_) step(button->onClick, "elección del objetivo");
  for (Handler* slot : {&calculateButton.onClick, &calculateItem.onClick})
    *slot = [this] { calculateKeepingHistory(); };

  auto typed = grid_.onSetEditText;
  grid_.onSetEditText = [this, typed](int col, int row, const std::string& value) {
    undoableStep(
        "escritura en la celda",
        [&] {
          if (typed) typed(col, row, value);
        },
        "cell " + std::to_string(col) + " " + std::to_string(row));
  };
  auto moved = grid_.onRowMoved;
  grid_.onRowMoved = [this, moved](int from, int to) {
    undoableStep("movimiento de fila", [&] {
      if (moved) moved(from, to);
    });
  };

  undoItem.shortcut = "Ctrl+Z";
  redoItem.shortcut = "Ctrl+Y";
  redoItem.alternateShortcut = "Ctrl+Shift+Z";
  undoItem.onClick = [this] { undoClicked(); };
  redoItem.onClick = [this] { redoClicked(); };
  onCloseQuery = [this] { return askToSaveChanges(); };

  document_->startTracking(problemState());
  refreshEditMenu();
}

UndoHistory::State ProblemWindow::problemState() const {
  auto state = std::make_shared<ProblemSnapshot>();
  state->comment = commentMemo.lines();
  for (const ui::Edit* field : sizeFields_) state->fields.push_back(field->text());
  for (const ui::RadioGroup* group : groups_) state->choices.push_back(group->itemIndex());
  for (const ui::RadioButton* button : buttons_) state->choices.push_back(button->checked() ? 1 : 0);
  state->colCount = grid_.colCount();
  state->rowCount = grid_.rowCount();
  state->cells = PackCells([this](int col, int row) -> const std::string& { return grid_.cell(col, row); });
  return state;
}

void ProblemWindow::restoreProblemState(const ProblemSnapshot& state) {
  ++stepDepth_;
  // Choices first: a matrix made symmetric rewrites cells that the grid's texts
  // then bring back; the size fields resize the grid as typing would.
  std::size_t k = 0;
  for (ui::RadioGroup* group : groups_) group->setItemIndex(state.choices.at(k++));
  for (ui::RadioButton* button : buttons_)
    if (state.choices.at(k++) != 0) button->setChecked(true);
  for (std::size_t i = 0; i < sizeFields_.size(); ++i)
    if (sizeFields_[i]->text() != state.fields.at(i)) sizeFields_[i]->setText(state.fields[i]);
  if (grid_.colCount() != state.colCount) grid_.setColCount(state.colCount);
  if (grid_.rowCount() != state.rowCount) grid_.setRowCount(state.rowCount);
  UnpackCells(state.cells, [this](int col, int row, std::string text) {
    if (grid_.cell(col, row) != text) grid_.setCell(col, row, std::move(text));
  });
  commentMemo.setLines(state.comment);
  commentMemo.repaint();
  grid_.repaint();
  --stepDepth_;
}

void ProblemWindow::undoableStep(const std::string& action, const std::function<void()>& change, std::string mergeKey) {
  if (stepDepth_ > 0 || !document_->tracking()) {  // inside another step, or before tracking starts
    if (change) change();
    return;
  }
  ++stepDepth_;
  document_->stepBegan();
  // Also a step that fails part-way is recorded: the window keeps the state reached.
  struct Finish {
    ProblemWindow& window;
    const std::string& action;
    std::string& key;
    ~Finish() {
      --window.stepDepth_;
      if (!window.document_->stepEnded(action, window.problemState(), std::move(key))) return;
      window.refreshEditMenu();
      window.problemEdited.emit();
    }
  } finish{*this, action, mergeKey};
  if (change) change();
}

void ProblemWindow::calculateKeepingHistory() {
  const bool unchanged = !problemChanged();
  ++stepDepth_;
  struct Finish {
    ProblemWindow& window;
    bool unchanged;
    ~Finish() {
      --window.stepDepth_;
      window.document_->calculateEnded(window.problemState(), unchanged);
    }
  } finish{*this, unchanged};
  calculateClicked();
}

void ProblemWindow::undoClicked() {
  if (!document_->canUndo()) return;
  const UndoHistory::Turn back = document_->undo(problemState());
  restoreProblemState(*back.state);
  if (back.calculated) clearResults();  // of the file opened, not of the problem back
  document_->settle(problemState());
  refreshEditMenu();
  problemEdited.emit();
}

void ProblemWindow::redoClicked() {
  if (!document_->canRedo()) return;
  const UndoHistory::Turn again = document_->redo(problemState());
  restoreProblemState(*again.state);
  if (again.calculated) clearResults();  // of the problem the step replaces
  document_->settle(problemState());
  refreshEditMenu();
  problemEdited.emit();
}

void ProblemWindow::refreshEditMenu() {
  const ProblemDocument& d = *document_;
  undoItem.setCaption(d.canUndo() ? "&Deshacer " + d.undoAction() : "&Deshacer");
  undoItem.setEnabled(d.canUndo());
  redoItem.setCaption(d.canRedo() ? "&Rehacer " + d.redoAction() : "&Rehacer");
  redoItem.setEnabled(d.canRedo());
}

bool ProblemWindow::problemChanged() const { return document_->changedSinceStored(*problemState()); }

void ProblemWindow::problemStored(const std::string& fileName) {
  // Inside Open, the step itself records the change.
  document_->stored(fileName, problemState(), stepDepth_ > 0);
}

}  // namespace nodra

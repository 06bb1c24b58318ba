#pragma once
// The undo and redo lists of one problem window: each step keeps the problem as
// it was before the step (a shared, immutable snapshot) and the name of the
// action, which the Edición menu shows ("Deshacer escritura en la celda").
// Keystrokes into one cell or field make one step: a step recorded with the same
// merge key as the step before it adds nothing. At most `depth` steps are kept,
// and at most about `budget` bytes of snapshots (a grid of long texts is large),
// the oldest dropped first; an empty history holds nothing.
//
//   UndoHistory history;
//   history.record("comentario", before, "comment");
//   State back = history.undo(current);   // restore *back; redo(...) gives current again
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "workspace/problem_snapshot.h"

namespace nodra {

class UndoHistory {
 public:
  using State = std::shared_ptr<const ProblemSnapshot>;

  explicit UndoHistory(std::size_t depth = 100, std::size_t budget = std::size_t(16) << 20)
      : depth_(depth), budget_(budget) {}

  // A new step named `action`; `before` is the problem as it was. Empties the
  // redo list, unless the step continues the previous one (same non-empty key).
  void record(std::string action, State before, std::string mergeKey = {});
  // The next step starts a new one whatever its key.
  void breakMerge() { openKey_.clear(); }

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  const std::string& undoAction() const;  // "" when there is none
  const std::string& redoAction() const;

  // Takes the last step back: returns the state to restore and keeps `current`
  // for redo. Only when canUndo() (canRedo()).
  State undo(State current);
  State redo(State current);

 private:
  struct Step {
    std::string action;
    State state;
  };

  void push(std::deque<Step>& steps, Step step);
  void trim();
  static std::size_t SizeOf(const State& state);

  std::size_t depth_;
  std::size_t budget_;
  std::size_t bytes_ = 0;  // of the snapshots of both lists
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  std::string openKey_;
};

}  // namespace nodra

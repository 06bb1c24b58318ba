#pragma once
// The undo and redo lists of one problem window: each step keeps the problem as
// it was before the step (a shared, immutable snapshot) and the name of the
// action, which the Edición menu shows ("Deshacer escritura en la celda").
// A step that opened another file also keeps the file the problem belonged to,
// which comes back with it. Keystrokes into one cell or field make one step: a
// step recorded with the same merge key as the step before it adds nothing. At
// most `depth` steps are kept, and at most about `budget` bytes of snapshots (a
// grid of long texts is large), the oldest dropped first; an empty history holds
// nothing.
//
//   UndoHistory history;
//   history.record("comentario", before, "comment");
//   State back = history.undo(current).state;   // restore *back; redo(...) gives current again
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "workspace/problem_snapshot.h"

namespace nodra {

class UndoHistory {
 public:
  using State = std::shared_ptr<const ProblemSnapshot>;

  explicit UndoHistory(std::size_t depth = 100, std::size_t budget = std::size_t(16) << 20)
      : depth_(depth), budget_(budget) {}

  // The file a problem belongs to ("" when none) and the problem as last stored
  // there: what tells Guardar where to write and whether there are changes.
  struct StoredFile {
    std::string name;
    State stored;
  };
  // What Undo or Redo brings back: the problem; the file it belonged to, when the
  // step changed that (Abrir); and whether the step showed results of its own
  // (Abrir calculates in some kinds), which no longer match once it is taken back
  // or made again.
  struct Turn {
    State state;
    std::optional<StoredFile> file;
    bool calculated = false;
  };

  // A new step named `action`; `before` is the problem as it was, `fileBefore`
  // its file when the step changed the file. Empties the redo list, unless the
  // step continues the previous one (same non-empty key).
  void record(std::string action, State before, std::string mergeKey = {},
              std::optional<StoredFile> fileBefore = std::nullopt, bool calculated = false);
  // The next step starts a new one whatever its key.
  void breakMerge() { openKey_.clear(); }

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  const std::string& undoAction() const;  // "" when there is none
  const std::string& redoAction() const;

  // Takes the last step back: returns what to restore and keeps `current` (and
  // `currentFile`, when the step changed the file) for redo. Only when canUndo()
  // (canRedo()).
  Turn undo(State current, const StoredFile& currentFile = {});
  Turn redo(State current, const StoredFile& currentFile = {});

 private:
  struct Step {
    std::string action;
    State state;
    std::optional<StoredFile> file;
    bool calculated = false;
  };

  // Moves the last step of `from` to `to` with `current` in its place.
  Turn turn(std::deque<Step>& from, std::deque<Step>& to, State current, const StoredFile& currentFile);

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

#include "workspace/undo_history.h"

#include <cassert>
#include <utility>

namespace nodra {

namespace {
const std::string kNone;
}

void UndoHistory::record(std::string action, State before, std::string mergeKey) {
  if (!mergeKey.empty() && mergeKey == openKey_ && !undo_.empty()) return;
  openKey_ = std::move(mergeKey);
  redo_.clear();
  undo_.push_back({std::move(action), std::move(before)});
  while (undo_.size() > depth_) undo_.pop_front();
}

const std::string& UndoHistory::undoAction() const { return undo_.empty() ? kNone : undo_.back().action; }

const std::string& UndoHistory::redoAction() const { return redo_.empty() ? kNone : redo_.back().action; }

UndoHistory::State UndoHistory::undo(State current) {
  assert(canUndo());
  Step step = std::move(undo_.back());
  undo_.pop_back();
  openKey_.clear();
  redo_.push_back({step.action, std::move(current)});
  return step.state;
}

UndoHistory::State UndoHistory::redo(State current) {
  assert(canRedo());
  Step step = std::move(redo_.back());
  redo_.pop_back();
  openKey_.clear();
  undo_.push_back({step.action, std::move(current)});
  return step.state;
}

}  // namespace nodra

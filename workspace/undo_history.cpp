/*
 * Keeps two stacks of problem snapshots and moves steps between them: recording fills the undo
 * stack and empties the redo stack, while undo and redo pop a step from one and leave the current
 * problem in its place on the other. A running byte total covers both stacks, and trimming follows
 * whatever adds a step.
 */
#include "workspace/undo_history.h"

#include <cassert>
#include <utility>

namespace nodra {

namespace {
const std::string kNone;
}

std::size_t UndoHistory::SizeOf(const State& state) {
  std::size_t bytes = sizeof(ProblemSnapshot) + state->cells.size();
  for (const std::string& line : state->comment) bytes += sizeof(std::string) + line.size();
  for (const std::string& field : state->fields) bytes += sizeof(std::string) + field.size();
  return bytes;
}

void UndoHistory::push(std::deque<Step>& steps, Step step) {
  // The size is computed again when the step leaves, so the total stays right only while a stored
  // snapshot does not change.
  bytes_ += SizeOf(step.state);
  steps.push_back(std::move(step));
}

void UndoHistory::trim() {
  auto dropOldest = [this](std::deque<Step>& steps) {
    bytes_ -= SizeOf(steps.front().state);
    steps.pop_front();
  };
  while (undo_.size() > depth_) dropOldest(undo_);
  // Over the budget: the oldest steps go first, the newest stays.
  while (bytes_ > budget_ && undo_.size() + redo_.size() > 1) dropOldest(undo_.empty() ? redo_ : undo_);
}

void UndoHistory::record(std::string action, State before, std::string mergeKey, std::optional<StoredFile> fileBefore,
                         bool calculated) {
  // The first step of a run keeps its `before`, so one undo takes back the whole run.
  if (!mergeKey.empty() && mergeKey == openKey_ && !undo_.empty()) return;
  openKey_ = std::move(mergeKey);
  for (const Step& step : redo_) bytes_ -= SizeOf(step.state);
  redo_.clear();
  push(undo_, {std::move(action), std::move(before), std::move(fileBefore), calculated});
  trim();
}

const std::string& UndoHistory::undoAction() const { return undo_.empty() ? kNone : undo_.back().action; }

const std::string& UndoHistory::redoAction() const { return redo_.empty() ? kNone : redo_.back().action; }

UndoHistory::Turn UndoHistory::turn(std::deque<Step>& from, std::deque<Step>& to, State current,
                                    const StoredFile& currentFile) {
  // The step is out of its list before trim() runs, so trimming cannot drop the one being
  // returned.
  Step step = std::move(from.back());
  from.pop_back();
  bytes_ -= SizeOf(step.state);
  // Without this, typing after an undo could merge into an older step and leave the redo list
  // standing.
  openKey_.clear();
  std::optional<StoredFile> file;
  if (step.file) file = currentFile;
  push(to, {step.action, std::move(current), std::move(file), step.calculated});
  trim();
  return {std::move(step.state), std::move(step.file), step.calculated};
}

UndoHistory::Turn UndoHistory::undo(State current, const StoredFile& currentFile) {
  assert(canUndo());
  return turn(undo_, redo_, std::move(current), currentFile);
}

UndoHistory::Turn UndoHistory::redo(State current, const StoredFile& currentFile) {
  assert(canRedo());
  return turn(redo_, undo_, std::move(current), currentFile);
}

}  // namespace nodra

/*
 * Decides what a typed cost cell may keep, checks the two sizes and turns the grid's texts into
 * the numeric problem. The keystroke rule and the reading are independent: the first empties a
 * cell it cannot accept, the second takes whatever text it finds. Sizes are checked before the
 * matrices are dimensioned or a cell is read.
 */
#include "assignment/assignment_input.h"

#include "workspace/numbers.h"
#include "workspace/real6.h"
#include "workspace/typed_numbers.h"

namespace nodra::assignment {

namespace {

// The value as it would be stored, or none when the store would overflow.
std::optional<Extended> StoredValue(Extended x) {
  try {
    return RoundToReal6(x);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

}  // namespace

CellEdit EditCostCell(int col, int row, std::string_view value) {
  if (row <= 0 || col <= 0) return {};
  if (value == kForbiddenMark) return {};
  const std::string typed = WithDecimalPoint(value);
  auto keep = [&]() -> CellEdit {
    if (typed == value) return {};
    return {true, typed, ""};
  };
  if (NumberParse parsed = ParseNumber(typed); parsed.ok) {
    // The sign is tested on the stored value, and a number that overflows the store falls through
    // to the refusal below.
    if (auto stored = StoredValue(parsed.value); stored && *stored >= 0) return keep();
  }
  // Text that is already empty gets no notice, so clearing a cell raises no complaint.
  return {true, "", typed.empty() ? "" : kNumberOrMarkNotice};
}

std::optional<SizeRefusal> CheckAssignmentSizes(int tasks, int servers) {
  if (auto refusal = CheckSize(tasks, kTaskRange)) return refusal;
  return CheckSize(servers, kServerRange);
}

AssignmentReading ReadAssignment(int tasks, int servers, Objective objective, const CellText& cell) {
  AssignmentReading read;
  read.refusal = CheckAssignmentSizes(tasks, servers);
  if (read.refusal) return read;
  AssignmentProblem& p = read.problem;
  p.servers = servers;
  p.tasks = tasks;
  p.objective = objective;
  p.values = Matrix<Extended>(servers + 1, tasks + 1);
  p.texts = Matrix<std::string>(servers + 1, tasks + 1);
  for (int i = 1; i <= servers; ++i)
    for (int j = 1; j <= tasks; ++j) {
      std::string& text = p.texts(i, j) = cell(j, i);
      const NumberParse parsed = ParseNumber(text);
      // The mark for a forbidden pair is -1; EditCostCell refuses a typed -1, so a cost it kept
      // cannot be mistaken for the mark.
      p.values(i, j) = parsed.ok ? parsed.value : -1.0L;
    }
  return read;
}

AssignmentLabels ReadAssignmentLabels(int tasks, int servers, const CellText& cell) {
  AssignmentLabels labels;
  for (int c = 0; c <= tasks; ++c) labels.taskRow.emplace_back(cell(c, 0));
  for (int r = 0; r <= servers; ++r) labels.serverColumn.emplace_back(cell(0, r));
  return labels;
}

}  // namespace nodra::assignment

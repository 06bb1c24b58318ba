#pragma once
// What the assignment window needs to accept its input: the grid's cells as a
// callable, the objective, the rule for a typed cost and the sizes it accepts.
//
//   CellEdit edit = EditCostCell(col, row, value);   // at every keystroke
//   if (edit.replace) grid.setCell(col, row, edit.text);
//   if (auto refusal = CheckAssignmentSizes(tasks, servers)) { /* message, stop */ }
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "workspace/problem_grid.h"

namespace nodra::assignment {

// The text of the cost grid's cell at (column, row), counted from 0; row 0 and
// column 0 hold the labels. Tasks are columns, servers are rows.
using CellText = std::function<std::string(int col, int row)>;

enum class Objective { Minimize, Maximize };

// The forbidden marker of the grid's hint; any data cell that is not a number is
// read as forbidden.
inline constexpr std::string_view kForbiddenMarker = "x";

// What a keystroke in the cost grid leaves in the edited cell.
struct CellEdit {
  bool replace = false;  // the cell's text must become `text`
  std::string text;
};

// A label cell (row or column 0) accepts any text; a data cell keeps a non-negative
// number (as stored, so a value beyond the stored range is refused) or exactly "x",
// and anything else empties it at once ("1e" on the way to "1e5" too).
CellEdit EditCostCell(int col, int row, std::string_view value);

// Both sizes lie in 2..50; the matrices hold no more.
inline constexpr int kMinAssignmentSize = 2;
inline constexpr int kMaxAssignmentSize = 50;

// The messages and default text of the size fields' own checks.
inline constexpr const char* kTaskCountMessage = kAssignmentTaskCheck.message;
inline constexpr const char* kServerCountMessage = kAssignmentServerCheck.message;
inline constexpr const char* kDefaultSizeText = kAssignmentTaskCheck.defaultText;

enum class SizeField { Tasks, Servers };

struct SizeRefusal {
  SizeField field;
  std::string message;
};

bool IsAcceptedSize(int size);

// The first size outside 2..50, tasks first, with its field's message; none when both
// are accepted. The sizes are the grid's counts minus the label row or column.
std::optional<SizeRefusal> CheckAssignmentSizes(int tasks, int servers);

}  // namespace nodra::assignment

#pragma once
// What the assignment window needs to accept its input: the grid's cells as a
// callable, the objective, the rule for a typed cost and the sizes it accepts.
//
//   CellEdit edit = EditCostCell(col, row, value);   // at every keystroke
//   if (edit.replace) grid.setCell(col, row, edit.text);
//   if (auto refusal = CheckAssignmentSizes(tasks, servers)) refuseSize(field, *refusal);
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "workspace/objective.h"
#include "workspace/reserved_values.h"
#include "workspace/size_check.h"

namespace nodra::assignment {

// The text of the cost grid's cell at (column, row), counted from 0; row 0 and
// column 0 hold the labels. Tasks are columns, servers are rows.
using CellText = std::function<std::string(int col, int row)>;

// What a keystroke in the cost grid leaves in the edited cell.
struct CellEdit {
  bool replace = false;  // the cell's text must become `text`
  std::string text;
};

// A label cell (row or column 0) accepts any text; a data cell keeps a non-negative
// number (as stored, so a value beyond the stored range is refused) or exactly the
// forbidden mark "x", and anything else empties it at once ("1e" on the way to "1e5"
// too). Calculate reads any data cell that is not a number as forbidden.
CellEdit EditCostCell(int col, int row, std::string_view value);

// Both sizes lie in 2..50; the matrices hold no more. The size fields' own checks
// use the same ranges.
inline constexpr SizeRange kTaskRange{2, 50, "El número de tareas debe ser un número entre 2 y 50", "5"};
inline constexpr SizeRange kServerRange{2, 50, "El número de servidores debe ser un número entre 2 y 50", "5"};

// The first size outside its range, tasks first; none when both
// are accepted. The sizes are the grid's counts minus the label row or column.
std::optional<SizeRefusal> CheckAssignmentSizes(int tasks, int servers);

}  // namespace nodra::assignment

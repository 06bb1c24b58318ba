#pragma once
// What the assignment window needs to accept its input: the grid's cells as a
// callable, the objective, the rule for a typed cost, the sizes it accepts, and the
// reading of the grid into the problem the solver takes.
//
//   CellEdit edit = EditCostCell(col, row, value);   // at every keystroke
//   if (edit.replace) grid.setCell(col, row, edit.text);
//   AssignmentReading read = ReadAssignment(tasks, servers, objective, cell);
//   if (read.refusal) refuseSize(field, *read.refusal);
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/cell_texts.h"
#include "workspace/matrix.h"
#include "workspace/objective.h"
#include "workspace/real6.h"
#include "workspace/reserved_values.h"
#include "workspace/size_check.h"

namespace nodra::assignment {

// The text of the cost grid's cell at (column, row), counted from 0; row 0 and
// column 0 hold the labels. Tasks are columns, servers are rows.
using CellText = CellTexts;

// What a keystroke in the cost grid leaves in the edited cell.
struct CellEdit {
  bool replace = false;  // the cell's text must become `text`
  std::string text;
  std::string notice;  // why the cell does not keep what was typed; empty when it does
};

// A label cell (row or column 0) accepts any text; a data cell keeps a non-negative
// number (as stored, so a value beyond the stored range is refused; a decimal comma
// becomes the point) or exactly the forbidden mark "x", and anything else empties it
// at once ("1e" on the way to "1e5" too). Any data cell that is not a number is read
// as forbidden.
CellEdit EditCostCell(int col, int row, std::string_view value);

// Both sizes lie in 2..50; the matrices hold no more. The size fields' own checks
// use the same ranges.
inline constexpr SizeRange kTaskRange{2, 50, "El número de tareas debe ser un número entre 2 y 50", "5"};
inline constexpr SizeRange kServerRange{2, 50, "El número de servidores debe ser un número entre 2 y 50", "5"};

// The first size outside its range, tasks first; none when both are accepted. The sizes are the grid's counts minus the
// label row or column.
std::optional<SizeRefusal> CheckAssignmentSizes(int tasks, int servers);

// The problem as the grid holds it: one value per server (row) and task (column),
// as ParseNumber reads the cell, or -1 for a cell that is not a number (a forbidden
// pair). The values are stored as reals when the problem is solved.
struct AssignmentProblem {
  int servers = 0;
  int tasks = 0;
  Objective objective = Objective::Minimize;
  Matrix<Extended> values;    // (servers + 1) x (tasks + 1), indices from 1
  Matrix<std::string> texts;  // the same cells as typed
};

struct AssignmentReading {
  std::optional<SizeRefusal> refusal;  // a size outside 2..50: no cell was read
  AssignmentProblem problem;
};

// Checks the sizes, then reads the servers x tasks data cells (column j, row i for
// server i, task j).
AssignmentReading ReadAssignment(int tasks, int servers, Objective objective, const CellText& cell);

// The labels of the grid: row 0 (the corner, then the tasks) and column 0 (the
// corner, then the servers), as typed.
struct AssignmentLabels {
  std::vector<std::string> taskRow;       // columns 0..tasks of row 0
  std::vector<std::string> serverColumn;  // rows 0..servers of column 0
};

AssignmentLabels ReadAssignmentLabels(int tasks, int servers, const CellText& cell);

}  // namespace nodra::assignment

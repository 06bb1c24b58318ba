#pragma once
// What the assignment window shows of a result: the cells of the solution grid and
// the text of the value label.
//
//   AssignmentView view = PresentAssignment(result, labels);
//   for (const SolutionCell& c : view.cells) solucion.setCell(c.col, c.row, c.text);
//   valor.setCaption(view.valueText);
#include <string>
#include <vector>

#include "assignment/assignment_input.h"
#include "assignment/assignment_solver.h"
#include "workspace/real6.h"

namespace nodra::assignment {

struct SolutionCell {
  int col = 0;
  int row = 0;
  std::string text;
};

struct AssignmentView {
  // In the order written: row 0 a copy of the cost grid's row 0 (corner and task
  // labels), then column 0 a copy of its column 0 (server labels), then for every
  // column and within it every row of the square "1" (assigned) or "0". Cells of
  // dummy rows or columns lie beyond the solution grid's counts, as in the cost grid.
  std::vector<SolutionCell> cells;
  std::string valueText;
};

// An optimal result's view.
AssignmentView PresentAssignment(const AssignmentResult& result, const AssignmentLabels& labels);

// Eight characters at least: no decimals for a whole total, two otherwise.
std::string FormatAssignmentValue(Extended total);

}  // namespace nodra::assignment

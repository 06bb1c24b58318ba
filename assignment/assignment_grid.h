#pragma once
// The assignment grid as the problem keeps it: its defaults and how its two sizes
// count its rows and columns. The window and the document share them.
#include "workspace/numbers.h"
#include "workspace/size_rule.h"

namespace nodra::assignment {

// "Serv k" in row k of column 0, "Tarea k" in column k of row 0, "0" in every cost
// cell of 1..50 x 1..50; the corner is empty.
// `Grid`: a ui::StringGrid, or the NewProblem of a document.
template <class Grid>
void FillAssignmentGridDefaults(Grid& grid) {
  grid.setCell(0, 0, "");
  for (int k = 1; k <= 50; ++k) {
    grid.setCell(0, k, "Serv " + FormatInteger(k));
    grid.setCell(k, 0, "Tarea " + FormatInteger(k));
  }
  grid.fillBlock(1, 1, 50, 50, "0");
}

// Tasks are columns, servers rows, each after one label row or column; the pixel
// rules keep the grid within 348 x 160.
inline constexpr SizeRule kAssignmentTasks{true, false, 1, {true, 1, 5, 6}, {}};
inline constexpr SizeRule kAssignmentServers{false, true, 1, {}, {true, 2, 6, 7}};

}  // namespace nodra::assignment

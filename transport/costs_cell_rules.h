#pragma once
// The rule of the set-edit-text event of the grid `costos`: at every keystroke the
// edited cell keeps its text (a decimal comma becoming the point), is emptied, or (a
// corner cell) the four corner cells are restored; a notice says why when the cell
// does not keep what was typed.
//
//   const CostsCellEdit edit = CostsSetEditText(col, row, value);
//   for (const CellWrite& w : edit.writes) costos.setCell(w.col, w.row, w.text);
//   costos.setNotice(col, row, edit.notice);
#include <string>
#include <string_view>
#include <vector>

#include "transport/costs_grid.h"

namespace nodra::transport {

enum class CostsCell {
  Cost,    // col > 1, row > 1: a non-negative number or exactly "x"
  Demand,  // row 0, col > 1: a non-negative number
  Supply,  // col 0, row > 1: a non-negative number
  Corner,  // col < 2, row < 2: fixed texts
  Label,   // row 1 from column 2, column 1 from row 2, and anything else: free text
};

// The class of a cell; indices are compared as signed numbers.
CostsCell ClassifyCostsCell(int col, int row);

// The four corner cells as they must read: (0,0) and (1,1) empty, (1,0) "Demanda",
// (0,1) "Oferta".
std::vector<CellWrite> CornerCells();

// The text the edited cell holds after the rule, its editor's text being `value`.
// Numbers are stored as Real6 before the sign test, so a number beyond Real6's
// range throws RunTimeError ("Floating point overflow") like any other store.
std::string CostsCellText(int col, int row, std::string_view value);

struct CostsCellEdit {
  // None when the text stands, one when the edited cell changes (emptied, or its
  // comma made a point), the four corner cells for a corner cell.
  std::vector<CellWrite> writes;
  // Why the cell does not keep what was typed; empty when it does.
  std::string notice;
};

CostsCellEdit CostsSetEditText(int col, int row, std::string_view value);

}  // namespace nodra::transport

#pragma once
// What the distance grid `costos` does with a typed text, and what selecting
// "Simétrica" does to it. Both are computed as a list of cell writes; the window
// applies them in order (cells filled by code raise no further edit event, and
// when a write targets the cell being edited its editor shows the new text).
//
//   const CostEdit edit = CostCellEdit(ACol, ARow, Value, matriz.itemIndex() == 0);
//   for (const CellWrite& w : edit.writes) costos.setCell(w.col, w.row, w.text);
//   costos.setNotice(ACol, ARow, edit.notice);
//
// A cost cell keeps only a non-negative number (a decimal comma becomes the point),
// "x" or nothing; the diagonal keeps "0", "x" or nothing; labels are mirrored (row
// k's label is column k's label); the corner stays empty. With "Simétrica" the
// mirror cell across the diagonal gets the same text.
#include <string>
#include <string_view>
#include <vector>

#include "workspace/cell_texts.h"

namespace nodra::distance {

// Reads the text of the grid cell (column, row) in place; both count from 0.
using CellReader = CellTexts;

struct CellWrite {
  int col = 0;
  int row = 0;
  std::string text;
  bool operator==(const CellWrite&) const = default;
};

struct CostEdit {
  // The edited cell first, and only when the rules change its text; the mirror
  // cell follows.
  std::vector<CellWrite> writes;
  // Why the edited cell does not keep what was typed; empty when it does.
  std::string notice;
};

// Said when a diagonal cell refuses what was typed.
inline constexpr const char* kDiagonalNotice = "La diagonal solo admite 0 o x: un nodo está a distancia 0 de sí mismo.";

// The edit event of cell (col, row), whose text is now `value`.
// Throws RunTimeError ("Floating point overflow") for a number beyond the Real6
// range, as every store of a typed number does.
CostEdit CostCellEdit(int col, int row, std::string_view value, bool symmetric);

// Selecting "Simétrica": for every 1 <= i < j <= 50, cell (j, i) above the diagonal
// takes the text of cell (i, j) below it. Only writes that change a cell are listed.
std::vector<CellWrite> SymmetrizeGrid(const CellReader& cell);

}  // namespace nodra::distance

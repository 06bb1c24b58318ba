#pragma once
// What the maximum-flow window does with its input, as plain functions: the edit
// rule of the capacity grid, the node-count check of Calculate, and the reading
// of the capacities from the grid.
//
//   CapacityCellEdit edit = CapacityCellEditRule(col, row, typedText);
//   if (edit.cellText) grid.setCell(col, row, *edit.cellText);
//   if (edit.labelCopy) grid.setCell(edit.labelCopy->col, edit.labelCopy->row, edit.labelCopy->text);
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "workspace/matrix.h"
#include "workspace/real6.h"
#include "workspace/size_check.h"

namespace nodra::flow {

// Grid cell texts, addressed (column, row) from 0 as the grid does.
using CellTextSource = std::function<std::string(int col, int row)>;

struct CellTextChange {
  int col = 0;
  int row = 0;
  std::string text;
};

struct CapacityCellEdit {
  // The edited cell's new text (its editor shows it too); empty when it keeps
  // the text as typed.
  std::optional<std::string> cellText;
  // A label typed into row 0 or column 0 also becomes the other label of the same
  // node: the text goes to the mirrored cell (row, col).
  std::optional<CellTextChange> labelCopy;
};

// The rule run at every keystroke in cell (col, row) whose text is now `value`.
// A capacity cell keeps only a non-negative number (as ParseNumber reads it) or
// nothing; a diagonal cell "0" or nothing; the corner nothing. Applying the rule
// to a text it has just produced changes nothing.
// Throws RunTimeError "Floating point overflow" for a number beyond the Real6
// range; the cell then keeps its text.
CapacityCellEdit CapacityCellEditRule(int col, int row, std::string_view value);

// Calculate accepts 2..50 nodes.
inline constexpr SizeRange kFlowNodeRange{2, 50, kNodeCountMessage, "5"};

// The node count of the field's text, when it is an integer in 2..50. Otherwise
// Calculate shows the refusal of kFlowNodeRange and stops.
std::optional<int> ParseNodeCount(std::string_view text);

// The capacities of nodes 1..n: capacity(i, j) from the text of cell (j, i), 0
// where it is not a number. 1-based, (n + 1) x (n + 1), as SolveMaxFlow takes them.
// Throws RunTimeError "Floating point overflow" for a number beyond the Real6 range.
Matrix<Real6> ReadCapacities(int n, const CellTextSource& cellText);

}  // namespace nodra::flow

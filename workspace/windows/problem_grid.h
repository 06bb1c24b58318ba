#pragma once
// The data grid every problem window keeps its problem in: node labels and zeros,
// the size fields that resize it, and label editing.
//
//   SetUpDataGrid(grid, false);
//   FillNodeGridDefaults(grid);                       // A..Z, Ñ, A1..V23 and zeros
//   ApplySizeText(grid, "8", SizeRule{true, true});   // 9 x 9 cells
#include <string>

#include "ui/string_grid.h"
#include "workspace/new_problem.h"       // NodeLabel
#include "workspace/problem_snapshot.h"  // kProblemCells
#include "workspace/size_rule.h"
#include "workspace/text_report.h"

namespace nodra {

// The grid as a window creates it: 6 x 6 cells of 58 x 20 pixels, editing with the
// editor always shown; `rowMoving` lets rows be dragged and starts without scroll bars.
void SetUpDataGrid(ui::StringGrid& grid, bool rowMoving);

// The grid of a network of nodes: node k's label in row k of column 0 and in column
// k of row 0 (k = 1..50), "0" in every other cell of 1..50 x 1..50.
void FillNodeGridDefaults(ui::StringGrid& grid);

// A size field's change: integer parsing of the text, its low 16 bits as n, then
// the rule. A text that does not parse changes nothing (returns false).
bool ApplySizeText(ui::StringGrid& grid, const std::string& text, const SizeRule& rule);

// Label editing on: the label rows and columns become ordinary cells; off: the
// first `fixedCount` rows and columns are headings again (the grid may refuse).
void ApplyLabelEditing(ui::StringGrid& grid, bool editing, int fixedCount);

// What a click on a heading says while label editing is off: how to write there.
std::string HeadingNotice(const std::string& editLabelsCaption);

// A grid as an export reads it: its counts now and its cells (the grid must outlive it).
GridTexts GridTextsOf(const ui::StringGrid& grid);

}  // namespace nodra

/*
 * Gives a window's data grid its starting shape and then follows the user: ApplySizeText() resizes
 * it from the text of a size field, and ApplyLabelEditing() opens or closes the headings for
 * typing.
 */
#include "workspace/problem_grid.h"

#include "workspace/numbers.h"

namespace nodra {

namespace {
// The 27 letters of the Spanish alphabet, Ñ after N.
const char* const kLetters[27] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                  "Ñ", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

// The cap is a number of cells, not pixels: with unit 58, upTo 8, plus 1 and cap 9, n = 5 gives
// 348 and n = 20 gives 522.
int PixelSize(int unit, int n, const PixelRule& rule) { return unit * (n <= rule.upTo ? n + rule.plus : rule.cap); }
}  // namespace

std::string NodeLabel(int k) {
  // 15 gives "Ñ", 28 "A1" and 54 "Z27"; 55 and up, and numbers below 1, stay plain numbers.
  if (k >= 1 && k <= 27) return kLetters[k - 1];
  if (k >= 28 && k <= 54) return std::string(kLetters[k - 28]) + FormatInteger(k - 27);
  return FormatInteger(k);
}

void SetUpDataGrid(ui::StringGrid& grid, bool rowMoving) {
  grid.setColCount(6);
  grid.setRowCount(6);
  grid.setDefaultColWidth(58);
  grid.setDefaultRowHeight(20);
  grid.options = ui::goFixedVertLine | ui::goFixedHorzLine | ui::goVertLine | ui::goHorzLine | ui::goRangeSelect |
                 ui::goRowSizing | ui::goColSizing | ui::goEditing | ui::goAlwaysShowEditor | ui::goThumbTracking;
  if (rowMoving) {
    grid.options |= ui::goRowMoving;
    grid.setScrollBars(ui::ScrollBars::None);
  }
}

void FillNodeGridDefaults(ui::StringGrid& grid) {
  for (int k = 1; k <= 50; ++k) {
    grid.setCell(0, k, NodeLabel(k));
    grid.setCell(k, 0, NodeLabel(k));
  }
  grid.fillBlock(1, 1, 50, 50, "0");
}

bool ApplySizeText(ui::StringGrid& grid, const std::string& text, const SizeRule& rule) {
  IntegerParse parsed = ParseInteger(text);
  if (!parsed.ok) return false;
  // "5" with offset 1 makes six columns, but the pixel size is worked out from the 5, so room for
  // headings has to come from the rule's plus.
  const int n = LowWord(parsed.value);
  if (rule.columns) {
    grid.setColCount(n + rule.offset);
    if (rule.width.applies) grid.setWidth(PixelSize(grid.colWidth(1), n, rule.width));
  }
  if (rule.rows) {
    grid.setRowCount(n + rule.offset);
    if (rule.height.applies) grid.setHeight(PixelSize(grid.rowHeight(1), n, rule.height));
  }
  grid.repaint();
  return true;
}

void ApplyLabelEditing(ui::StringGrid& grid, bool editing, int fixedCount) {
  // Fixed cells cannot be edited, so with none fixed the labels can be typed over.
  grid.setFixedCols(editing ? 0 : fixedCount);
  grid.setFixedRows(editing ? 0 : fixedCount);
}

std::string HeadingNotice(const std::string& editLabelsCaption) {
  std::string caption;
  for (char c : editLabelsCaption)
    if (c != '&') caption += c;
  return "Para escribir aquí, marque «" + caption + "».";
}

GridTexts GridTextsOf(const ui::StringGrid& grid) {
  // The reader holds a reference to the grid, which must outlive it.
  return {grid.colCount(), grid.rowCount(), [&grid](int col, int row) { return grid.cell(col, row); }};
}

}  // namespace nodra

/*
 * Prepares, fills and resizes the string grid a problem is typed in, and hands its texts to
 * exports. The functions keep no state of their own: each works on the grid it is given,
 * addressing cells by column first and then row. Sizes typed by the user reach the grid through
 * ApplySizeText, which changes counts and pixel size together.
 */
#include "workspace/windows/problem_grid.h"

#include "workspace/numbers.h"

namespace nodra {

namespace {
// With unit 58, upTo 5, plus 1 and cap 6, n = 4 gives 58 * 5 = 290 pixels and n = 9 stays at 58 *
// 6 = 348.
int PixelSize(int unit, int n, const PixelRule& rule) { return unit * (n <= rule.upTo ? n + rule.plus : rule.cap); }
}  // namespace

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
  // Labels are written up to 50 although a new grid shows 6 x 6 cells, so a later enlargement
  // finds them in place.
  for (int k = 1; k <= 50; ++k) {
    grid.setCell(0, k, NodeLabel(k));
    grid.setCell(k, 0, NodeLabel(k));
  }
  grid.fillBlock(1, 1, 50, 50, "0");
}

bool ApplySizeText(ui::StringGrid& grid, const std::string& text, const SizeRule& rule) {
  IntegerParse parsed = ParseInteger(text);
  if (!parsed.ok) return false;
  // Only the low word counts: a parsed 65544 becomes 8.
  const int n = LowWord(parsed.value);
  if (rule.columns) {
    grid.setColCount(n + rule.offset);
    // Column 1's present width is the unit, so a width the user dragged is respected.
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
  grid.setFixedCols(editing ? 0 : fixedCount);
  grid.setFixedRows(editing ? 0 : fixedCount);
}

std::string HeadingNotice(const std::string& editLabelsCaption) {
  std::string caption;
  // The ampersand marks the caption's access key and would look odd in a sentence, so it is
  // dropped.
  for (char c : editLabelsCaption)
    if (c != '&') caption += c;
  return "Para escribir aquí, marque «" + caption + "».";
}

GridTexts GridTextsOf(const ui::StringGrid& grid) {
  // The counts are taken now, but the cells are read when asked for, so later edits show and later
  // resizes do not.
  return {grid.colCount(), grid.rowCount(), [&grid](int col, int row) { return grid.cell(col, row); }};
}

}  // namespace nodra

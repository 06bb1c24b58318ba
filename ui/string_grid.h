#pragma once
// A grid of texts addressed (column, row) from 0. The first FixedCols columns and
// FixedRows rows are headings. The grid keeps the text of every cell it was ever
// given, also outside its current counts, and its storage does not grow with the
// counts. Typing raises OnSetEditText after every keystroke with the cell already
// holding the new text; cells filled by code raise nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/control.h"

namespace ui {

enum GridOption : unsigned {
  goFixedVertLine = 1u << 0,
  goFixedHorzLine = 1u << 1,
  goVertLine = 1u << 2,
  goHorzLine = 1u << 3,
  goRangeSelect = 1u << 4,
  goRowSizing = 1u << 5,
  goColSizing = 1u << 6,
  goRowMoving = 1u << 7,
  goEditing = 1u << 8,
  goAlwaysShowEditor = 1u << 9,
  goThumbTracking = 1u << 10,
};

enum class ScrollBars { None, Horizontal, Vertical, Both };

class StringGrid : public Control {
 public:
  StringGrid(Container* parent, std::string name);

  // A cell's text; the empty text for a cell never written.
  const std::string& cell(int col, int row) const;
  // Fills a cell by code (at most 255 characters kept); raises nothing.
  void setCell(int col, int row, std::string text);
  // The user's edit of a cell: stores the text and raises OnSetEditText.
  void editCell(int col, int row, std::string text);
  // Fills every cell from (left, top) to (right, bottom), both included, with one
  // text, as setCell on each of them would (raising cellChanged for each cell that
  // now shows another text). The text is kept once for the whole block, not once
  // per cell: a window's default contents cost no memory per cell.
  void fillBlock(int left, int top, int right, int bottom, const std::string& text);

  int colCount() const { return colCount_; }
  int rowCount() const { return rowCount_; }
  // A count below 1 becomes 1; a count at or below the fixed count lowers it.
  void setColCount(int count);
  void setRowCount(int count);

  int fixedCols() const { return fixedCols_; }
  int fixedRows() const { return fixedRows_; }
  // Throws ComponentError when the value is not below the column (row) count.
  void setFixedCols(int count);
  void setFixedRows(int count);

  int defaultColWidth() const { return defaultColWidth_; }
  int defaultRowHeight() const { return defaultRowHeight_; }
  void setDefaultColWidth(int width);
  void setDefaultRowHeight(int height);
  int colWidth(int col) const;
  int rowHeight(int row) const;
  void setColWidth(int col, int width);
  void setRowHeight(int row, int height);

  unsigned options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
  bool hasOption(GridOption o) const { return (options & o) != 0; }
  ScrollBars scrollBars() const { return scrollBars_; }
  void setScrollBars(ScrollBars bars);

  // The current cell, where the editor is shown.
  int col() const { return col_; }
  int row() const { return row_; }
  void setCurrent(int col, int row);

  void repaint() { notifyChanged(); }

  // A double click on the grid itself (not in the cell editor).
  void dblClick();

  // Enter in the cell editor: the current cell moves to the next data cell to the
  // right, from a row's last cell to the first data cell of the next row; with
  // `backwards` (Shift+Enter) the same way back. It stays at the grid's ends.
  void moveToNextCell(bool backwards);

  // The texts of the cells from (left, top) to (right, bottom), both included, as
  // a spreadsheet copies them: a TAB between the cells of a row, a line end after
  // every row.
  std::string blockText(int left, int top, int right, int bottom) const;

  // The user's paste of a block of several cells (TABs and line ends) with the
  // editor at (col, row): raises OnPasteBlock; without a handler every cell of the
  // block that lies inside the counts is pasted as PasteIntoCell does.
  void pasteBlock(int col, int row, const std::string& text);

  // The user's move of a row (only with goRowMoving): the texts and the height of
  // row `from` go to row `to` and the rows between shift by one towards `from`,
  // in every column the grid keeps, also beyond the column count. The current
  // cell stays on its row's texts. Raises OnRowMoved; nothing happens when the
  // rows are equal or one of them lies outside 0..rowCount()-1.
  void moveRow(int from, int to);

  // A sentence for the user about the cell just typed into or clicked: why the
  // window's rule changed what was typed, or how a heading cell is written. Every
  // edit clears it before OnSetEditText runs, whose handler may set it again; the
  // backend shows it beside cell (noticeCol, noticeRow) and takes it away when it
  // becomes empty.
  const std::string& notice() const { return notice_; }
  int noticeCol() const { return noticeCol_; }
  int noticeRow() const { return noticeRow_; }
  // Raises noticeChanged when the text is not empty (shown again) or changed.
  void setNotice(int col, int row, std::string text);
  // What a click on a heading cell says while the grid is editable.
  std::string headingNotice;
  // The user's click on heading cell (col, row): the editor stays where it is and
  // takes no keystroke until a data cell is chosen again; the notice becomes
  // headingNotice.
  void clickHeading(int col, int row);

  std::function<void(int col, int row, const std::string& value)> onSetEditText;
  std::function<void()> onDblClick;
  std::function<void(int from, int to)> onRowMoved;
  std::function<void(int col, int row, const std::string& text)> onPasteBlock;

  // Finer notifications for a backend: one cell's text, or the counts and fixed
  // counts and sizes.
  Signal<int, int> cellChanged;
  Signal<> layoutChanged;
  Signal<> noticeChanged;

  static constexpr std::size_t kCellLimit = 255;

 private:
  static std::uint64_t key(int col, int row) { return (std::uint64_t(std::uint32_t(col)) << 32) | std::uint32_t(row); }
  // The filled block: its cells without a text of their own show its text.
  struct Fill {
    int left = 0, top = 0, right = -1, bottom = -1;
    std::string text;
    bool holds(int col, int row) const { return col >= left && col <= right && row >= top && row <= bottom; }
  };
  // What a cell without a text of its own shows.
  const std::string& unwritten(int col, int row) const;

  std::unordered_map<std::uint64_t, std::string> cells_;  // the texts of their own
  Fill fill_;
  std::unordered_map<int, int> colWidths_;
  std::unordered_map<int, int> rowHeights_;
  int colCount_ = 5;
  int rowCount_ = 5;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 24;
  ScrollBars scrollBars_ = ScrollBars::Both;
  int col_ = 1;
  int row_ = 1;
  std::string notice_;
  int noticeCol_ = 0;
  int noticeRow_ = 0;
};

// Simulates typing into the grid's editor at (col, row), keystroke by keystroke:
// the first keystroke replaces the selected text of the cell, each further one
// appends to whatever text the cell holds after the previous keystroke's rule.
void TypeIntoCell(StringGrid& grid, int col, int row, const std::string& keys);
// A paste: the whole text arrives in one edit.
void PasteIntoCell(StringGrid& grid, int col, int row, const std::string& text);

// A block as a spreadsheet copies it, split into rows of cells: TAB between cells,
// a line end (LF or CR LF) between rows; a line end after the last row adds none.
std::vector<std::vector<std::string>> SplitBlock(const std::string& text);
// True when a pasted text holds more than one cell.
bool IsBlock(const std::string& text);

}  // namespace ui

/*
 * Keeps a grid's texts sparsely: a cell shows its stored text, else the text of the one filled
 * block if it lies there, else nothing. setCell changes the text and emits cellChanged; editCell
 * builds on it for user input, clearing the notice and raising onSetEditText, and typing and
 * pasting go through it. Counts, sizes and fixed cells emit layoutChanged. Moving a row rekeys
 * stored cells, heights and the current row, and signals after the data is in place.
 */
#include "ui/string_grid.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/dispatcher.h"
#include "ui/errors.h"

namespace ui {

namespace {

// Lets cell() return a reference even where nothing is stored.
const std::string kEmpty;

// The first `limit` characters of a UTF-8 text.
std::string CutUtf8(std::string text, std::size_t limit) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character, so the count rises at first bytes and the
    // cut falls between characters: "añb" with limit 2 is cut at byte 3, leaving "añ".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == limit) {
        text.resize(i);
        break;
      }
      ++chars;
    }
  }
  return text;
}

// Byte length of the last UTF-8 character of a non-empty text.
std::size_t LastCharStart(const std::string& s) {
  // Gives the index where the last character starts: for "añ", three bytes, it steps from 2 back
  // to 1. An empty text would wrap the index around.
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  return i;
}

}  // namespace

StringGrid::StringGrid(Container* parent, std::string name) : Control(parent, std::move(name)) {}

const std::string& StringGrid::unwritten(int col, int row) const { return fill_.holds(col, row) ? fill_.text : kEmpty; }

const std::string& StringGrid::cell(int col, int row) const {
  auto it = cells_.find(key(col, row));
  return it == cells_.end() ? unwritten(col, row) : it->second;
}

void StringGrid::setCell(int col, int row, std::string text) {
  text = CutUtf8(std::move(text), kCellLimit);
  auto it = cells_.find(key(col, row));
  if (it == cells_.end()) {
    // Nothing is stored for a text the cell shows already. An empty text inside the filled block
    // differs from the block's, so it is stored and hides it.
    if (text == unwritten(col, row)) return;
    cells_.emplace(key(col, row), std::move(text));
  } else {
    if (it->second == text) return;
    it->second = std::move(text);
  }
  cellChanged.emit(col, row);
}

void StringGrid::editCell(int col, int row, std::string text) {
  setCell(col, row, std::move(text));
  setNotice(col, row, "");
  if (onSetEditText) {
    // A copy, since the handler may write to this cell while it runs. It is read back from the
    // grid, so the handler gets the text as cut to kCellLimit.
    const std::string value = cell(col, row);
    RaiseEvent([&] { onSetEditText(col, row, value); });
  }
}

void StringGrid::setNotice(int col, int row, std::string text) {
  // Clearing when no notice is up stays silent, so ordinary typing does not emit noticeChanged at
  // each key.
  if (text.empty() && notice_.empty()) return;
  notice_ = std::move(text);
  noticeCol_ = col;
  noticeRow_ = row;
  noticeChanged.emit();
}

void StringGrid::clickHeading(int col, int row) { setNotice(col, row, headingNotice); }

void StringGrid::fillBlock(int left, int top, int right, int bottom, const std::string& text) {
  Fill fill{left, top, right, bottom, CutUtf8(text, kCellLimit)};
  // Compared before anything is changed, while cell() still gives the old texts. The signals go
  // out at the end, when listeners can read the new ones.
  std::vector<std::pair<int, int>> changed;
  for (int col = left; col <= right; ++col)
    for (int row = top; row <= bottom; ++row)
      if (cell(col, row) != fill.text) changed.emplace_back(col, row);
  // The cells of the former block outside the new one keep its text as their own.
  for (int col = fill_.left; col <= fill_.right; ++col)
    for (int row = fill_.top; row <= fill_.bottom; ++row)
      if (!fill.holds(col, row)) cells_.emplace(key(col, row), fill_.text);
  // A stored text wins over the block, so those inside the new block must go. The key has the
  // column in its upper 32 bits and the row in its lower 32.
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (fill.holds(int(std::uint32_t(it->first >> 32)), int(std::uint32_t(it->first))))
      it = cells_.erase(it);
    else
      ++it;
  }
  fill_ = std::move(fill);
  for (auto [col, row] : changed) cellChanged.emit(col, row);
}

// Keeps at least one column that is not fixed: going from 5 columns with 2 fixed to 2 columns
// leaves 1 fixed, and a current column of 4 becomes 1. Stored texts beyond the new count stay in
// the map and show again if the grid grows.
void StringGrid::setColCount(int count) {
  if (count < 1) count = 1;
  colCount_ = count;
  if (fixedCols_ >= count) fixedCols_ = count - 1;
  if (col_ >= count) col_ = count - 1;
  layoutChanged.emit();
  notifyChanged();
}

void StringGrid::setRowCount(int count) {
  if (count < 1) count = 1;
  rowCount_ = count;
  if (fixedRows_ >= count) fixedRows_ = count - 1;
  if (row_ >= count) row_ = count - 1;
  layoutChanged.emit();
  notifyChanged();
}

void StringGrid::setFixedCols(int count) {
  // Thrown before any change, so raise the column count first when both grow. A negative count is
  // taken as 0.
  if (count >= colCount_) throw ComponentError("Fixed column count must be less then column count");
  fixedCols_ = count < 0 ? 0 : count;
  layoutChanged.emit();
  notifyChanged();
}

void StringGrid::setFixedRows(int count) {
  if (count >= rowCount_) throw ComponentError("Fixed row count must be less then row count");
  fixedRows_ = count < 0 ? 0 : count;
  layoutChanged.emit();
  notifyChanged();
}

void StringGrid::setDefaultColWidth(int width) {
  // A new default also drops the widths set for single columns.
  defaultColWidth_ = width;
  colWidths_.clear();
  layoutChanged.emit();
}

void StringGrid::setDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  rowHeights_.clear();
  layoutChanged.emit();
}

int StringGrid::colWidth(int col) const {
  auto it = colWidths_.find(col);
  return it == colWidths_.end() ? defaultColWidth_ : it->second;
}

int StringGrid::rowHeight(int row) const {
  auto it = rowHeights_.find(row);
  return it == rowHeights_.end() ? defaultRowHeight_ : it->second;
}

void StringGrid::setColWidth(int col, int width) {
  if (width == defaultColWidth_)
    colWidths_.erase(col);
  else
    colWidths_[col] = width;
  layoutChanged.emit();
}

void StringGrid::setRowHeight(int row, int height) {
  if (height == defaultRowHeight_)
    rowHeights_.erase(row);
  else
    rowHeights_[row] = height;
  layoutChanged.emit();
}

void StringGrid::setScrollBars(ScrollBars bars) {
  scrollBars_ = bars;
  notifyChanged();
}

// Takes the position as given, without a range check, and notifies even if it is unchanged.
void StringGrid::setCurrent(int col, int row) {
  col_ = col;
  row_ = row;
  notifyChanged();
}

void StringGrid::dblClick() {
  if (onDblClick) RaiseEvent(onDblClick);
}

// Walks row by row through the cells that are not fixed. With 4 columns, 1 of them fixed, column 3
// leads to column 1 of the next row, and backwards column 1 leads to column 3 of the row above. At
// either end the current cell stays and nothing is notified.
void StringGrid::moveToNextCell(bool backwards) {
  int col = col_, row = row_;
  if (!backwards) {
    if (col + 1 < colCount_)
      ++col;
    else if (row + 1 < rowCount_)
      col = fixedCols_, ++row;
  } else {
    if (col > fixedCols_)
      --col;
    else if (row > fixedRows_)
      col = colCount_ - 1, --row;
  }
  if (col != col_ || row != row_) setCurrent(col, row);
}

std::string StringGrid::blockText(int left, int top, int right, int bottom) const {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      if (col > left) text += '\t';
      text += cell(col, row);
    }
    // The last row gets its newline too; SplitBlock makes no extra row of it.
    text += '\n';
  }
  return text;
}

void StringGrid::pasteBlock(int col, int row, const std::string& text) {
  // A handler replaces the default paste entirely. Without one, cells that would fall past the
  // last row or column are dropped.
  if (onPasteBlock) {
    RaiseEvent([&] { onPasteBlock(col, row, text); });
    return;
  }
  RaiseEvent([&] {
    const auto block = SplitBlock(text);
    for (std::size_t r = 0; r < block.size() && row + int(r) < rowCount_; ++r)
      for (std::size_t c = 0; c < block[r].size() && col + int(c) < colCount_; ++c)
        PasteIntoCell(*this, col + int(c), row + int(r), block[r][c]);
  });
}

namespace {

// Where a row of [lo, hi] lands when row `from` moves to row `to`.
int MovedRow(int row, int from, int to) {
  // Moving 2 to 5 sends row 2 to 5 and rows 3 to 5 up to 2 to 4; moving 5 to 2 sends rows 2 to 4
  // down to 3 to 5. No two rows land on the same one.
  if (row == from) return to;
  if (from < to) return row > from && row <= to ? row - 1 : row;
  return row >= to && row < from ? row + 1 : row;
}

}  // namespace

void StringGrid::moveRow(int from, int to) {
  if (!hasOption(goRowMoving) || from == to) return;
  if (from < 0 || to < 0 || from >= rowCount_ || to >= rowCount_) return;
  const int lo = std::min(from, to), hi = std::max(from, to);
  auto inRange = [&](int row) { return row >= lo && row <= hi; };

  // Only the stored cells move: the work follows the texts, not the counts. In the
  // filled block's columns every cell of the range moves as a text of its own,
  // so that a cell landing in the block or leaving it keeps what it showed.
  for (int col = fill_.left; col <= fill_.right; ++col)
    for (int row = lo; row <= hi; ++row) cells_.emplace(key(col, row), unwritten(col, row));
  // The range is emptied before anything is put back, otherwise a moved text would meet one still
  // waiting to move.
  std::unordered_map<std::uint64_t, std::string> before;
  for (auto it = cells_.begin(); it != cells_.end();) {
    if (inRange(int(std::uint32_t(it->first)))) {
      before.emplace(it->first, std::move(it->second));
      it = cells_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& [k, text] : before) {
    const int col = int(std::uint32_t(k >> 32)), row = MovedRow(int(std::uint32_t(k)), from, to);
    // Copied, not moved: the comparison below still needs the old texts. A text the new place
    // shows anyway is not stored.
    if (text != unwritten(col, row)) cells_.emplace(key(col, row), text);
  }
  // A cell of the range shows another text where it lost or gained one.
  std::vector<std::uint64_t> candidates;
  candidates.reserve(2 * before.size());
  for (const auto& entry : before) candidates.push_back(entry.first);
  for (const auto& entry : before)
    candidates.push_back(
        key(int(std::uint32_t(entry.first >> 32)), MovedRow(int(std::uint32_t(entry.first)), from, to)));
  // A cell that both lost and gained a text is listed twice; sorting brings the pair together so
  // that it is signalled once.
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  std::vector<std::pair<int, int>> changed;
  for (std::uint64_t k : candidates) {
    auto was = before.find(k);
    const int col = int(std::uint32_t(k >> 32)), row = int(std::uint32_t(k));
    if ((was == before.end() ? unwritten(col, row) : was->second) != cell(col, row)) changed.emplace_back(col, row);
  }

  std::unordered_map<int, int> heights;
  bool heightsMoved = false;
  for (auto it = rowHeights_.begin(); it != rowHeights_.end();) {
    if (inRange(it->first)) {
      heights.emplace(MovedRow(it->first, from, to), it->second);
      it = rowHeights_.erase(it);
      heightsMoved = true;
    } else {
      ++it;
    }
  }
  // No height is lost to a clash, because the range's own entries were taken out above and the
  // moved ones stay within the range.
  rowHeights_.merge(heights);

  if (inRange(row_)) row_ = MovedRow(row_, from, to);

  for (auto [col, row] : changed) cellChanged.emit(col, row);
  if (heightsMoved) layoutChanged.emit();
  notifyChanged();
  if (onRowMoved) RaiseEvent([&] { onRowMoved(from, to); });
}

// Acts like typing over a selected cell: the first key replaces the text, later ones add to what
// the cell then holds, including changes made by a handler. Keys "ab\b" on "x" give "a", "ab",
// "a", an edit each; a backspace as first key empties the cell.
void TypeIntoCell(StringGrid& grid, int col, int row, const std::string& keys) {
  grid.setCurrent(col, row);
  std::string text;
  bool first = true;
  for (std::size_t i = 0; i < keys.size();) {
    std::size_t len = 1;
    // The first byte tells how many bytes the character has, so an accented letter is one key and
    // one edit.
    auto lead = static_cast<unsigned char>(keys[i]);
    if (lead >= 0xF0)
      len = 4;
    else if (lead >= 0xE0)
      len = 3;
    else if (lead >= 0xC0)
      len = 2;
    std::string key = keys.substr(i, len);
    i += len;
    if (key == "\b") {  // backspace
      text = first ? std::string() : grid.cell(col, row);
      if (!text.empty()) text.erase(LastCharStart(text));
    } else {
      text = (first ? std::string() : grid.cell(col, row)) + key;
    }
    first = false;
    grid.editCell(col, row, text);
  }
}

// The whole text goes in as one edit, so onSetEditText is raised once, not once per character.
void PasteIntoCell(StringGrid& grid, int col, int row, const std::string& text) {
  grid.setCurrent(col, row);
  grid.editCell(col, row, text);
}

std::vector<std::vector<std::string>> SplitBlock(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::size_t start = 0;
  // A final newline ends the last row without opening another: "a\tb\r\nc\n" gives {a, b} and {c}.
  // An empty text gives no rows, but an empty line gives a row with one empty cell.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      cells.push_back(line.substr(from, tab - from));
    // What follows the last tab counts even when empty, so "a\t" makes two cells.
    cells.push_back(line.substr(from));
    rows.push_back(std::move(cells));
    start = end + 1;
  }
  return rows;
}

// "a\n" is one cell and so no block, while "a\tb" and "a\nb" are.
bool IsBlock(const std::string& text) {
  const auto rows = SplitBlock(text);
  return rows.size() > 1 || (rows.size() == 1 && rows[0].size() > 1);
}

}  // namespace ui

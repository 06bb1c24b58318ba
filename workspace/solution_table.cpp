/*
 * The cells fill a fixed square of kRecordCells a side; the counts, at least 1 each, only size the
 * view that texts() returns, and writes outside the square are dropped.
 */
#include "workspace/solution_table.h"

#include <algorithm>

namespace nodra {

void SolutionTable::setCounts(int cols, int rows) {
  cols_ = std::max(cols, 1);
  rows_ = std::max(rows, 1);
}

void SolutionTable::setCell(int col, int row, std::string text) {
  if (col < 0 || row < 0 || col >= kRecordCells || row >= kRecordCells) return;
  cells_[std::size_t(col)][std::size_t(row)] = std::move(text);
}

void SolutionTable::clear() {
  for (auto& column : cells_) column.fill({});
  value.clear();
}

GridTexts SolutionTable::texts() const {
  // The lambda reads this table, not a copy, so the table must outlive it.
  return {cols_, rows_, [this](int col, int row) -> std::string {
            if (col < 0 || row < 0 || col >= kRecordCells || row >= kRecordCells) return {};
            return cells_[std::size_t(col)][std::size_t(row)];
          }};
}

}  // namespace nodra

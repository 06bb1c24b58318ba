// ProblemWindow: the paste of a block of cells.
#include <algorithm>

#include "workspace/block_paste.h"
#include "workspace/numbers.h"
#include "workspace/windows/problem_window.h"
#include "workspace/windows/show_message.h"

namespace nodra {

// Pastes a block with its top left cell at (col, row): first raises the size fields just enough
// for it, then writes the cells that fit, all as one undo step, and finally reports what was left
// out.
void ProblemWindow::pasteBlock(int col, int row, const std::string& text) {
  const auto block = ui::SplitBlock(text);
  int width = 0;
  for (const auto& cells : block) width = std::max(width, int(cells.size()));
  const int height = int(block.size());
  undoableStep("pegado", [&] {
    for (const GrowableSize& size : growableSizes_) {
      const int count = size.rule.columns ? grid_.colCount() : grid_.rowCount();
      const long long now = count - size.rule.offset;
      long long needed = now;
      // With offset 1 and 4 grid columns, now is 3; pasting 4 wide at column 2 needs 2 + 4 - 1 =
      // 5.
      if (size.rule.columns) needed = std::max(needed, (long long)col + width - size.rule.offset);
      if (size.rule.rows) needed = std::max(needed, (long long)row + height - size.rule.offset);
      needed = std::min(needed, size.max);
      // Sizes only grow, even when the maximum is below the current one.
      if (needed > now) size.field->setText(std::to_string(needed));
    }
    for (int r = 0; r < height && row + r < grid_.rowCount(); ++r)
      for (int c = 0; c < int(block[r].size()) && col + c < grid_.colCount(); ++c)
        ui::PasteIntoCell(grid_, col + c, row + r, PastedCellText(block[r][c], DecimalSymbol()));
    grid_.setCurrent(col, row);
  });
  // Measured on the grid as resized: 4 wide at column 2 in 5 columns leaves 1 out.
  const std::string leftOut =
      LeftOutMessage(std::max(0, col + width - grid_.colCount()), std::max(0, row + height - grid_.rowCount()));
  if (!leftOut.empty()) ShowMessage(leftOut, kPasteCaption);
}

}  // namespace nodra

// Blocks of cells in the grid: the clipboard format split and written, Enter's order
// through the data cells, and a block pasted without a window's handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_desktop.h"
#include "ui/toolkit.h"

namespace ui {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(GridBlocks, SplitBlockReadsWhatASpreadsheetCopies) {
  struct Case {
    const char* text;
    Rows rows;
  } cases[] = {
      {"1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},  // a line end after the last row adds none
      {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
      {"1\t\t3", {{"1", "", "3"}}},  // empty cells keep their place
      {"a\n\nb", {{"a"}, {""}, {"b"}}},
      {"5\n", {{"5"}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitBlock(c.text), c.rows) << c.text;
  EXPECT_TRUE(IsBlock("1\t2"));
  EXPECT_TRUE(IsBlock("1\n2"));
  EXPECT_FALSE(IsBlock("5\n"));
  EXPECT_FALSE(IsBlock("2,5"));
}

struct GridForm : Form {
  GridForm() : Form("GridForm") {
    grid.setColCount(4);
    grid.setRowCount(3);
  }
  StringGrid grid{this, "grid"};
};

class GridBlocksTest : public ::testing::Test {
 protected:
  GridBlocksTest() : app(desktop) {}
  FakeDesktopServices desktop;
  Application app;
  GridForm& form = app.createForm<GridForm>();
  StringGrid& grid = form.grid;
};

TEST_F(GridBlocksTest, BlockTextIsTabSeparatedRowsThatSplitBackIntoTheSameCells) {
  grid.setCell(1, 1, "a");
  grid.setCell(3, 1, "c d");
  grid.setCell(2, 2, "2.5");
  const std::string text = grid.blockText(1, 1, 3, 2);
  EXPECT_EQ(text, "a\t\tc d\n\t2.5\t\n");
  EXPECT_EQ(SplitBlock(text), (Rows{{"a", "", "c d"}, {"", "2.5", ""}}));
}

TEST_F(GridBlocksTest, EnterWalksTheDataCellsRowByRowAndShiftEnterGoesBack) {
  // Data cells of a 4 x 3 grid with one label row and column: (1..3, 1..2).
  const std::vector<std::pair<int, int>> order = {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}};
  grid.setCurrent(1, 1);
  for (std::size_t i = 1; i < order.size(); ++i) {
    grid.moveToNextCell(false);
    EXPECT_EQ(std::make_pair(grid.col(), grid.row()), order[i]) << "step " << i;
  }
  grid.moveToNextCell(false);  // the last data cell stays
  EXPECT_EQ(std::make_pair(grid.col(), grid.row()), order.back());
  for (std::size_t i = order.size() - 1; i-- > 0;) {
    grid.moveToNextCell(true);
    EXPECT_EQ(std::make_pair(grid.col(), grid.row()), order[i]) << "back to step " << i;
  }
  grid.moveToNextCell(true);  // the first data cell stays
  EXPECT_EQ(std::make_pair(grid.col(), grid.row()), std::make_pair(1, 1));
}

TEST_F(GridBlocksTest, APastedBlockWithoutHandlerFillsTheCellsInsideTheCountsThroughTheEditEvent) {
  std::vector<std::string> edits;
  grid.onSetEditText = [&](int col, int row, const std::string& value) {
    edits.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + value);
  };
  grid.pasteBlock(2, 1, "a\tb\tc\nd\te\tf\ng\th\ti\n");
  EXPECT_EQ(edits, (std::vector<std::string>{"2,1=a", "3,1=b", "2,2=d", "3,2=e"}));
  EXPECT_EQ(grid.cell(3, 2), "e");
  EXPECT_EQ(grid.cell(4, 1), "");  // outside the counts nothing is kept

  std::vector<std::string> blocks;
  grid.onPasteBlock = [&](int col, int row, const std::string& text) {
    blocks.push_back(std::to_string(col) + "," + std::to_string(row) + ":" + text);
  };
  grid.pasteBlock(1, 2, "x\ty");
  EXPECT_EQ(blocks, (std::vector<std::string>{"1,2:x\ty"}));
  EXPECT_EQ(grid.cell(1, 2), "");  // the handler decides what is written
}

}  // namespace
}  // namespace ui

// A filled block reads, is written, notifies and moves exactly as the same texts
// written cell by cell would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_desktop.h"
#include "ui/toolkit.h"

namespace ui {
namespace {

struct GridForm : Form {
  GridForm() : Form("GridForm") {}
  StringGrid grid{this, "grid"};
};

// Two grids given the same texts: one through fillBlock, one cell by cell.
class FillTest : public ::testing::Test {
 protected:
  FillTest() : app(desktop) {
    for (StringGrid* g : {&filled, &written}) {
      g->setColCount(5);
      g->setRowCount(6);
      g->options |= goRowMoving;
      g->cellChanged.connect(
          [this, g](int col, int row) { (g == &filled ? filledChanges : writtenChanges).emplace_back(col, row); });
    }
  }

  template <class Step>
  void both(Step step) {
    step(filled);
    step(written);
  }

  void fill(int left, int top, int right, int bottom, const std::string& text) {
    filled.fillBlock(left, top, right, bottom, text);
    for (int col = left; col <= right; ++col)
      for (int row = top; row <= bottom; ++row) written.setCell(col, row, text);
  }

  // Every cell of both grids (beyond the counts too) and the cells each reported.
  void expectSame(const std::string& when) {
    for (int col = 0; col < 8; ++col)
      for (int row = 0; row < 8; ++row)
        EXPECT_EQ(filled.cell(col, row), written.cell(col, row)) << when << ": cell " << col << "," << row;
    std::sort(filledChanges.begin(), filledChanges.end());
    std::sort(writtenChanges.begin(), writtenChanges.end());
    EXPECT_EQ(filledChanges, writtenChanges) << when;
    filledChanges.clear();
    writtenChanges.clear();
  }

  FakeDesktopServices desktop;
  Application app;
  StringGrid& filled = app.createForm<GridForm>().grid;
  StringGrid& written = app.createForm<GridForm>().grid;
  std::vector<std::pair<int, int>> filledChanges, writtenChanges;
};

TEST_F(FillTest, ReadsWritesAndNotifiesAsTheCellsWrittenOneByOne) {
  both([](StringGrid& g) {
    for (int k = 0; k < 5; ++k) g.setCell(0, k, "fila " + std::to_string(k));
    g.setCell(2, 2, "x");
    g.setCell(3, 3, "0");
  });
  fill(1, 1, 3, 4, "0");
  expectSame("the fill over written cells");
  EXPECT_EQ(filled.cell(2, 2), "0");
  EXPECT_EQ(filled.cell(4, 1), "");

  both([](StringGrid& g) {
    g.setCell(2, 3, "");   // an emptied cell of the block stays empty
    g.setCell(1, 1, "0");  // the same text notifies nothing
    g.setCell(3, 1, "7");
    g.setCell(4, 4, "");
  });
  expectSame("cells written after the fill");
  EXPECT_EQ(filled.cell(2, 3), "");

  fill(2, 0, 4, 2, "1");  // a second block overlapping the first
  expectSame("a second fill");
  EXPECT_EQ(filled.cell(1, 4), "0");
  EXPECT_EQ(filled.cell(3, 1), "1");
}

TEST_F(FillTest, RowsMoveWithTheBlocksTextsAndTheEmptiedCells) {
  both([](StringGrid& g) {
    for (int r = 0; r < 6; ++r) g.setCell(0, r, std::to_string(r));
  });
  fill(1, 1, 3, 4, "0");
  both([](StringGrid& g) {
    g.setCell(2, 2, "");
    g.setCell(1, 3, "7");
    g.setCell(3, 5, "9");  // below the block
  });
  expectSame("before the moves");
  const std::pair<int, int> moves[] = {{2, 4}, {1, 0}, {5, 1}, {0, 5}, {4, 3}};
  for (auto [from, to] : moves) {
    both([from = from, to = to](StringGrid& g) { g.moveRow(from, to); });  // clang 14 captures no bindings
    expectSame("row " + std::to_string(from) + " to " + std::to_string(to));
  }
}

}  // namespace
}  // namespace ui

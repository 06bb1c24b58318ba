// Moving a row carries every text of it, the rows between close up behind it.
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

class RowMoveTest : public ::testing::Test {
 protected:
  RowMoveTest() : app(desktop) {
    grid.setColCount(3);
    grid.setRowCount(6);
    grid.options |= goRowMoving;
    fill();
  }

  // Row r holds "r" in column 0, "r.1" in column 1 and, beyond the column
  // count, "r.7" in column 7; row 3 has no text in column 1.
  void fill() {
    for (int r = 0; r < 6; ++r) {
      grid.setCell(0, r, std::to_string(r));
      grid.setCell(1, r, r == 3 ? "" : std::to_string(r) + ".1");
      grid.setCell(7, r, std::to_string(r) + ".7");
    }
  }

  // The row each grid row's texts came from, read from column 0, and checked
  // against the other columns.
  std::vector<int> origins() {
    std::vector<int> rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
      const std::string o = grid.cell(0, r);
      EXPECT_EQ(grid.cell(1, r), o == "3" ? "" : o + ".1") << "row " << r;
      EXPECT_EQ(grid.cell(7, r), o + ".7") << "row " << r;
      rows.push_back(std::stoi(o));
    }
    return rows;
  }

  FakeDesktopServices desktop;
  Application app;
  GridForm& form = app.createForm<GridForm>();
  StringGrid& grid = form.grid;
};

TEST_F(RowMoveTest, TheMovedRowLandsAndTheRowsBetweenShiftTowardsItsPlace) {
  struct Case {
    int from, to;
    std::vector<int> origins;
  };
  const Case cases[] = {
      {1, 4, {0, 2, 3, 4, 1, 5}},                               // down
      {4, 1, {0, 4, 1, 2, 3, 5}},                               // up
      {2, 3, {0, 1, 3, 2, 4, 5}},                               // neighbours swap, the empty cell moves too
      {5, 0, {5, 0, 1, 2, 3, 4}},                               // a label row moves when asked to
      {0, 5, {1, 2, 3, 4, 5, 0}},  {2, 2, {0, 1, 2, 3, 4, 5}},  // nothing to do
      {-1, 2, {0, 1, 2, 3, 4, 5}}, {2, 6, {0, 1, 2, 3, 4, 5}},  // beyond the row count
  };
  for (const Case& c : cases) {
    fill();
    grid.moveRow(c.from, c.to);
    EXPECT_EQ(origins(), c.origins) << c.from << " -> " << c.to;
  }
}

TEST_F(RowMoveTest, RaisesTheEventAndNotifiesOnlyCellsThatChanged) {
  std::vector<std::pair<int, int>> moves, changed;
  grid.onRowMoved = [&](int from, int to) { moves.emplace_back(from, to); };
  grid.cellChanged.connect([&](int col, int row) { changed.emplace_back(col, row); });
  grid.setCell(2, 4, "x");
  changed.clear();
  grid.moveRow(4, 2);  // row 4 up to 2; rows 2 and 3 move down
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{4, 2}}));
  EXPECT_EQ(grid.cell(2, 2), "x");
  EXPECT_EQ(grid.cell(2, 4), "");
  std::sort(changed.begin(), changed.end());
  // Column 2 of row 3 stays empty: it is not reported.
  const std::vector<std::pair<int, int>> expected{{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4},
                                                  {2, 2}, {2, 4}, {7, 2}, {7, 3}, {7, 4}};
  EXPECT_EQ(changed, expected);

  grid.moveRow(3, 3);
  grid.moveRow(0, 9);
  EXPECT_EQ(moves.size(), 1u);
}

TEST_F(RowMoveTest, TheCurrentCellAndTheRowHeightsFollowTheirRows) {
  grid.setRowHeight(2, 40);
  grid.setRowHeight(4, 30);
  struct Case {
    int current, after;
  };
  for (const Case c : {Case{2, 5}, Case{4, 3}, Case{1, 1}}) {
    grid.setCurrent(1, c.current);
    grid.moveRow(2, 5);
    EXPECT_EQ(grid.row(), c.after) << "current row " << c.current;
    grid.moveRow(5, 2);  // and back
  }
  grid.moveRow(2, 5);
  EXPECT_EQ(grid.rowHeight(5), 40);
  EXPECT_EQ(grid.rowHeight(3), 30);
  EXPECT_EQ(grid.rowHeight(2), grid.defaultRowHeight());
  EXPECT_EQ(grid.rowHeight(4), grid.defaultRowHeight());
}

TEST_F(RowMoveTest, WithoutTheOptionNothingMoves) {
  grid.options &= ~unsigned(goRowMoving);
  int moves = 0;
  grid.onRowMoved = [&](int, int) { ++moves; };
  grid.moveRow(1, 4);
  EXPECT_EQ(origins(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(moves, 0);
}

}  // namespace
}  // namespace ui

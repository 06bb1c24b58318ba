/*
 * Checks the rules that problem windows apply to their data grids: default labels and cells,
 * resizing from a size field's text, range checks on sizes and switching headings to editable
 * cells. The grid tests share a fixture whose form sets up its grid on construction. The size
 * check needs no grid and runs alone.
 */
#include "workspace/windows/problem_grid.h"

#include <gtest/gtest.h>

#include "support/fake_desktop.h"
#include "ui/toolkit.h"
#include "workspace/size_check.h"

namespace nodra {
namespace {

struct GridForm : ui::Form {
  GridForm() : ui::Form("GridForm") { SetUpDataGrid(grid, false); }
  ui::StringGrid grid{this, "grid"};
};

class ProblemGridTest : public ::testing::Test {
 protected:
  ProblemGridTest() : app(desktop) {}
  ui::FakeDesktopServices desktop;
  ui::Application app;
  ui::StringGrid& grid = app.createForm<GridForm>().grid;
};

TEST_F(ProblemGridTest, NodeLabelsFollowTheSpanishAlphabetThenLetterAndNumber) {
  FillNodeGridDefaults(grid);
  // The first 27 labels are the alphabet with Ñ after N. Past them the position less 27 gives both
  // letter and number: 42 gives 15, so Ñ15, and 50 gives 23, so V23.
  const std::pair<int, const char*> cases[] = {{1, "A"},  {14, "N"},  {15, "Ñ"},   {16, "O"},
                                               {27, "Z"}, {28, "A1"}, {42, "Ñ15"}, {50, "V23"}};
  for (auto [k, label] : cases) {
    EXPECT_EQ(grid.cell(0, k), label) << k;
    EXPECT_EQ(grid.cell(k, 0), label) << k;
  }
  EXPECT_EQ(grid.cell(0, 0), "");
  EXPECT_EQ(grid.cell(50, 50), "0");
  EXPECT_EQ(grid.cell(51, 1), "");
}

TEST_F(ProblemGridTest, SizeTextsResizeByTheLowWordOfTheirInteger) {
  // One text sets both counts, with 1 added for the label row or column: 70000 - 65536 = 4464,
  // hence 4465.
  const SizeRule square{true, true, 1, {}, {}};
  EXPECT_TRUE(ApplySizeText(grid, "70000", square));  // low 16 bits: 4464
  EXPECT_EQ(grid.colCount(), 4465);
  EXPECT_EQ(grid.rowCount(), 4465);
  EXPECT_FALSE(ApplySizeText(grid, "abc", square));
  EXPECT_FALSE(ApplySizeText(grid, "7 ", square));
  EXPECT_EQ(grid.colCount(), 4465);
}

TEST(SizeCheck, RefusesOutsideItsRangeWithTheRangesTexts) {
  // Both ends of the range are accepted. A refusal points back to its range, so the range must
  // outlive it.
  const SizeRange range{2, 48, "fuera", "4"};
  EXPECT_FALSE(CheckSize(2, range));
  EXPECT_FALSE(CheckSize(48, range));
  for (long long size : {1LL, 49LL, -1LL, 70000LL}) {
    const std::optional<SizeRefusal> refusal = CheckSize(size, range);
    ASSERT_TRUE(refusal) << size;
    EXPECT_EQ(refusal->range, &range);
    EXPECT_EQ(refusal->message, "fuera");
    EXPECT_EQ(refusal->resetText, "4");
  }
  EXPECT_EQ(RefuseSize(range), *CheckSize(0, range));
}

constexpr SizeRule kSquare{true, true, 1, {}, {}};

TEST_F(ProblemGridTest, ShrinkingAndGrowingKeepsTheOldTexts) {
  FillNodeGridDefaults(grid);
  ApplySizeText(grid, "8", kSquare);
  // With size 5 the grid has 6 rows and columns, which puts this cell outside. A text other than
  // the default "0" shows that growing again does not refill it.
  grid.setCell(7, 8, "12");
  ApplySizeText(grid, "5", kSquare);
  ApplySizeText(grid, "8", kSquare);
  EXPECT_EQ(grid.cell(7, 8), "12");
}

TEST_F(ProblemGridTest, LabelEditingTurnsHeadingsIntoCellsAndBack) {
  ApplyLabelEditing(grid, true, 2);
  EXPECT_EQ(grid.fixedCols(), 0);
  EXPECT_EQ(grid.fixedRows(), 0);
  ApplyLabelEditing(grid, false, 2);
  EXPECT_EQ(grid.fixedCols(), 2);
  EXPECT_EQ(grid.fixedRows(), 2);
  // Size 0 leaves a single row and column, and one fixed row or column would not be below that
  // count.
  ApplySizeText(grid, "0", kSquare);
  EXPECT_THROW(ApplyLabelEditing(grid, false, 1), ui::ComponentError);
}

}  // namespace
}  // namespace nodra

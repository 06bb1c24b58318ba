/*
 * Checks how a problem's data grid is filled, sized and switched between headings and editable
 * cells. The fixture starts an application on a fake desktop and hands each test the grid of a new
 * form, so cells and counts never carry over between tests. Cells are read back as cell(column,
 * row).
 */
#include <gtest/gtest.h>

#include "ui/fake_desktop.h"
#include "ui/toolkit.h"
#include "workspace/problem_grid.h"

namespace nodra {
namespace {

struct GridForm : ui::Form {
  GridForm() : ui::Form("GridForm") { SetUpDataGrid(grid, false); }
  ui::StringGrid grid{this, "grid"};
};

class ProblemGridTest : public ::testing::Test {
 protected:
  ProblemGridTest() : app(desktop) {}
  // Declared in the order they are built: app needs desktop, and grid is taken from a form that
  // app creates.
  ui::FakeDesktopServices desktop;
  ui::Application app;
  ui::StringGrid& grid = app.createForm<GridForm>().grid;
};

TEST_F(ProblemGridTest, NodeLabelsFollowTheSpanishAlphabetThenLetterAndNumber) {
  FillNodeGridDefaults(grid);
  // The first 27 labels are the letters alone, Ñ being the 15th. Past them, the letter at position
  // k - 27 is followed by that same number: 42 - 27 = 15 gives Ñ15, 50 - 27 = 23 gives V23.
  const std::pair<int, const char*> cases[] = {{1, "A"}, {14, "N"}, {15, "Ñ"}, {16, "O"}, {27, "Z"},
                                               {28, "A1"}, {42, "Ñ15"}, {50, "V23"}};
  for (auto [k, label] : cases) {
    EXPECT_EQ(grid.cell(0, k), label) << k;
    EXPECT_EQ(grid.cell(k, 0), label) << k;
  }
  EXPECT_EQ(grid.cell(0, 0), "");
  EXPECT_EQ(grid.cell(50, 50), "0");
  EXPECT_EQ(grid.cell(51, 1), "");
}

TEST_F(ProblemGridTest, AssignmentAndTransportDefaults) {
  FillAssignmentGridDefaults(grid);
  EXPECT_EQ(grid.cell(0, 7), "Serv 7");
  EXPECT_EQ(grid.cell(50, 0), "Tarea 50");
  grid.setCell(1, 1, "x");
  FillTransportGridDefaults(grid);
  EXPECT_EQ(grid.cell(1, 2), "Orig 1");
  EXPECT_EQ(grid.cell(2, 1), "Dest 1");
  EXPECT_EQ(grid.cell(1, 0), "Demanda");
  EXPECT_EQ(grid.cell(0, 1), "Oferta");
  EXPECT_EQ(grid.cell(0, 50), "0");
  EXPECT_EQ(grid.cell(1, 1), "x");  // the corner cells are not written
}

TEST_F(ProblemGridTest, SizeTextsResizeTheGridByTheirRule) {
  struct Case {
    const SizeRule* rule;
    const char* text;
    int cols, rows, width, height;
  };
  // A -1 marks a side the rule leaves alone. Flow sizes add one heading line (8 gives 9),
  // transport sizes two (10 gives 12), and -5 stops at 1. The height follows the rows only up to a
  // limit: 5 distance nodes give 6 rows and 140, 6 give 7 rows and 120.
  const Case cases[] = {
      {&kFlowNodeCount, "8", 9, 9, -1, -1},
      {&kFlowNodeCount, "70000", 4465, 4465, -1, -1},  // low 16 bits: 4464
      {&kDistanceNodeCount, "5", 6, 6, 58 * 6, 20 * 7},
      {&kDistanceNodeCount, "6", 7, 7, 58 * 6, 20 * 6},
      {&kAssignmentServers, "6", 6, 7, -1, 20 * 8},
      {&kAssignmentServers, "7", 6, 8, -1, 20 * 7},
      {&kAssignmentTasks, "3", 4, 6, 58 * 4, -1},
      {&kTransportOrigins, "10", 6, 12, -1, -1},
      {&kTransportDestinations, "-5", 1, 6, -1, -1},
  };
  for (const Case& c : cases) {
    SetUpDataGrid(grid, false);
    grid.setBounds(0, 0, -1, -1);
    EXPECT_TRUE(ApplySizeText(grid, c.text, *c.rule)) << c.text;
    EXPECT_EQ(grid.colCount(), c.cols) << c.text;
    EXPECT_EQ(grid.rowCount(), c.rows) << c.text;
    EXPECT_EQ(grid.width(), c.width) << c.text;
    EXPECT_EQ(grid.height(), c.height) << c.text;
  }
  // A refused text changes nothing: the one column is what the last case left.
  EXPECT_FALSE(ApplySizeText(grid, "abc", kFlowNodeCount));
  EXPECT_FALSE(ApplySizeText(grid, "7 ", kFlowNodeCount));
  EXPECT_EQ(grid.colCount(), 1);
}

TEST_F(ProblemGridTest, SizeChecksReadTheGridCount) {
  // The check is given the grid and not the text, so the size is applied first. 48 origins and two
  // label rows make 50 rows; one more is refused.
  ApplySizeText(grid, "48", kTransportOrigins);
  EXPECT_TRUE(SizeAccepted(grid, kTransportOriginCheck));
  ApplySizeText(grid, "49", kTransportOrigins);
  EXPECT_FALSE(SizeAccepted(grid, kTransportOriginCheck));
  ApplySizeText(grid, "51", kDistanceNodeCount);
  EXPECT_FALSE(SizeAccepted(grid, kDistanceNodeCheck));
  ApplySizeText(grid, "2", kDistanceNodeCount);
  EXPECT_TRUE(SizeAccepted(grid, kDistanceNodeCheck));
}

TEST_F(ProblemGridTest, ShrinkingAndGrowingKeepsTheOldTexts) {
  FillNodeGridDefaults(grid);
  ApplySizeText(grid, "8", kFlowNodeCount);
  grid.setCell(7, 8, "12");
  // Five nodes leave columns and rows 0 to 5, so cell (7, 8) is outside the grid until it grows
  // again.
  ApplySizeText(grid, "5", kFlowNodeCount);
  ApplySizeText(grid, "8", kFlowNodeCount);
  EXPECT_EQ(grid.cell(7, 8), "12");
}

TEST_F(ProblemGridTest, LabelEditingTurnsHeadingsIntoCellsAndBack) {
  ApplyLabelEditing(grid, true, 2);
  EXPECT_EQ(grid.fixedCols(), 0);
  EXPECT_EQ(grid.fixedRows(), 0);
  ApplyLabelEditing(grid, false, 2);
  EXPECT_EQ(grid.fixedCols(), 2);
  EXPECT_EQ(grid.fixedRows(), 2);
  // Zero nodes leave one column and one row, which a single heading would use up.
  ApplySizeText(grid, "0", kFlowNodeCount);
  EXPECT_THROW(ApplyLabelEditing(grid, false, 1), ui::ComponentError);
}

}  // namespace
}  // namespace nodra

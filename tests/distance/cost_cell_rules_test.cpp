/*
 * Checks what a typed text does to the grid of costs and labels, as pure functions over cell
 * positions with no window. An edit yields a list of cell writes, empty when the typed text can
 * stay and nothing has to be mirrored. A table of named cases covers costs, the diagonal, the
 * headings in row 0 and column 0, and the corner. The last test makes a whole grid symmetric,
 * where the writes have no effect until they are applied to the grid.
 */
#include "distance/cost_cell_rules.h"

#include <gtest/gtest.h>

#include "distance_instances.h"
#include "workspace/run_time_error.h"

namespace nodra::distance {
namespace {

using testing::TextGrid;

// One edit and the writes expected from it. Positions are column first, then row, in the edit and
// in the writes alike: 2, 3 is column 2 of row 3, and its mirror is 3, 2.
struct EditCase {
  const char* name;
  int col, row;
  const char* value;
  bool symmetric;
  std::vector<CellWrite> writes;
};

// googletest finds this by argument lookup and prints the case's name on a failure in place of the
// struct's bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class CostCellEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(CostCellEditTest, WritesTheKeptTextAndItsMirror) {
  const EditCase& c = GetParam();
  // The lists are compared in order: the edited cell comes before its mirror when both are
  // written.
  EXPECT_EQ(CostCellEdit(c.col, c.row, c.value, c.symmetric).writes, c.writes);
}

// A kept text writes only the mirror, as 5 at 2, 3 does with {3, 2}; a refused one empties the
// cell, and in symmetric mode its mirror too. Labels are mirrored in both modes.
INSTANTIATE_TEST_SUITE_P(Rules, CostCellEditTest,
                         ::testing::Values(EditCase{"NumberMirrored", 2, 3, "5", true, {{3, 2, "5"}}},
                                           EditCase{"ForbiddenMirrored", 2, 3, "x", true, {{3, 2, "x"}}},
                                           EditCase{"MinusEmptiesBoth", 2, 3, "-", true, {{2, 3, ""}, {3, 2, ""}}},
                                           EditCase{"NumberAlone", 2, 3, "5", false, {}},
                                           EditCase{"ForbiddenAlone", 2, 3, "x", false, {}},
                                           EditCase{"MinusEmptiesOnlyThisCell", 2, 3, "-", false, {{2, 3, ""}}},
                                           EditCase{"NegativeNumberEmptied", 2, 3, "-4", false, {{2, 3, ""}}},
                                           EditCase{"CapitalXEmptied", 2, 3, "X", true, {{2, 3, ""}, {3, 2, ""}}},
                                           EditCase{"TrailingBlankEmptied", 2, 3, "5 ", false, {{2, 3, ""}}},
                                           EditCase{"LeadingBlanksKept", 2, 3, "  5", true, {{3, 2, "  5"}}},
                                           EditCase{"DecimalKeptAsTyped", 4, 1, "2.70", true, {{1, 4, "2.70"}}},
                                           EditCase{"DiagonalNumberBecomesZero", 2, 2, "7", true, {{2, 2, "0"}}},
                                           EditCase{"DiagonalZeroUnchanged", 2, 2, "0", false, {}},
                                           EditCase{"DiagonalForbiddenKept", 3, 3, "x", true, {}},
                                           EditCase{"DiagonalMinusEmptied", 3, 3, "-", true, {{3, 3, ""}}},
                                           EditCase{"RowLabelSetsColumnLabel", 0, 3, "Q", false, {{3, 0, "Q"}}},
                                           EditCase{"RowLabelInSymmetricMode", 0, 3, "Q", true, {{3, 0, "Q"}}},
                                           EditCase{"ColumnLabelSetsRowLabel", 4, 0, "Sur", true, {{0, 4, "Sur"}}},
                                           EditCase{"CornerEmptied", 0, 0, "z", true, {{0, 0, ""}}},
                                           EditCase{"EmptyCornerUntouched", 0, 0, "", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CostCellEdit, NumberBeyondTheStoredRangeIsARunTimeError) {
  // Unlike -4, which is refused quietly by emptying the cell, a number too large to store throws.
  EXPECT_THROW(CostCellEdit(2, 3, "1e39", true), RunTimeError);
}

TEST(SymmetrizeGrid, CellsBelowTheDiagonalWinOnAllFiftyRows) {
  TextGrid grid = TextGrid::Nodes();
  grid.set(1, 2, "4");  // row 2, column 1: below the diagonal
  grid.set(2, 1, "9");
  grid.set(49, 50, "x");  // beyond any node count
  grid.set(50, 49, "7");
  grid.set(3, 3, "x");
  // A copy from before the change, to show afterwards which half won.
  TextGrid before = grid;

  // The grid is only read here; the changes come back as a list.
  std::vector<CellWrite> writes = SymmetrizeGrid(grid.reader());
  grid.apply(writes);

  EXPECT_EQ(grid.cell(1, 2), "4");
  EXPECT_EQ(grid.cell(2, 1), "4");
  EXPECT_EQ(grid.cell(50, 49), "x");
  EXPECT_EQ(grid.cell(3, 3), "x");
  for (int r = 1; r <= kMaxNodes; ++r)
    for (int c = 1; c <= kMaxNodes; ++c) {
      EXPECT_EQ(grid.cell(c, r), grid.cell(r, c));
      if (c <= r) {
        EXPECT_EQ(grid.cell(c, r), before.cell(c, r)) << "below the diagonal stays";
      }
    }
  // Two pairs differed: column 2 of row 1 goes from 9 to 4, and column 50 of row 49 from 7 to x.
  // Pairs already equal must add no write.
  EXPECT_EQ(writes.size(), 2u) << "only changed cells are written";
}

}  // namespace
}  // namespace nodra::distance

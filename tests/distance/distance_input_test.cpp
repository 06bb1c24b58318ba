/*
 * Checks how typed text becomes a node count, cost matrices and labels. The count bounds the block
 * of cells that the matrix reader may touch. Reading fills two matrices, data with the values as
 * read and working with what the models use, and reports trouble through a flag, a status with a
 * message, or a thrown error.
 */
#include "distance/distance_input.h"

#include <gtest/gtest.h>

#include <set>

#include "distance_instances.h"
#include "workspace/run_time_error.h"

namespace nodra::distance {
namespace {

using testing::TextGrid;

TEST(ReadNodeCount, RefusesCountsTheMatricesCannotHold) {
  struct Case {
    const char* text;
    bool ok;
    int n;
  } cases[] = {
      {"5", true, 5}, {" 7", true, 7},  {"50", true, 50},  {"2", true, 2},    {"abc", true, 0}, {"", true, 0},
      {"0", true, 0}, {"51", false, 0}, {"300", false, 0}, {"256", false, 0}, {"-1", false, 0}, {"$FF", false, 0},
  };
  // Text that is not a number counts as 0 and is accepted, while numbers outside 0 to 50 are
  // refused, also with n = 0. Only ok tells the two apart.
  for (const Case& c : cases) {
    NodeCount count = ReadNodeCount(c.text);
    EXPECT_EQ(count.ok, c.ok) << c.text;
    EXPECT_EQ(count.n, c.n) << c.text;
  }
}

TEST(ReadDistanceMatrix, UnparsedCellsAreForbidden) {
  TextGrid grid = TextGrid::Nodes();
  grid.link(1, 2, "");
  grid.link(1, 3, "x");
  grid.link(2, 3, "2.5");
  grid.link(3, 1, "-4");  // only a problem file can hold it
  DistanceMatrices m = testing::Read(3, grid);
  EXPECT_TRUE(m.unreadable);
  EXPECT_EQ(m.data(1, 2).load(), -1);
  EXPECT_EQ(m.data(1, 3).load(), -1);
  EXPECT_EQ(m.working(1, 2).load(), kForbiddenCost);
  EXPECT_EQ(m.working(1, 3).load(), kForbiddenCost);
  EXPECT_EQ(m.data(3, 1).load(), -4);
  EXPECT_EQ(m.working(3, 1).load(), kForbiddenCost) << "negative entries are forbidden once a cell failed";
  EXPECT_EQ(m.working(2, 3).load(), 2.5L);
  // Both constants must already be rounded like stored costs, or an exact comparison with a matrix
  // entry could miss.
  EXPECT_EQ(kForbiddenCost, RoundToReal6(1.7e37L));
  EXPECT_EQ(kTourInfinity, RoundToReal6(1.7e38L));
}

TEST(ReadDistanceMatrix, NegativeCostReachesTheModelsWhenEveryCellParses) {
  TextGrid grid = TextGrid::Nodes();
  // Every other cell of the block parses, so the negative cost passes unchanged; one failed cell
  // would have made it forbidden.
  grid.link(2, 1, "-3");
  DistanceMatrices m = testing::Read(2, grid);
  EXPECT_FALSE(m.unreadable);
  EXPECT_EQ(m.working(2, 1).load(), -3);
}

TEST(ReadDistanceMatrix, ReadsOnlyTheNodeBlock) {
  TextGrid grid = TextGrid::Nodes();
  std::set<std::pair<int, int>> read;
  auto reader = [&](int col, int row) -> const std::string& {
    read.insert({col, row});
    return grid.cell(col, row);
  };
  for (int n : {0, 1, 4, 50}) {
    read.clear();
    ReadDistanceMatrix(n, reader);
    // The set drops repeats, so n * n entries inside the block mean each cell was read, and label
    // row and column 0 were left alone.
    EXPECT_EQ(read.size(), std::size_t(n * n)) << n;
    for (auto [c, r] : read) EXPECT_TRUE(c >= 1 && c <= n && r >= 1 && r <= n);
  }
}

TEST(ReadDistanceMatrix, RefusesCostsTooLargeForTheModelsNamingTheCell) {
  struct Case {
    const char* text;
    bool refused;
  } cases[] = {{"1e29", true},   {"-1e29", true},   {"1.7E31", true},
               {"1.7e37", true}, {"9.9e28", false}, {"-9.9e28", false}};
  for (const Case& c : cases) {
    TextGrid grid = TextGrid::Nodes();
    grid.link(2, 3, c.text);                    // row 2 (B), column 3 (C)
    // 1e40 is beyond the stored range and would throw, so getting a status back shows that reading
    // stopped at the first large cost.
    grid.link(3, 1, c.refused ? "1e40" : "1");  // later in reading order: not reached when refused
    MatrixRead read = ReadDistanceMatrix(3, grid.reader());
    EXPECT_EQ(read.status == MatrixRead::Status::CostTooLarge, c.refused) << c.text;
    if (c.refused) {
      EXPECT_EQ(read.message,
                "El costo de la fila 2 (B), columna 3 (C) es demasiado grande: los costos deben "
                "ser menores que 1E29 en valor absoluto");
    }
  }
}

TEST(ReadDistanceMatrix, NumberBeyondTheStoredRangeIsARunTimeError) {
  TextGrid grid = TextGrid::Nodes();
  // Costs such as 1e29 are answered with a status, but a number that cannot be stored at all
  // throws instead.
  grid.link(1, 2, "1e39");
  EXPECT_THROW(ReadDistanceMatrix(2, grid.reader()), RunTimeError);
}

TEST(NodeLabels, NameNodeOneEvenWithoutNodes) {
  TextGrid grid = TextGrid::Nodes();
  grid.set(0, 1, "Fila");
  grid.set(1, 0, "Columna");
  NodeLabels none(0, grid.reader());
  EXPECT_EQ(none.row(1), "Fila");
  EXPECT_EQ(none.col(1), "Columna");
  NodeLabels many(50, grid.reader());
  EXPECT_EQ(many.col(50), "V23");
}

}  // namespace
}  // namespace nodra::distance

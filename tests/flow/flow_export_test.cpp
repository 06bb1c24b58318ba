/*
 * Pins the bytes that WriteMaxFlowExport puts into a TextReport for a maximum-flow window.
 * ExportBytes gathers the three inputs, which are the comment memo, the grid read cell by cell and
 * the result lines, and hands back the finished bytes. The tests then compare the whole report
 * with kHead plus a grid, or look only at the stretch where an edge case shows. The inputs are
 * ordinary source text while the expected bytes are Windows-1252, so an accented á must come out
 * as the single byte E1.
 */
#include "flow/flow_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/capacity_grid.h"

namespace nodra::flow {
namespace {

using testing::CapacityGrid;

// The comment memo of a new window.
const std::vector<std::string> kDefaultComment = {
    "",
    "El problema consiste en encontrar cuál ",
    "es el flujo máximo que puede circular ",
    "por una red desde el nodo origen (el ",
    "primero) al nodo destino (el último).",
    "",
    "Para esto se ingresa en la matriz de  ",
    "datos la capacidad de cada arco.",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

// colCount and rowCount include the label column and the label row, so five nodes need 6 and 6.
// They are passed apart from the grid so that a test can export fewer cells than the grid holds.
std::string ExportBytes(const CapacityGrid& grid, int colCount, int rowCount,
                        const std::vector<std::string>& resultLines,
                        const std::vector<std::string>& comment = kDefaultComment) {
  TextReport report;
  WriteMaxFlowExport(
      report, {comment, {colCount, rowCount, [&grid](int col, int row) { return grid.cell(col, row); }}, resultLines});
  return report.bytes();
}

// Windows-1252, CR LF.
const std::string kHead =
    "Flujo m\xE1ximo en la red\r\n"
    "\r\n"
    "\r\n"
    "El problema consiste en encontrar cu\xE1l \r\n"
    "es el flujo m\xE1ximo que puede circular por una red desde el nodo origen (el \r\n"
    "primero) al nodo destino (el \xFAltimo).Para esto se ingresa en la matriz de  datos la capacidad de cada arco.\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "Matriz de datos:\r\n";

// Without result lines the two blank lines that would enclose them stand together at the end.
TEST(MaxFlowExport, NewWindow) {
  EXPECT_EQ(ExportBytes(CapacityGrid(5), 6, 6, {}), kHead +
                                                        "\tA\tB\tC\tD\tE\r\n"
                                                        "A\t0\t0\t0\t0\t0\r\n"
                                                        "B\t0\t0\t0\t0\t0\r\n"
                                                        "C\t0\t0\t0\t0\t0\r\n"
                                                        "D\t0\t0\t0\t0\t0\r\n"
                                                        "E\t0\t0\t0\t0\t0\r\n"
                                                        "\r\n"
                                                        "\r\n");
}

TEST(MaxFlowExport, AfterTheTwoNodeExample) {
  EXPECT_EQ(ExportBytes(CapacityGrid(2, {{'A', 'B', "7"}}), 3, 3, {"Flujo Máximo = 7", "De  A a B:   7"}),
            kHead +
                "\tA\tB\r\n"
                "A\t0\t7\r\n"
                "B\t0\t0\r\n"
                "\r\n"
                "Flujo M\xE1ximo = 7\r\n"
                "De  A a B:   7\r\n"
                "\r\n");
}

// The memo may be shorter than the default one: a single line is enough, and blank lines still
// part it from the matrix heading.
TEST(MaxFlowExport, CommentOnlyInLineZero) {
  const std::string bytes = ExportBytes(CapacityGrid(2), 3, 3, {}, {"Red de prueba"});
  EXPECT_EQ(bytes.substr(0, bytes.find("Matriz")), "Flujo m\xE1ximo en la red\r\n\r\n\r\nRed de prueba\r\n\r\n\r\n");
}

TEST(MaxFlowExport, GridAtItsCurrentSizeOnly) {
  const std::string one = ExportBytes(CapacityGrid(5), 1, 1, {});
  EXPECT_NE(one.find("Matriz de datos:\r\n\r\n\r\n\r\n"), std::string::npos);  // the empty corner, then blocks 7 and 9
  // The heading is 16 bytes long and the 8 after it are four CR LF pairs, which leaves no room for
  // a label or capacity of the five-node grid.
  EXPECT_EQ(one.size(), one.find("Matriz de datos:") + 16 + 8);
}

TEST(MaxFlowExport, ALongCellNeverLosesItsSeparator) {
  CapacityGrid grid(2);
  grid.set(1, 1, std::string(255, '9'));
  const std::string bytes = ExportBytes(grid, 3, 3, {});
  // Of the 255 nines 254 are left, which with the tab makes 255 characters again. The last nine
  // gives way so that the 0 of the next cell stays in its own column.
  EXPECT_NE(bytes.find("A\t" + std::string(254, '9') + "\t0\r\n"), std::string::npos);
}

TEST(MaxFlowExport, EveryResultLineWithoutEmptyOnes) {
  std::vector<std::string> lines;
  for (int i = 0; i < 60; ++i) lines.push_back(i == 3 ? "" : "L" + std::to_string(i));
  const std::string bytes = ExportBytes(CapacityGrid(2), 3, 3, lines);
  std::string expected = "\t0\r\n\r\n";  // the grid's last cell, then block 7
  for (int i = 0; i < 60; ++i)
    if (i != 3) expected += "L" + std::to_string(i) + "\r\n";
  expected += "\r\n";
  // Sizes are unsigned: with a report shorter than expected the subtraction below would wrap
  // around and substr would throw, so the test stops here first.
  ASSERT_GE(bytes.size(), expected.size());
  EXPECT_EQ(bytes.substr(bytes.size() - expected.size()), expected);
}

}  // namespace
}  // namespace nodra::flow

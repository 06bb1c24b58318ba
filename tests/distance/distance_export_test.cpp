/*
 * Checks the text that a distance report writes: model line, comment, data matrix, symmetry line
 * and result lines. The tests wrap a grid and result lines with Data, run WriteDistanceReport,
 * mostly by way of Export, and compare the output with literal text. Results are passed in as
 * plain lines, so they can come from a real solution or be made up. Some tests compare only the
 * start, the tail or a fragment.
 */
#include "distance/distance_export.h"

#include <gtest/gtest.h>

#include "distance/distance_report.h"
#include "distance/distance_texts.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::Network;
using testing::TextGrid;

std::vector<std::string> Lines(const ResultMemo& memo) { return {memo.lines().begin(), memo.lines().end()}; }

// The cell reader holds a reference to grid, so the data must be used while the grid lives. A
// temporary grid works below because Export runs in the same full expression. The size n + 1 makes
// room for row 0 and column 0, which hold the labels.
DistanceReportData Data(const TextGrid& grid, int n, std::vector<std::string> results,
                        DistanceModel model = DistanceModel::ShortestRoute, bool symmetric = false) {
  return {model,
          DefaultDistanceComment(),
          {n + 1, n + 1, [&grid](int col, int row) { return grid.cell(col, row); }},
          symmetric,
          std::move(results)};
}

std::string Export(const DistanceReportData& data) {
  TextReport report;
  WriteDistanceReport(report, data);
  return report.text();
}

// The first line names the shortest route model, so this head fits only reports of that model with
// the default comment.
const std::string kHead =
    "Ruta más corta\r\n\r\n\r\n"
    "Dentro de los algorimos de distancia en redes tenemos: \r\n"
    " * Ruta más corta desde un origen a un \r\n"
    "destino;   * Árbol de mínima expansión: conecta todos los nodos por medio de un \r\n"
    "árbol; * Viajante de comercio: cómo recorrer todos los nodos de modo de minimizar \r\n"
    "la distancia recorrida.\r\n\r\n\r\n"
    "Matriz de datos:\r\n";

TEST(WriteDistanceReport, ShortestRoutesWithTheDefaultComment) {
  TextGrid grid = Network(3, {{1, 2, "2"}, {2, 3, "3"}, {1, 3, "10"}}, false);
  // The emptied cell must leave two tabs in a row in line C; without them the diagonal 0 would
  // move to column B.
  grid.link(3, 2, "");
  ResultMemo routes = RoutesReport(ShortestRoutes(testing::Read(3, grid), 1), NodeLabels(3, grid.reader()));
  std::string text = Export(Data(grid, 3, Lines(routes)));
  EXPECT_EQ(text, kHead +
                      "\tA\tB\tC\r\n"
                      "A\t0\t2\t10\r\n"
                      "B\tx\t0\t3\r\n"
                      "C\tx\t\t0\r\n"
                      "\r\n"
                      "Matriz no Simétrica\r\n"
                      "\r\n"
                      "Solución:\r\n"
                      "desde: A\r\n"
                      "A-B;  Costo total: 2\r\n"
                      "A-B-C;  Costo total: 5\r\n"
                      "\r\n");
}

TEST(WriteDistanceReport, ANewWindow) {
  const TextGrid grid = TextGrid::Nodes();
  // All 55 result lines are empty and none of them may reach the report, so only line ends follow
  // the symmetry line.
  const std::string text = Export(Data(grid, 5, std::vector<std::string>(55), DistanceModel::ShortestRoute, true));
  EXPECT_EQ(text, kHead +
                      "\tA\tB\tC\tD\tE\r\n"
                      "A\t0\t0\t0\t0\t0\r\nB\t0\t0\t0\t0\t0\r\nC\t0\t0\t0\t0\t0\r\n"
                      "D\t0\t0\t0\t0\t0\r\nE\t0\t0\t0\t0\t0\r\n"
                      "\r\n"
                      "Matriz Simétrica\r\n"
                      "\r\n"
                      "\r\n");
}

TEST(WriteDistanceReport, FileBytesAreWindows1252) {
  TextGrid grid = TextGrid::Nodes();
  TextReport report;
  WriteDistanceReport(report, Data(grid, 2, {}, DistanceModel::SpanningTree, true));
  std::string bytes = report.bytes();
  // Each accented letter is one byte in this code page, so 16 characters plus the line end make
  // 18.
  EXPECT_EQ(bytes.substr(0, 18), "M\xEDnima expansi\xF3n\r\n");
  EXPECT_NE(bytes.find("Matriz Sim\xE9trica\r\n\r\n\r\n"), std::string::npos) << "no result lines before a Calculate";
  EXPECT_EQ(bytes.substr(bytes.size() - 22), "Matriz Sim\xE9trica\r\n\r\n\r\n");
}

TEST(WriteDistanceReport, ModelLinesDifferFromTheRadioCaptions) {
  struct Case {
    DistanceModel model;
    const char* line;
  } cases[] = {{DistanceModel::ShortestRoute, "Ruta más corta\r\n"},
               {DistanceModel::SpanningTree, "Mínima expansión\r\n"},
               {DistanceModel::SalesmanTour, "Viajante de Comercio\r\n"}};
  for (const Case& c : cases) {
    std::string text = Export(Data(TextGrid::Nodes(), 2, {}, c.model));
    EXPECT_EQ(text.substr(0, std::string(c.line).size()), c.line);
  }
}

TEST(WriteDistanceReport, EveryResultLineIsExported) {
  std::vector<std::string> results(55);
  for (int i = 0; i < 55; ++i) results[std::size_t(i)] = i == 2 ? "" : "L" + std::to_string(i);
  results[5] = std::string(50, ' ');
  std::string text = Export(Data(TextGrid::Nodes(), 2, results));
  std::string tail = "Matriz no Simétrica\r\n\r\nL0\r\nL1\r\nL3\r\nL4\r\n" + std::string(50, ' ') + "\r\n";
  for (int i = 6; i < 55; ++i) tail += "L" + std::to_string(i) + "\r\n";
  tail += "\r\n";
  // Without this check a shorter text would wrap the unsigned start of substr and throw instead of
  // reporting a plain failure.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// A short tour's memo is padded with lines of blanks to line 53: lines 0 to 30 are
// exported as always, blanks included, and no padding after them.
TEST(WriteDistanceReport, AShortTourExportsItsFirstThirtyOneLinesAsAlways) {
  std::vector<std::string> results(55);
  for (int i = 1; i <= 53; ++i) results[std::size_t(i)] = std::string(50, ' ');
  results[0] = "Solución óptima o cercana al óptimo:";
  const char* const tour[] = {"A", "B", "C", "D", "A"};
  for (int t = 0; t < 5; ++t) results[std::size_t(2 + t)] = tour[t];
  results[8] = "Costo= 10";
  const std::string text = Export(Data(TextGrid::Nodes(), 4, results, DistanceModel::SalesmanTour, true));
  std::string tail = "Matriz Simétrica\r\n\r\n" + results[0] + "\r\n";
  for (int i = 1; i <= 30; ++i) tail += results[std::size_t(i)] + "\r\n";
  tail += "\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(WriteDistanceReport, LongCellKeepsItsSeparator) {
  TextGrid grid = TextGrid::Nodes();
  // The cell and its tab share 255 characters, so a text of 255 loses its last one and the tab
  // stays.
  grid.set(1, 1, std::string(255, 'z'));
  std::string text = Export(Data(grid, 2, {}));
  EXPECT_NE(text.find("A\t" + std::string(254, 'z') + "\t0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace nodra::distance

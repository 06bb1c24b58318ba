/*
 * Checks how the lines of a memo are joined into the comment block of a report, and how a report
 * gathers text, ends its lines, limits built texts and turns into bytes. The comment tests make a
 * memo, write it through a fresh report and compare the whole result, so spaces and line ends
 * count as well. A report gives its content as UTF-8 text or as Windows-1252 bytes, and the later
 * tests compare both forms of the same report.
 */
#include "workspace/text_report.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace nodra {
namespace {

// A memo of `count` lines, empty but for the given ones.
std::vector<std::string> Memo(int count, const std::map<int, std::string>& lines) {
  // Lines that are not given stay empty but keep their place, which matters because the join
  // depends on the index. The given indexes must be below `count`, as they are not checked here.
  std::vector<std::string> memo(static_cast<std::size_t>(count));
  for (const auto& [index, text] : lines) memo[std::size_t(index)] = text;
  return memo;
}

// Uses a new report for each memo, so the result holds the comment block and nothing written
// earlier.
std::string CommentOf(const std::vector<std::string>& memo) {
  TextReport report;
  WriteCommentBlock(report, memo);
  return report.text();
}

// The window's name only labels a failure; the join itself sees nothing but the memo.
struct CommentCase {
  std::string window;
  std::vector<std::string> memo;
  std::string expected;
};

TEST(CommentBlock, JoinsTheDefaultCommentsOfTheFourWindows) {
  const std::vector<CommentCase> cases = {
      {"flujo",
       Memo(32, {{1, "El problema consiste en encontrar cuál "},
                 {2, "es el flujo máximo que puede circular "},
                 {3, "por una red desde el nodo origen (el "},
                 {4, "primero) al nodo destino (el último)."},
                 {6, "Para esto se ingresa en la matriz de  "},
                 {7, "datos la capacidad de cada arco."}}),
       "El problema consiste en encontrar cuál \r\n"
       "es el flujo máximo que puede circular por una red desde el nodo origen (el \r\n"
       "primero) al nodo destino (el último).Para esto se ingresa en la matriz de  "
       "datos la capacidad de cada arco.\r\n"},
      {"distancia",
       Memo(31, {{0, "Dentro de los algorimos de distancia "},
                 {1, "en redes tenemos: "},
                 {3, " * Ruta más corta desde un origen a un "},
                 {4, "destino;  "},
                 {6, " * Árbol de mínima expansión: conecta "},
                 {7, "todos los nodos por medio de un "},
                 {8, "árbol;"},
                 {10, " * Viajante de comercio: cómo recorrer "},
                 {11, "todos los nodos de modo de minimizar "},
                 {12, "la distancia recorrida."}}),
       "Dentro de los algorimos de distancia en redes tenemos: \r\n"
       " * Ruta más corta desde un origen a un \r\n"
       "destino;   * Árbol de mínima expansión: conecta todos los nodos por medio de un \r\n"
       "árbol; * Viajante de comercio: cómo recorrer todos los nodos de modo de minimizar \r\n"
       "la distancia recorrida."},
      {"transporte",
       Memo(29, {{0, "En el problema de Transporte se "},
                 {1, "tienen m orígenes y n destinos."},
                 {2, "Cada origen tiene una cantidad de "},
                 {3, "mercadería en oferta y cada "},
                 {4, "destino tiene una demanda."},
                 {5, "El problema consiste en decidir de "},
                 {6, "qué manera satisfacer esas "},
                 {7, "demandas, es decir, qué cantidades "},
                 {8, "se enviarán desde cada origen a "},
                 {9, "cada destino de modo de minimizar "},
                 {10, "el valor global.Si la oferta global "},
                 {11, "supera a la demanda no se enviará "},
                 {12, "toda la oferta.Si la demanda global "},
                 {13, "supera a la oferta, no se enviará toda"},
                 {14, "la demanda."}}),
       "En el problema de Transporte se tienen m orígenes y n destinos.\r\n"
       "Cada origen tiene una cantidad de mercadería en oferta y cada \r\n"
       "destino tiene una demanda.El problema consiste en decidir de \r\n"
       "qué manera satisfacer esas demandas, es decir, qué cantidades \r\n"
       "se enviarán desde cada origen a cada destino de modo de minimizar \r\n"
       "el valor global.Si la oferta global supera a la demanda no se enviará \r\n"
       "toda la oferta.Si la demanda global supera a la oferta, no se enviará toda\r\n"
       "la demanda."},
      {"asignacion",
       Memo(30, {{0, "El problema de Asignación consiste en "},
                 {1, "asignar tareas a servidores con un "},
                 {2, "costo mínimo o con un beneficio "},
                 {3, "máximo."},
                 {5, "Como cada servidor puede trabajar "},
                 {6, "sólo en una tarea y cada tarea "},
                 {7, "requiere de un solo servidor, si hay "},
                 {8, "más tareas que servidores, quedará "},
                 {9, "una tarea sin realizar."},
                 {10, "Si, en cambio, hay más servidores "},
                 {11, "que tareas, quedará un servidor sin "},
                 {12, "asignar."}}),
       "El problema de Asignación consiste en asignar tareas a servidores con un \r\n"
       "costo mínimo o con un beneficio máximo.\r\n"
       "Como cada servidor puede trabajar \r\n"
       "sólo en una tarea y cada tarea requiere de un solo servidor, si hay \r\n"
       "más tareas que servidores, quedará una tarea sin realizar.\r\n"
       "Si, en cambio, hay más servidores que tareas, quedará un servidor sin \r\n"
       "asignar."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    EXPECT_EQ(CommentOf(c.memo), c.expected);
  }
}

// Index 30 is the last one read, so 31 and 39 leave no trace. A memo may also be shorter, even
// empty. "solo" at 0 and "treinta" at 30 have even indexes and get no line end, while "uno" at 1
// gets one.
TEST(CommentBlock, UsesLinesZeroToThirtyOnly) {
  EXPECT_EQ(CommentOf({}), "");
  EXPECT_EQ(CommentOf({"solo"}), "solo");
  EXPECT_EQ(CommentOf(Memo(40, {{30, "treinta"}, {31, "fuera"}, {39, "fuera"}})), "treinta");
  EXPECT_EQ(CommentOf(Memo(3, {{1, "uno"}})), "uno\r\n");
}

TEST(TextReport, WritesLinesWithCrLfAndLeavesAsWindows1252) {
  TextReport report;
  report.writeLine("Flujo máximo en la red");
  // With nothing written on the current line, this gives an empty line, hence the two line ends in
  // a row.
  report.endLine();
  report.write("A");
  report.write("\t");
  report.writeLine("€");
  EXPECT_EQ(report.text(), "Flujo máximo en la red\r\n\r\nA\t€\r\n");
  // In Windows-1252 á is the one byte E1 and € the one byte 80, where UTF-8 needs two and three.
  // The escape \xE1 ends before the x of "ximo", which is no hexadecimal digit.
  EXPECT_EQ(report.bytes(), "Flujo m\xE1ximo en la red\r\n\r\nA\t\x80\r\n");
}

TEST(TextReport, BuiltTextsAreCutAt255Characters) {
  std::string cell;
  // The 254 letters take 508 bytes in UTF-8, so the test would fail if the limit counted bytes
  // instead of characters.
  for (int i = 0; i < 254; ++i) cell += "ñ";
  TextReport report;
  // The x is character 255 and just fits; the tab would be number 256 and is dropped.
  report.writeBuilt(cell + "x\t");  // the TAB falls beyond the limit
  // The limit holds for each call, not for the line, which reaches 510 characters here. The line
  // end is added after the cut and does not count towards the 255.
  report.writeBuiltLine(std::string(300, 'a'));
  const std::string expected = cell + "x" + std::string(255, 'a') + "\r\n";
  EXPECT_EQ(report.text(), expected);
  // Each ñ is one byte in Windows-1252, so the bytes match the characters: 255 + 255, and 2 for
  // the line end.
  EXPECT_EQ(report.bytes().size(), 255u + 255u + 2u);
}

}  // namespace
}  // namespace nodra

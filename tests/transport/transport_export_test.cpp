// The text export reads the window as it stands: before any Calculate, after one,
// and with grids wider than a built text.
#include "transport/transport_export.h"

#include <gtest/gtest.h>

#include "transport_desk.h"
#include "workspace/windows1252.h"

namespace nodra::transport {
namespace {

using testing::TransportDesk;

// Builds the report straight from the desk's present state without calculating, so a test decides
// whether calculate runs first. The objective is a separate argument and need not match the one
// used to solve. The result is compared as bytes in Windows-1252, not UTF-8.
std::string Export(TransportDesk& desk, std::vector<std::string> memo, bool maximise) {
  // g is itself a reference, so the inner lambda refers to the desk's grid and stays usable after
  // the outer one returns. The desk must outlive the report call.
  auto reader = [](const ui::StringGrid& g) { return [&g](int c, int r) { return g.cell(c, r); }; };
  TextReport report;
  WriteTransportReport(report, {std::move(memo),
                                testing::ObjectiveOf(maximise),
                                {desk.costs.colCount(), desk.costs.rowCount(), reader(desk.costs)},
                                {desk.solution.colCount(), desk.solution.rowCount(), reader(desk.solution)},
                                desk.value,
                                {}});
  return report.bytes();
}

// The comment memo of a new window, and its lines as the export joins them.
const std::vector<std::string> kNewWindowComment = {"En el problema de Transporte se ",
                                                    "tienen m orígenes y n destinos.",
                                                    "Cada origen tiene una cantidad de ",
                                                    "mercadería en oferta y cada ",
                                                    "destino tiene una demanda.",
                                                    "El problema consiste en decidir de ",
                                                    "qué manera satisfacer esas ",
                                                    "demandas, es decir, qué cantidades ",
                                                    "se enviarán desde cada origen a ",
                                                    "cada destino de modo de minimizar ",
                                                    "el valor global.Si la oferta global ",
                                                    "supera a la demanda no se enviará ",
                                                    "toda la oferta.Si la demanda global ",
                                                    "supera a la oferta, no se enviará toda",
                                                    "la demanda.",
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
                                                    ""};
const char* const kNewWindowCommentExport =
    "En el problema de Transporte se tienen m orígenes y n destinos.\r\n"
    "Cada origen tiene una cantidad de mercadería en oferta y cada \r\n"
    "destino tiene una demanda.El problema consiste en decidir de \r\n"
    "qué manera satisfacer esas demandas, es decir, qué cantidades \r\n"
    "se enviarán desde cada origen a cada destino de modo de minimizar \r\n"
    "el valor global.Si la oferta global supera a la demanda no se enviará \r\n"
    "toda la oferta.Si la demanda global supera a la oferta, no se enviará toda\r\n"
    "la demanda.\r\n";

// Every part of the report is written even when there is nothing to show. The 6 x 6 solution grid
// gives six rows of five tabs, the shipment list has its heading alone, and "Valor: " is followed
// by the empty caption. The data matrix starts with a tab because its top left cell is empty.
TEST(TransportExport, ANewWindowWithItsComment) {
  TransportDesk desk;
  const std::string expected = std::string("Problema de Transporte\r\n\r\n") + kNewWindowCommentExport +
                               "\r\n"
                               "Objetivo: Minimización\r\n"
                               "\r\n"
                               "Matriz de datos:\r\n"
                               "\tDemanda\t0\t0\t0\t0\r\n"
                               "Oferta\t\tDest 1\tDest 2\tDest 3\tDest 4\r\n"
                               "0\tOrig 1\t0\t0\t0\t0\r\n"
                               "0\tOrig 2\t0\t0\t0\t0\r\n"
                               "0\tOrig 3\t0\t0\t0\t0\r\n"
                               "0\tOrig 4\t0\t0\t0\t0\r\n"
                               "\r\n"
                               "Solución:\r\n"
                               "\t\t\t\t\t\r\n\t\t\t\t\t\r\n\t\t\t\t\t\r\n\t\t\t\t\t\r\n\t\t\t\t\t\r\n\t\t\t\t\t\r\n"
                               "\r\n"
                               "Desde\tHasta\tCantidad\r\n"
                               "\r\n"
                               "Valor: \r\n"
                               "\r\n";
  // The expected text is written in this source with accented letters and converted here, since
  // each of them is a single byte in the report.
  EXPECT_EQ(Export(desk, kNewWindowComment, false), EncodeWindows1252(expected));
}

// The desk is solved for the maximum but exported with the minimise objective. The heading must
// follow the argument, while the grid, the list and the value stay those of the maximised plan:
// 20*7 + 10*7 + 20*5 + 5*5 + 20*5 = 435. Exporting must not solve again.
TEST(TransportExport, TheObjectiveIsTheOneChosenNowAndTheSolutionTheOneShown) {
  TransportDesk desk;
  desk.setProblem("20 30 25", "10 25 20 20", "3 2 7 6 / 7 5 2 3 / 2 5 4 5");
  desk.calculate(true);  // maximised; Minimizar chosen before the export
  // Empty solution cells keep their tab in the matrix, so "Orig 1" followed by three tabs and 20
  // means Dest 3. The list below it skips them and runs by origin, then by destination.
  const std::string expected =
      "Problema de Transporte\r\n\r\n"
      "Una línea\r\n\r\n"
      "Objetivo: Minimización\r\n\r\n"
      "Matriz de datos:\r\n"
      "\tDemanda\t10\t25\t20\t20\r\n"
      "Oferta\t\tDest 1\tDest 2\tDest 3\tDest 4\r\n"
      "20\tOrig 1\t3\t2\t7\t6\r\n"
      "30\tOrig 2\t7\t5\t2\t3\r\n"
      "25\tOrig 3\t2\t5\t4\t5\r\n"
      "\r\n"
      "Solución:\r\n"
      "\tDest 1\tDest 2\tDest 3\tDest 4\r\n"
      "Orig 1\t\t\t20\t\r\n"
      "Orig 2\t10\t20\t\t\r\n"
      "Orig 3\t\t5\t\t20\r\n"
      "\r\n"
      "Desde\tHasta\tCantidad\r\n"
      "Orig 1\tDest 3\t20\r\n"
      "Orig 2\tDest 1\t10\r\n"
      "Orig 2\tDest 2\t20\r\n"
      "Orig 3\tDest 2\t5\r\n"
      "Orig 3\tDest 4\t20\r\n"
      "\r\n"
      "Valor:      435\r\n"
      "\r\n";
  EXPECT_EQ(Export(desk, {"Una línea"}, false), EncodeWindows1252(expected));
}

// The accented letters are given as raw Windows-1252 bytes, so this test checks the encoding
// without relying on EncodeWindows1252. A \x escape takes in all hexadecimal digits that follow
// it; here the next letter is "n", which ends it. If a text changes so that a letter from a to f
// follows, the literal must be split.
TEST(TransportExport, BeforeAnyCalculateWritesTheEmptySolution) {
  TransportDesk desk;  // a new window: 4 x 4 problem, 6 x 6 empty solution grid
  std::string expected =
      "Problema de Transporte\r\n\r\n"
      "Una l\xEDnea\r\n\r\n"
      "Objetivo: Minimizaci\xF3n\r\n\r\n"
      "Matriz de datos:\r\n"
      "\tDemanda\t0\t0\t0\t0\r\n"
      "Oferta\t\tDest 1\tDest 2\tDest 3\tDest 4\r\n"
      "0\tOrig 1\t0\t0\t0\t0\r\n"
      "0\tOrig 2\t0\t0\t0\t0\r\n"
      "0\tOrig 3\t0\t0\t0\t0\r\n"
      "0\tOrig 4\t0\t0\t0\t0\r\n"
      "\r\n"
      "Soluci\xF3n:\r\n";
  // Six columns give five tabs between them, once for each of the six rows.
  for (int r = 0; r < 6; ++r) expected += "\t\t\t\t\t\r\n";
  expected += "\r\nDesde\tHasta\tCantidad\r\n\r\nValor: \r\n\r\n";
  EXPECT_EQ(Export(desk, {"Una línea"}, false), expected);
}

// Here the mismatch runs the other way: solved for the minimum, exported as maximise. The sections
// are searched for separately, so a failure shows which one changed.
TEST(TransportExport, ListsEveryShipmentAfterACalculate) {
  TransportDesk desk;
  desk.setProblem("20 30 25", "10 25 20 20", "3 2 7 6 / 7 5 2 3 / 2 5 4 5");
  desk.calculate(false);
  std::string text = Export(desk, {"Costos", "de envío", "", "semana 3"}, true);
  // "Costos" and "de envío" run together because neither has a space at the join. The empty third
  // line pairs with "semana 3", which therefore starts its own line.
  EXPECT_NE(text.find("Problema de Transporte\r\n\r\nCostosde env\xEDo\r\nsemana 3\r\n\r\n\r\n"
                      "Objetivo: Maximizaci\xF3n\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Soluci\xF3n:\r\n\tDest 1\tDest 2\tDest 3\tDest 4\r\n"
                      "Orig 1\t\t20\t\t\r\n"
                      "Orig 2\t\t\t20\t10\r\n"
                      "Orig 3\t10\t5\t\t10\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Desde\tHasta\tCantidad\r\n"
                      "Orig 1\tDest 2\t20\r\n"
                      "Orig 2\tDest 3\t20\r\n"
                      "Orig 2\tDest 4\t10\r\n"
                      "Orig 3\tDest 1\t10\r\n"
                      "Orig 3\tDest 2\t5\r\n"
                      "Orig 3\tDest 4\t10\r\n\r\n"
                      "Valor:      205\r\n\r\n"),
            std::string::npos);
  // The last 19 characters are the 7 of "Valor: ", the 8 of the padded caption and two line ends
  // of 2 each, which proves that nothing follows the value.
  EXPECT_EQ(text.substr(text.size() - 19), "Valor:      205\r\n\r\n");
}

// Supply exceeds demand by 20, and the solution grid holds that surplus as 10 + 10 under Dest 4.
// The export reads the grid's cells, so these amounts appear in the matrix and in the list. The
// value counts the real routes alone: 10*1 + 10*2 + 10*1 = 40. The memo is empty here, which must
// not disturb the sections after it.
TEST(TransportExport, ADummyDestinationIsExportedLikeAnyOtherColumn) {
  TransportDesk desk;
  desk.setProblem("30 20", "10 10 10", "1 2 3 / 3 2 1");
  desk.calculate(false);
  std::string text = Export(desk, {}, false);
  EXPECT_NE(text.find("Soluci\xF3n:\r\n\tDest 1\tDest 2\tDest 3\tDest 4\r\n"
                      "Orig 1\t10\t10\t\t10\r\n"
                      "Orig 2\t\t\t10\t10\r\n\r\n"
                      "Desde\tHasta\tCantidad\r\n"
                      "Orig 1\tDest 1\t10\r\n"
                      "Orig 1\tDest 2\t10\r\n"
                      "Orig 1\tDest 4\t10\r\n"
                      "Orig 2\tDest 3\t10\r\n"
                      "Orig 2\tDest 4\t10\r\n\r\n"
                      "Valor:       40\r\n"),
            std::string::npos);
}

// With 48 destinations the labels of the heading row alone, each with its tab, take 9*7 + 39*8 =
// 375 characters. Finding the last two labels followed by the line end shows that the row was not
// cut. No calculate runs, so the match comes from the data matrix, not from the solution grid,
// which is still empty.
TEST(TransportExport, LinesLongerThanABuiltTextAreWrittenWhole) {
  TransportDesk desk;
  desk.setSizes(48, 48);
  std::string text = Export(desk, {}, false);
  EXPECT_NE(text.find("\tDest 47\tDest 48\r\n"), std::string::npos);
}

}  // namespace
}  // namespace nodra::transport

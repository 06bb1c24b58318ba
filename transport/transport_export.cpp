#include "transport/transport_export.h"

namespace nodra::transport {

namespace {

void WriteGrid(TextReport& report, const GridTexts& grid) {
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      if (c > 0) report.write("\t");
      report.write(grid.cell(c, r));
    }
    report.endLine();
  }
}

// Origin label TAB destination label TAB shipment, for every non-empty shipment cell.
void WriteShipments(TextReport& report, const GridTexts& solution) {
  for (int r = 1; r < solution.rows; ++r)
    for (int c = 1; c < solution.columns; ++c) {
      std::string amount = solution.cell(c, r);
      if (amount.empty()) continue;
      report.writeLine(solution.cell(0, r) + "\t" + solution.cell(c, 0) + "\t" + amount);
    }
}

}  // namespace

void WriteTransportReport(TextReport& report, const TransportReportData& data) {
  report.writeLine("Problema de Transporte");
  report.endLine();
  WriteCommentBlock(report, data.commentLines);
  report.endLine();
  report.endLine();
  report.writeLine(data.maximise ? "Objetivo: Maximización" : "Objetivo: Minimización");
  report.endLine();
  report.writeLine("Matriz de datos:");
  WriteGrid(report, data.costs);
  report.endLine();
  report.writeLine("Solución:");
  WriteGrid(report, data.solution);
  report.endLine();
  report.writeLine("Desde\tHasta\tCantidad");
  WriteShipments(report, data.solution);
  report.endLine();
  report.writeLine("Valor: " + data.valueCaption);
  report.endLine();
}

}  // namespace nodra::transport

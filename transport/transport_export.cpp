/*
 * Writes the text report of a transportation problem from texts handed to it: comment, objective,
 * data grid, solution grid, list of shipments, value and an optional note. The shipments are
 * picked out of the solution grid, with nothing computed.
 */
#include "transport/transport_export.h"

namespace nodra::transport {

namespace {

// Origin label TAB destination label TAB shipment, for every non-empty shipment cell.
void WriteShipments(TextReport& report, const GridTexts& solution) {
  // Row 0 and column 0 hold the labels, so both loops start at 1. An empty solution grid gives no
  // lines, leaving only the list's heading.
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
  report.writeLine(data.objective == Objective::Maximize ? "Objetivo: Maximización" : "Objetivo: Minimización");
  report.endLine();
  report.writeLine("Matriz de datos:");
  WriteGridRows(report, data.costs);
  report.endLine();
  report.writeLine("Solución:");
  WriteGridRows(report, data.solution);
  report.endLine();
  report.writeLine("Desde\tHasta\tCantidad");
  WriteShipments(report, data.solution);
  report.endLine();
  report.writeLine("Valor: " + data.valueCaption);
  report.endLine();
  // Without a note its blank line is left out too.
  if (!data.dummyNote.empty()) {
    report.writeLine(data.dummyNote);
    report.endLine();
  }
}

}  // namespace nodra::transport

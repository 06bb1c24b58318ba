/*
 * Writes the export top to bottom into the caller's report, so the order of the calls is the
 * layout of the text. The separate endLine calls space the blocks, and moving or dropping one
 * changes what users get.
 */
#include "distance/distance_export.h"

#include "workspace/text.h"

namespace nodra::distance {

const char* ExportModelLine(DistanceModel model) {
  switch (model) {
    case DistanceModel::ShortestRoute: return "Ruta más corta";
    case DistanceModel::SpanningTree: return "Mínima expansión";
    case DistanceModel::SalesmanTour: return "Viajante de Comercio";
  }
  // Reached only by a value outside the three enumerators, such as one cast from an integer.
  return "";
}

void WriteDistanceReport(TextReport& report, const DistanceReportData& data) {
  report.writeLine(ExportModelLine(data.model));
  report.endLine();
  report.endLine();
  WriteCommentBlock(report, data.commentLines);
  report.endLine();
  report.endLine();
  report.endLine();
  report.writeLine("Matriz de datos:");
  WriteGridRowsAsBuiltTexts(report, data.costs);
  report.endLine();
  report.writeLine(data.symmetric ? "Matriz Simétrica" : "Matriz no Simétrica");
  report.endLine();
  WriteResultLines(report, data.resultLines);
  report.endLine();
}

}  // namespace nodra::distance

/*
 * Appends the distance report to the caller's TextReport, its layout being simply the order of the
 * calls. The texts come ready in DistanceReportData, so nothing is parsed or solved here.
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
  // Reached only by a value outside the enumerators, such as a bad cast from an item index.
  return "";
}

namespace {

// Memo2 lines 0..30 reach the export.
constexpr int kExportedResultLines = 31;


}  // namespace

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
  for (int i = 0; i < kExportedResultLines && std::size_t(i) < data.resultLines.size(); ++i)
    if (!data.resultLines[std::size_t(i)].empty()) report.writeLine(data.resultLines[std::size_t(i)]);
  report.endLine();
}

}  // namespace nodra::distance

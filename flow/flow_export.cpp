/*
 * Appends the sections to the caller's report in a fixed order, with the spacing between them set
 * here.
 */
#include "flow/flow_export.h"

namespace nodra::flow {

void WriteMaxFlowExport(TextReport& report, const MaxFlowExportData& data) {
  report.writeLine("Flujo máximo en la red");
  report.endLine();
  report.endLine();

  WriteCommentBlock(report, data.commentLines);
  for (int i = 0; i < 3; ++i) report.endLine();

  report.writeLine("Matriz de datos:");
  WriteGridRowsAsBuiltTexts(report, data.capacities);
  report.endLine();

  // An empty line is skipped but still uses up one of the counted positions.
  for (int i = 0; i < kExportedResultLines && std::size_t(i) < data.resultLines.size(); ++i)
    if (!data.resultLines[std::size_t(i)].empty()) report.writeLine(data.resultLines[std::size_t(i)]);
  report.endLine();
}

}  // namespace nodra::flow

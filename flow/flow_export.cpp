/*
 * Appends the sections of the export to the caller's report in reading order, parted by blank
 * lines, and copies every text as it is given.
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

  WriteResultLines(report, data.resultLines);
  report.endLine();
}

}  // namespace nodra::flow

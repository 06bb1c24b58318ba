#include "flow/flow_export.h"

namespace nodra::flow {

void WriteMaxFlowExport(TextReport& report, const MaxFlowExportData& data) {
  report.writeLine("Flujo máximo en la red");
  report.endLine();
  report.endLine();

  WriteCommentBlock(report, data.commentLines);
  for (int i = 0; i < 3; ++i) report.endLine();

  report.writeLine("Matriz de datos:");
  const GridTexts& grid = data.capacities;
  for (int r = 0; r < grid.rowCount; ++r) {
    for (int c = 0; c + 1 < grid.colCount; ++c) report.writeCellAndTab(grid.cell(c, r));
    if (grid.colCount > 0) report.write(grid.cell(grid.colCount - 1, r));
    report.endLine();
  }
  report.endLine();

  for (int i = 0; i < kExportedResultLines && std::size_t(i) < data.resultLines.size(); ++i)
    if (!data.resultLines[std::size_t(i)].empty()) report.writeLine(data.resultLines[std::size_t(i)]);
  report.endLine();
}

}  // namespace nodra::flow

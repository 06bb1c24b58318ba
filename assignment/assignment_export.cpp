/*
 * Lays out the Spanish text report from strings it is handed, in a fixed order from the title to
 * the value. The costs and the solution are printed as grids, and the pair list is then read back
 * from the texts of that same solution grid, so list and grid agree.
 */
#include "assignment/assignment_export.h"

namespace nodra::assignment {

namespace {

// The pairs whose solution cell is exactly "1", row by row: server label TAB task label.
void WriteAssignedPairs(TextReport& report, const GridTexts& solution) {
  for (int r = 1; r < solution.rows; ++r)
    for (int c = 1; c < solution.columns; ++c) {
      // The test is on the text: "1" counts, while "1,0" or an empty cell does not. Both loops
      // start at 1 because row 0 and column 0 hold the labels written below.
      if (solution.cell(c, r) != "1") continue;
      report.write(solution.cell(0, r));
      report.write("\t");
      report.writeLine(solution.cell(c, 0));
    }
}

}  // namespace

void WriteAssignmentReport(TextReport& report, const AssignmentReportData& data) {
  report.writeLine("Problema de Asignación");
  report.endLine();
  WriteCommentBlock(report, data.commentLines);
  report.endLine();
  report.endLine();
  report.writeLine(data.objective == Objective::Minimize ? "Objetivo: Minimización" : "Objetivo: Maximización");
  report.endLine();
  report.writeLine("Matriz de datos:");
  WriteGridRows(report, data.costs);
  report.endLine();
  report.writeLine("Solución:");
  WriteGridRows(report, data.solution);
  report.endLine();
  report.writeLine("Las asignaciones óptimas son:");
  WriteAssignedPairs(report, data.solution);
  report.endLine();
  report.write("Valor: ");
  report.writeLine(data.valueText);
  report.endLine();
}

}  // namespace nodra::assignment

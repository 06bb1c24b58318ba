/*
 * Connects the count fields, the cost grid and the solution grid to an AssignmentDocument. Typing
 * in a count field resizes the cost grid, and leaving the field checks the size reached. Calculate
 * goes through the document in a fixed order: readAssignment, squareSize, solveAssignment and,
 * only for an optimal result, presentAssignment, whose cells and value text fill the solution
 * side. New and the loading of a record set the same fields and call the size handlers themselves.
 */
#include "assignment/assignment_window.h"

#include <algorithm>

#include "assignment/assignment_export.h"
#include "assignment/assignment_kind.h"
#include "assignment/assignment_settings.h"
#include "workspace/text_report.h"
#include "workspace/windows/problem_grid.h"
#include "workspace/windows/show_message.h"

namespace nodra {

AssignmentWindow::AssignmentWindow()
    : ObjectiveSolutionWindow(assignment::AssignmentWindowSettings(), "salir", std::make_unique<AssignmentDocument>(),
                              "Solución:  ", 260, 140),
      costs(dataGrid()) {
  taskCountLabel.setCaption("Cantidad de tareas:");
  taskCountLabel.setHint("o Cantidad de columnas");
  taskCountLabel.setBounds(8, 34, 112, 16);
  // The text goes in before onChange is attached, so this first value does not run
  // taskCountChanged.
  taskCount.setText(assignment::kTaskRange.resetText);
  taskCount.setHint("Ingrese un número entre 2 y 50");
  taskCount.setBounds(122, 31, 41, 21);
  taskCount.onChange = [this] { taskCountChanged(); };
  taskCount.onExit = [this] { taskCountExited(); };

  serverCountLabel.setCaption("Cantidad de servidores:");
  serverCountLabel.setHint("o Cantidad de filas");
  serverCountLabel.setBounds(176, 34, 128, 16);
  serverCount.setText(assignment::kServerRange.resetText);
  serverCount.setHint("Ingrese un número  entre 2 y 50");
  serverCount.setBounds(312, 31, 41, 21);
  serverCount.onChange = [this] { serverCountChanged(); };
  serverCount.onExit = [this] { serverCountExited(); };

  matrixLabel.setCaption("Matriz de datos:");
  matrixLabel.setBounds(8, 58, 120, 16);
  editLabels.setBounds(150, 57, 206, 17);
  // The pixels five tasks and five servers give: 6 columns, 7 rows. The size rules
  // keep the grid within 348 x 160, so the solution grid below never meets it.
  costs.setBounds(8, 76, 348, 140);
  costs.onSetEditText = [this](int col, int row, const std::string& value) { costsEdited(col, row, value); };

  commentMemo.setBounds(364, 30, 260, 220);
  commentMemo.setLines(AssignmentDocument::NewComment());

  activeControl = &taskCount;
  tabOrder = {&taskCount, &serverCount, &editLabels, &costs, &commentMemo, &minimize, &maximize};
  // A virtual call made in a constructor runs this class's own version, even for an object of a
  // derived class.
  fillDefaults();
  offerRandomProblems(AssignmentKind());
  trackProblemChanges({&taskCount, &serverCount}, {}, {&minimize, &maximize});
  allowPasteGrowth({{&taskCount, assignment::kAssignmentTasks, assignment::kTaskRange.max},
                    {&serverCount, assignment::kAssignmentServers, assignment::kServerRange.max}});
  showsResults({&solution, &value});
}

void AssignmentWindow::fillDefaults() { assignment::FillAssignmentGridDefaults(costs); }

void AssignmentWindow::newClicked() {
  fillDefaults();
  commentDoubleClicked();  // empties the comment and repaints it
  emptySolution();
  taskCount.setText(assignment::kTaskRange.resetText);
  // Called directly, so that the grid takes the reset size whether or not setText reports a
  // change.
  taskCountChanged();
  serverCount.setText(assignment::kServerRange.resetText);
  serverCountChanged();
}

void AssignmentWindow::taskCountChanged() { ApplySizeText(costs, taskCount.text(), assignment::kAssignmentTasks); }

void AssignmentWindow::serverCountChanged() {
  ApplySizeText(costs, serverCount.text(), assignment::kAssignmentServers);
}

void AssignmentWindow::taskCountExited() {
  // The size is taken from the grid, not from the field's text, and one column holds the labels: 6
  // columns are checked as 5 tasks.
  if (auto refusal = CheckSize(costs.colCount() - 1, assignment::kTaskRange)) refuseSize(taskCount, *refusal);
}

void AssignmentWindow::serverCountExited() {
  if (auto refusal = CheckSize(costs.rowCount() - 1, assignment::kServerRange)) refuseSize(serverCount, *refusal);
}

void AssignmentWindow::costsEdited(int col, int row, const std::string& value) {
  const assignment::CellEdit edit = assignment::EditCostCell(col, row, value);
  if (edit.replace) costs.setCell(col, row, edit.text);
  // Set on every edit, also when the text stays, so that the cell's notice belongs to its latest
  // text.
  costs.setNotice(col, row, edit.notice);
}

void AssignmentWindow::calculateClicked() {
  // Both counts are applied again first, so that the document is read with the grid at the sizes
  // now in the fields.
  taskCountChanged();
  serverCountChanged();
  if (std::optional<SizeRefusal> refusal = assignmentDocument().readAssignment()) {
    // The refused field is told by the address of the range, not by its limits, so a refusal must
    // point at kTaskRange itself to lead to the task field.
    refuseSize(refusal->range == &assignment::kTaskRange ? taskCount : serverCount, *refusal);
    return;
  }
  const int n = assignmentDocument().squareSize();
  solution.setColCount(n + 1);
  solution.setRowCount(n + 1);
  const bool optimal = assignmentDocument().solveAssignment();
  endLabelEditing();
  if (!optimal) {
    emptySolution();  // a problem without a solution shows none
    solution.repaint();
    ShowMessage(kInfeasibleMessage, kNoSolutionCaption);
    noteCalculated();  // an infeasible problem is a result too
    return;
  }
  const assignment::AssignmentView view = assignmentDocument().presentAssignment();
  // The square size set before solving gives way to the shape of the cost grid, before any cell is
  // written: 3 servers and 5 tasks give 4 rows and 6 columns, labels included.
  solution.setRowCount(costs.rowCount());
  solution.setColCount(costs.colCount());
  for (const assignment::SolutionCell& cell : view.cells) solution.setCell(cell.col, cell.row, cell.text);
  solution.setHeight(costs.height());
  solution.setWidth(costs.width());
  value.setCaption(view.valueText);
  solution.repaint();
  noteCalculated();
}

TextReport AssignmentWindow::exportReport() {
  TextReport report;
  // Takes the grids and the value as they stand in the window; nothing is solved here.
  assignment::WriteAssignmentReport(
      report, {commentLines(), objective(), GridTextsOf(costs), GridTextsOf(solution), value.caption()});
  return report;
}

void AssignmentWindow::loadRecord(const ProblemRecord& record) {
  loadComment(record);
  setObjectiveFlag(record.bytes.at(0));
  taskCount.setText(record.texts.at(0));
  serverCount.setText(record.texts.at(1));
  // The grid must have the record's size before loadCells fills it.
  taskCountChanged();
  serverCountChanged();
  loadCells(record);
  // The solution is computed anew from the loaded costs and objective, so this comes last.
  calculateClicked();
}

}  // namespace nodra

#include "assignment/assignment_window.h"

#include <algorithm>
#include <iterator>

#include "assignment/assignment_report.h"
#include "assignment/assignment_solver.h"
#include "assignment/assignment_diagram.h"
#include "assignment/assignment_export.h"
#include "assignment/assignment_generator.h"
#include "assignment/assignment_input.h"
#include "assignment/assignment_settings.h"
#include "assignment/assignment_steps.h"
#include "workspace/messages.h"
#include "workspace/problem_grid.h"
#include "workspace/text_report.h"

namespace nodra {

namespace {

const char* const kDefaultComment[30] = {"El problema de Asignación consiste en ",
                                         "asignar tareas a servidores con un ",
                                         "costo mínimo o con un beneficio ",
                                         "máximo.",
                                         "",
                                         "Como cada servidor puede trabajar ",
                                         "sólo en una tarea y cada tarea ",
                                         "requiere de un solo servidor, si hay ",
                                         "más tareas que servidores, quedará ",
                                         "una tarea sin realizar.",
                                         "Si, en cambio, hay más servidores ",
                                         "que tareas, quedará un servidor sin ",
                                         "asignar.",
                                         "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

}  // namespace

AssignmentWindow::AssignmentWindow()
    : ObjectiveSolutionWindow(assignment::AssignmentWindowSettings(), "Solución:  ", 260, 140), costs(dataGrid()) {
  taskCountLabel.setCaption("Cantidad de tareas:");
  taskCountLabel.setHint("o Cantidad de columnas");
  taskCountLabel.setBounds(8, 34, 112, 16);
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
  commentMemo.setLines({std::begin(kDefaultComment), std::end(kDefaultComment)});

  activeControl = &taskCount;
  tabOrder = {&taskCount, &serverCount, &editLabels, &costs, &commentMemo, &minimize, &maximize};
  fillDefaults();
  offerRandomProblems({RandomProblemKind::Assignment, assignment::kAssignmentRandomLimits, [](const RandomProblemOptions& o) {
                         return std::optional<GeneratedProblem>(assignment::GenerateAssignmentProblem(o));
                       }});
  trackProblemChanges({&taskCount, &serverCount}, {}, {&minimize, &maximize});
  allowPasteGrowth({{&taskCount, assignment::kAssignmentTasks, assignment::kTaskRange.max},
                    {&serverCount, assignment::kAssignmentServers, assignment::kServerRange.max}});
}

void AssignmentWindow::fillDefaults() { assignment::FillAssignmentGridDefaults(costs); }

void AssignmentWindow::newClicked() {
  fillDefaults();
  commentDoubleClicked();  // empties the comment and repaints it
  emptySolution();
  taskCount.setText(assignment::kTaskRange.resetText);
  taskCountChanged();
  serverCount.setText(assignment::kServerRange.resetText);
  serverCountChanged();
}

void AssignmentWindow::taskCountChanged() { ApplySizeText(costs, taskCount.text(), assignment::kAssignmentTasks); }

void AssignmentWindow::serverCountChanged() { ApplySizeText(costs, serverCount.text(), assignment::kAssignmentServers); }

void AssignmentWindow::taskCountExited() {
  if (auto refusal = CheckSize(costs.colCount() - 1, assignment::kTaskRange)) refuseSize(taskCount, *refusal);
}

void AssignmentWindow::serverCountExited() {
  if (auto refusal = CheckSize(costs.rowCount() - 1, assignment::kServerRange)) refuseSize(serverCount, *refusal);
}

void AssignmentWindow::costsEdited(int col, int row, const std::string& value) {
  const assignment::CellEdit edit = assignment::EditCostCell(col, row, value);
  if (edit.replace) costs.setCell(col, row, edit.text);
  costs.setNotice(col, row, edit.notice);
}

void AssignmentWindow::calculateClicked() {
  taskCountChanged();
  serverCountChanged();
  const int tasks = costs.colCount() - 1;
  const int servers = costs.rowCount() - 1;
  const assignment::CellText costCell = [this](int col, int row) -> const std::string& { return costs.cell(col, row); };

  // A size typed beyond 50 may not have been checked yet: the field is still being
  // edited. The matrices hold no more than 50, so it is refused here as on leaving.
  assignment::AssignmentReading read = assignment::ReadAssignment(tasks, servers, objective(), costCell);
  if (read.refusal) {
    refuseSize(read.refusal->range == &assignment::kTaskRange ? taskCount : serverCount, *read.refusal);
    return;
  }
  const int n = std::max(tasks, servers);
  solution.setColCount(n + 1);
  solution.setRowCount(n + 1);

  const assignment::AssignmentResult result = assignment::SolveAssignment(read.problem);
  calculated_ = Calculated{std::move(read.problem), assignment::ReadAssignmentLabels(n, n, costCell), result};

  endLabelEditing();
  if (result.status != assignment::AssignmentStatus::Optimal) {
    ShowMessage(kInfeasibleMessage, kNoSolutionCaption);
    noteCalculated();  // an infeasible problem is a result too
    return;
  }
  const assignment::AssignmentView view =
      assignment::PresentAssignment(result, assignment::ReadAssignmentLabels(tasks, servers, costCell));

  solution.setRowCount(costs.rowCount());
  solution.setColCount(costs.colCount());
  for (const assignment::SolutionCell& cell : view.cells) solution.setCell(cell.col, cell.row, cell.text);
  solution.setHeight(costs.height());
  solution.setWidth(costs.width());
  value.setCaption(view.valueText);
  solution.repaint();
  noteCalculated();
}

StepsDocument AssignmentWindow::stepsDocument() {
  if (!calculated_) return ObjectiveSolutionWindow::stepsDocument();
  return assignment::BuildAssignmentSteps(calculated_->problem, calculated_->labels);
}

NetworkDiagram AssignmentWindow::networkDiagram(int step) {
  if (!calculated_) {
    const int tasks = costs.colCount() - 1, servers = costs.rowCount() - 1;
    const assignment::CellText cell = [this](int col, int row) -> const std::string& { return costs.cell(col, row); };
    const assignment::AssignmentReading read = assignment::ReadAssignment(tasks, servers, objective(), cell);
    if (read.refusal) return {};
    const int n = std::max(tasks, servers);
    return assignment::BuildAssignmentDiagram(read.problem, assignment::ReadAssignmentLabels(n, n, cell), nullptr,
                                              nullptr);
  }
  std::optional<assignment::StepAssignment> shown;
  if (step >= 0) shown = assignment::AssignmentAtStep(calculated_->problem, calculated_->labels, step);
  return assignment::BuildAssignmentDiagram(calculated_->problem, calculated_->labels, &calculated_->result,
                                            shown ? &*shown : nullptr);
}

TextReport AssignmentWindow::exportReport() {
  TextReport report;
  assignment::WriteAssignmentReport(
      report, {commentLines(), objective(), GridTextsOf(costs), GridTextsOf(solution), value.caption()});
  return report;
}

void AssignmentWindow::storeFields(ProblemRecord& record) const {
  record.bytes = {objectiveFlag()};
  record.texts = {taskCount.text(), serverCount.text()};
}

void AssignmentWindow::loadRecord(const ProblemRecord& record) {
  loadComment(record);
  setObjectiveFlag(record.bytes.at(0));
  taskCount.setText(record.texts.at(0));
  serverCount.setText(record.texts.at(1));
  taskCountChanged();
  serverCountChanged();
  loadCells(record);
  calculateClicked();
}

// The steps show the defined method (workspace/step_methods.h).
std::vector<StepMethod> AssignmentWindow::stepMethods() const {
  if (!calculatedRevision()) return {};
  return {{"hungaro", "Método húngaro"}};
}

}  // namespace nodra

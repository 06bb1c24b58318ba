/*
 * Runs the window where an assignment problem is typed, solved and shown. Two text fields set the
 * size of the cost grid, whose row 0 and column 0 are not counted as servers or tasks. Calculating
 * applies the fields, reads the grid, solves, and keeps problem, labels and result together in
 * calculated_. Once that is filled, the steps and the diagram are built from it and not from the
 * grid, while the exported report takes the texts the window shows. Loading a record ends in the
 * same calculation.
 */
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

// The bound needs 30 literals, here 13 lines up to the end of the text and 17 empty ones. With
// fewer, the tail would be null pointers, which cannot be turned into strings, so a line taken out
// of the text needs an empty one added.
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

Tasignacion1::Tasignacion1()
    : ObjectiveSolutionWindow(assignment::AssignmentWindowSettings(), "Solución:  ", 260, 140), costos(dataGrid()) {
  Label1.setCaption("Cantidad de tareas:");
  Label1.setHint("o Cantidad de columnas");
  Label1.setBounds(8, 34, 112, 16);
  // The first text is set before onChange is attached, so it cannot reach ntareasChange while the
  // window is still being built.
  ntareas.setText(assignment::kTaskRange.resetText);
  ntareas.setHint("Ingrese un número entre 2 y 50");
  ntareas.setBounds(122, 31, 41, 21);
  ntareas.onChange = [this] { ntareasChange(); };
  ntareas.onExit = [this] { ntareasExit(); };

  Label2.setCaption("Cantidad de servidores:");
  Label2.setHint("o Cantidad de filas");
  Label2.setBounds(176, 34, 128, 16);
  nserv.setText(assignment::kServerRange.resetText);
  nserv.setHint("Ingrese un número  entre 2 y 50");
  nserv.setBounds(312, 31, 41, 21);
  nserv.onChange = [this] { nservChange(); };
  nserv.onExit = [this] { nservExit(); };

  Label5.setCaption("Matriz de datos:");
  Label5.setBounds(8, 58, 120, 16);
  edicion.setBounds(150, 57, 206, 17);
  // The pixels five tasks and five servers give: 6 columns, 7 rows. The size rules
  // keep the grid within 348 x 160, so the solution grid below never meets it.
  costos.setBounds(8, 76, 348, 140);
  costos.onSetEditText = [this](int col, int row, const std::string& value) { costosSetEditText(col, row, value); };

  Memo1.setBounds(364, 30, 260, 220);
  Memo1.setLines({std::begin(kDefaultComment), std::end(kDefaultComment)});

  activeControl = &ntareas;
  tabOrder = {&ntareas, &nserv, &edicion, &costos, &Memo1, &Minimizar, &Maximizar};
  FormCreate();
  offerRandomProblems({RandomProblemKind::Assignment, assignment::kAssignmentRandomLimits, [](const RandomProblemOptions& o) {
                         return std::optional<GeneratedProblem>(assignment::GenerateAssignmentProblem(o));
                       }});
  trackProblemChanges({&ntareas, &nserv}, {}, {&Minimizar, &Maximizar});
  // Pasting gets, for each size field, the axis it governs and the largest size it may grow to.
  allowPasteGrowth({{&ntareas, assignment::kAssignmentTasks, assignment::kTaskRange.max},
                    {&nserv, assignment::kAssignmentServers, assignment::kServerRange.max}});
}

void Tasignacion1::FormCreate() { assignment::FillAssignmentGridDefaults(costos); }

// The change handlers are called by hand after each setText, so the grid takes the reset size
// whether or not setting a text reports a change.
void Tasignacion1::Nuevo1Click() {
  FormCreate();
  Memo1DblClick();  // empties the comment and repaints it
  emptySolution();
  ntareas.setText(assignment::kTaskRange.resetText);
  ntareasChange();
  nserv.setText(assignment::kServerRange.resetText);
  nservChange();
}

void Tasignacion1::ntareasChange() { ApplySizeText(costos, ntareas.text(), assignment::kAssignmentTasks); }

void Tasignacion1::nservChange() { ApplySizeText(costos, nserv.text(), assignment::kAssignmentServers); }

void Tasignacion1::ntareasExit() {
  // The size is taken from the grid, not from the text, less the heading column: 6 columns are
  // checked as 5 tasks. CheckSize gives a value only when it refuses.
  if (auto refusal = CheckSize(costos.colCount() - 1, assignment::kTaskRange)) refuseSize(ntareas, *refusal);
}

void Tasignacion1::nservExit() {
  if (auto refusal = CheckSize(costos.rowCount() - 1, assignment::kServerRange)) refuseSize(nserv, *refusal);
}

void Tasignacion1::costosSetEditText(int col, int row, const std::string& value) {
  if (assignment::CellEdit edit = assignment::EditCostCell(col, row, value); edit.replace)
    costos.setCell(col, row, edit.text);
}

void Tasignacion1::calcularClick() {
  // Both fields are applied to the grid first, because the sizes below are read back from the
  // grid.
  ntareasChange();
  nservChange();
  const int tasks = costos.colCount() - 1;
  const int servers = costos.rowCount() - 1;
  // The explicit return type matters: without it the lambda would return a copy of the text by
  // value.
  const assignment::CellText costCell = [this](int col, int row) -> const std::string& { return costos.cell(col, row); };

  // A size typed beyond 50 may not have been checked yet: the field is still being
  // edited. The matrices hold no more than 50, so it is refused here as on leaving.
  assignment::AssignmentReading read = assignment::ReadAssignment(tasks, servers, objective(), costCell);
  // The field at fault is found by the address of the range, so a refusal must point at kTaskRange
  // itself and not at an equal copy; anything else goes to nserv. Returning here leaves
  // calculated_ and the solution grid as they were.
  if (read.refusal) {
    refuseSize(read.refusal->range == &assignment::kTaskRange ? ntareas : nserv, *read.refusal);
    return;
  }
  // The problem is squared to the larger side: 3 tasks and 5 servers give n = 5 and a 6 x 6
  // solution grid, cut to 4 columns and 6 rows once an optimum is found.
  const int n = std::max(tasks, servers);
  solucion.setColCount(n + 1);
  solucion.setRowCount(n + 1);

  // Solving comes before the next statement, which moves read.problem away; it must not be used
  // after that.
  const assignment::AssignmentResult result = assignment::SolveAssignment(read.problem);
  // Kept for an infeasible problem too, so its steps can still be shown. The labels cover n rows
  // and n columns to name the dummies, unlike the real sizes used for the view below.
  calculated_ = Calculated{std::move(read.problem), assignment::ReadAssignmentLabels(n, n, costCell), result};

  endLabelEditing();
  if (result.status != assignment::AssignmentStatus::Optimal) {
    ShowMessage(kInfeasibleMessage, kNoSolutionCaption);
    noteCalculated();  // an infeasible problem is a result too
    return;
  }
  const assignment::AssignmentView view =
      assignment::PresentAssignment(result, assignment::ReadAssignmentLabels(tasks, servers, costCell));

  solucion.setRowCount(costos.rowCount());
  solucion.setColCount(costos.colCount());
  for (const assignment::SolutionCell& cell : view.cells) solucion.setCell(cell.col, cell.row, cell.text);
  solucion.setHeight(costos.height());
  solucion.setWidth(costos.width());
  valor.setCaption(view.valueText);
  solucion.repaint();
  noteCalculated();
}

StepsDocument Tasignacion1::stepsDocument() {
  if (!calculated_) return ObjectiveSolutionWindow::stepsDocument();
  return assignment::BuildAssignmentSteps(calculated_->problem, calculated_->labels);
}

// Before any calculation the diagram comes from the grid as it stands, with no result, and is
// empty if the size is refused.
NetworkDiagram Tasignacion1::networkDiagram(int step) {
  if (!calculated_) {
    const int tasks = costos.colCount() - 1, servers = costos.rowCount() - 1;
    const assignment::CellText cell = [this](int col, int row) -> const std::string& { return costos.cell(col, row); };
    const assignment::AssignmentReading read = assignment::ReadAssignment(tasks, servers, objective(), cell);
    if (read.refusal) return {};
    const int n = std::max(tasks, servers);
    return assignment::BuildAssignmentDiagram(read.problem, assignment::ReadAssignmentLabels(n, n, cell), nullptr,
                                              nullptr);
  }
  std::optional<assignment::StepAssignment> shown;
  // A negative step asks for none. That, or a step the document lacks, leaves shown empty, and the
  // diagram gets the result with a null step.
  if (step >= 0) shown = assignment::AssignmentAtStep(calculated_->problem, calculated_->labels, step);
  return assignment::BuildAssignmentDiagram(calculated_->problem, calculated_->labels, &calculated_->result,
                                            shown ? &*shown : nullptr);
}

TextReport Tasignacion1::exportReport() {
  TextReport report;
  assignment::WriteAssignmentReport(
      report, {commentLines(), objective(), GridTextsOf(costos), GridTextsOf(solucion), valor.caption()});
  return report;
}

// The positions are the format: loadRecord reads the objective from byte 0, the tasks from text 0
// and the servers from text 1. The result is not put here, since loading calculates it again.
void Tasignacion1::storeFields(ProblemRecord& record) const {
  record.bytes = {objectiveFlag()};
  record.texts = {ntareas.text(), nserv.text()};
}

// The order counts: the grid is sized before its cells are loaded, and the objective is set before
// calcularClick reads it. A record with too few bytes or texts makes at() throw std::out_of_range.
void Tasignacion1::loadRecord(const ProblemRecord& record) {
  loadComment(record);
  setObjectiveFlag(record.bytes.at(0));
  ntareas.setText(record.texts.at(0));
  nserv.setText(record.texts.at(1));
  ntareasChange();
  nservChange();
  loadCells(record);
  calcularClick();
}

}  // namespace nodra

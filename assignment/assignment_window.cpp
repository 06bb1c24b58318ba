#include "assignment/assignment_window.h"

#include <algorithm>
#include <iterator>

#include "assignment/assignment_report.h"
#include "assignment/assignment_solver.h"
#include "assignment/assignment_export.h"
#include "assignment/assignment_input.h"
#include "workspace/messages.h"
#include "workspace/problem_grid.h"
#include "workspace/text_report.h"

namespace nodra {

namespace {

ProblemWindowTraits AssignmentTraits() {
  ProblemWindowTraits t;
  t.formName = "asignacion1";
  t.caption = "El problema de Asignación";
  t.width = 640;
  t.height = 480;
  t.helpContext = 100;
  t.gridName = "costos";
  t.gridHint = "Introduzca etiquetas en los encabezados  y costos en el resto. Para asignaciones prohibidas: x ";
  t.closeButtonName = "salir";
  t.openFilter = "Asignación|*.asg|Todos los archivos|*.*";
  t.saveFilter = t.openFilter;
  t.defaultExt = "asg";
  t.record = &kAssignmentRecord;
  return t;
}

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

assignment::Objective ObjectiveOf(const ui::RadioButton& minimizar) {
  return minimizar.checked() ? assignment::Objective::Minimize : assignment::Objective::Maximize;
}

}  // namespace

Tasignacion1::Tasignacion1()
    : OptimizationWindow(AssignmentTraits(), "Solución:  ", 260, 140), costos(dataGrid()) {
  Label1.setCaption("Cantidad de tareas:");
  Label1.setHint("o Cantidad de columnas");
  Label1.setBounds(8, 34, 112, 16);
  ntareas.setText(kAssignmentTaskCheck.defaultText);
  ntareas.setHint("Ingrese un número entre 2 y 50");
  ntareas.setBounds(122, 31, 41, 21);
  ntareas.onChange = [this] { ntareasChange(); };
  ntareas.onExit = [this] { ntareasExit(); };

  Label2.setCaption("Cantidad de servidores:");
  Label2.setHint("o Cantidad de filas");
  Label2.setBounds(176, 34, 128, 16);
  nserv.setText(kAssignmentServerCheck.defaultText);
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
  trackProblemChanges({&ntareas, &nserv}, {}, {&Minimizar, &Maximizar});
}

void Tasignacion1::FormCreate() { FillAssignmentGridDefaults(costos); }

void Tasignacion1::Nuevo1Click() {
  FormCreate();
  Memo1DblClick();  // empties the comment and repaints it
  emptySolution();
  ntareas.setText(kAssignmentTaskCheck.defaultText);
  ntareasChange();
  nserv.setText(kAssignmentServerCheck.defaultText);
  nservChange();
}

void Tasignacion1::ntareasChange() { ApplySizeText(costos, ntareas.text(), kAssignmentTasks); }

void Tasignacion1::nservChange() { ApplySizeText(costos, nserv.text(), kAssignmentServers); }

void Tasignacion1::ntareasExit() {
  if (SizeAccepted(costos, kAssignmentTaskCheck)) return;
  ShowMessage(kAssignmentTaskCheck.message);
  ntareas.setText(kAssignmentTaskCheck.defaultText);
}

void Tasignacion1::nservExit() {
  if (SizeAccepted(costos, kAssignmentServerCheck)) return;
  ShowMessage(kAssignmentServerCheck.message);
  nserv.setText(kAssignmentServerCheck.defaultText);
}

void Tasignacion1::costosSetEditText(int col, int row, const std::string& value) {
  if (assignment::CellEdit edit = assignment::EditCostCell(col, row, value); edit.replace)
    costos.setCell(col, row, edit.text);
}

void Tasignacion1::calcularClick() {
  ntareasChange();
  nservChange();
  const int tasks = costos.colCount() - 1;
  const int servers = costos.rowCount() - 1;
  const assignment::CellText costCell = [this](int col, int row) { return costos.cell(col, row); };

  // A size typed beyond 50 may not have been checked yet: the field is still being
  // edited. The matrices hold no more than 50, so it is refused here as on leaving.
  const assignment::AssignmentReading read =
      assignment::ReadAssignment(tasks, servers, ObjectiveOf(Minimizar), costCell);
  if (read.refusal) {
    ShowMessage(read.refusal->message);
    ui::Edit& field = read.refusal->field == assignment::SizeField::Tasks ? ntareas : nserv;
    field.setText(assignment::kDefaultSizeText);
    return;
  }
  const int n = std::max(tasks, servers);
  solucion.setColCount(n + 1);
  solucion.setRowCount(n + 1);

  const assignment::AssignmentResult result = assignment::SolveAssignment(read.problem);

  edicion.setChecked(false);  // its click handler makes the labels headings again
  costos.setFixedCols(1);
  costos.setFixedRows(1);
  if (result.status != assignment::AssignmentStatus::Optimal) {
    ShowMessage(kInfeasibleMessage, kNoSolutionCaption);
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
}

void Tasignacion1::ExportarTexto1Click() {
  TextReport report;
  assignment::WriteAssignmentReport(
      report, {commentLines(),
               ObjectiveOf(Minimizar),
               {costos.colCount(), costos.rowCount(), [this](int col, int row) { return costos.cell(col, row); }},
               {solucion.colCount(), solucion.rowCount(),
                [this](int col, int row) { return solucion.cell(col, row); }},
               valor.caption()});
  saveExport(report.bytes());
}

void Tasignacion1::storeFields(ProblemRecord& record) const {
  record.bytes = {objectiveFlag()};
  record.texts = {ntareas.text(), nserv.text()};
}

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

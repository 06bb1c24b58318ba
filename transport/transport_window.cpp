/*
 * Links the size fields, cost grid and solution grid of the transportation window to the solver.
 * Changing a size field resizes the cost grid, and Calculate reads that grid, solves it and shows
 * the result. Calculate also leaves a snapshot in solved_, which stays empty until a problem has
 * been read completely and solved. The steps and the diagram solve that snapshot again with a
 * trace, so later edits in the grid do not alter them. Loading a record restores the inputs and
 * ends in the same Calculate.
 */
#include "transport/transport_window.h"

#include <cstdint>
#include <iterator>

#include "transport/costs_cell_rules.h"
#include "transport/transport_diagram.h"
#include "transport/transport_export.h"
#include "transport/transport_generator.h"
#include "transport/transport_input.h"
#include "transport/transport_report.h"
#include "transport/transport_settings.h"
#include "transport/transport_solver.h"
#include "workspace/messages.h"
#include "workspace/problem_grid.h"
#include "workspace/run_time_error.h"
#include "workspace/text_report.h"

namespace nodra {

namespace {

// The declared size has to match the number of strings: 15 lines of text and 14 blank ones make
// 29. With fewer strings the remaining entries would be null pointers, not blank lines.
const char* const kDefaultComment[29] = {"En el problema de Transporte se ",
                                         "tienen m orígenes y n destinos.",
                                         "Cada origen tiene una cantidad de ",
                                         "mercadería en oferta y cada ",
                                         "destino tiene una demanda.",
                                         "El problema consiste en decidir de ",
                                         "qué manera satisfacer esas ",
                                         "demandas, es decir, qué cantidades ",
                                         "se enviarán desde cada origen a ",
                                         "cada destino de modo de minimizar ",
                                         "el valor global.Si la oferta global ",
                                         "supera a la demanda no se enviará ",
                                         "toda la oferta.Si la demanda global ",
                                         "supera a la oferta, no se enviará toda",
                                         "la demanda.",
                                         "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

}  // namespace

// The handlers set here capture this, so the window has to stay at the same address for as long as
// its controls can call them.
Ttransporte::Ttransporte()
    : ObjectiveSolutionWindow(transport::TransportWindowSettings(), "Solución: ", 244, 144), costos(dataGrid()) {
  label1.setCaption("Cantidad de orígenes:");
  label1.setHint("o Cantidad de filas");
  label1.setBounds(8, 34, 122, 16);
  norigenes.setText(transport::kOriginRange.resetText);
  norigenes.setHint("Ingrese un número entre 2 y 50");
  norigenes.setBounds(134, 31, 36, 21);
  norigenes.onChange = [this] { norigenesChange(); };
  norigenes.onExit = [this] { norigenesExit(); };

  Label2.setCaption("Cantidad de destinos:");
  Label2.setHint("o Cantidad de columnas");
  Label2.setBounds(186, 34, 122, 16);
  ndestinos.setText(transport::kDestinationRange.resetText);
  ndestinos.setHint("Ingrese un número  entre 2 y 50");
  ndestinos.setBounds(312, 31, 36, 21);
  ndestinos.onChange = [this] { ndestinosChange(); };
  ndestinos.onExit = [this] { ndestinosExit(); };

  Label5.setCaption("Matriz de datos:");
  Label5.setBounds(8, 58, 96, 16);
  edicion.setBounds(110, 57, 246, 17);
  // The grid keeps its pixels whatever the sizes: six columns and rows of cells show,
  // the rest through the scroll bars the size checks give it.
  costos.setBounds(8, 76, 348, 144);
  costos.onSetEditText = [this](int col, int row, const std::string& value) { costosSetEditText(col, row, value); };
  // A double click on the grid fills in the defaults again through the same method that the
  // constructor and Nuevo1Click use.
  costos.onDblClick = [this] { FormCreate(); };

  Memo1.setBounds(364, 30, 260, 220);
  Memo1.setLines({std::begin(kDefaultComment), std::end(kDefaultComment)});

  activeControl = &norigenes;
  tabOrder = {&norigenes, &ndestinos, &edicion, &costos, &Memo1, &Minimizar, &Maximizar};
  FormCreate();
  offerRandomProblems(
      {RandomProblemKind::Transport, transport::kTransportRandomLimits, transport::GenerateTransportProblem});
  trackProblemChanges({&norigenes, &ndestinos}, {}, {&Minimizar, &Maximizar});
  allowPasteGrowth({{&norigenes, transport::kTransportOrigins, transport::kOriginRange.max},
                    {&ndestinos, transport::kTransportDestinations, transport::kDestinationRange.max}});
}

void Ttransporte::FormCreate() { transport::FillTransportGridDefaults(costos); }

// The snapshot goes first, so from here on the steps answer with their "calculate first" message
// and the diagram draws the typed grid.
void Ttransporte::Nuevo1Click() {
  solved_.reset();
  FormCreate();
  Memo1DblClick();
  emptySolution();
  norigenes.setText(transport::kOriginRange.resetText);
  ndestinos.setText(transport::kDestinationRange.resetText);
  // Both change handlers are called directly, as in loadRecord, so the grid follows the new texts
  // without relying on setText to raise onChange.
  norigenesChange();
  ndestinosChange();
}

void Ttransporte::norigenesChange() { ApplySizeText(costos, norigenes.text(), transport::kTransportOrigins); }

void Ttransporte::ndestinosChange() { ApplySizeText(costos, ndestinos.text(), transport::kTransportDestinations); }

// The check counts the grid's rows instead of parsing the field. Two rows are not origins, so a
// grid of 7 rows is tested as 5 origins.
void Ttransporte::norigenesExit() {
  if (auto refusal = CheckSize(costos.rowCount() - 2, transport::kOriginRange)) refuseSize(norigenes, *refusal);
  // Scroll bars once the grid outgrows its six rows or columns of pixels; never removed.
  if (costos.rowCount() > 5 || costos.colCount() > 5) costos.setScrollBars(ui::ScrollBars::Both);
}

void Ttransporte::ndestinosExit() {
  if (auto refusal = CheckSize(costos.colCount() - 2, transport::kDestinationRange))
    refuseSize(ndestinos, *refusal);
  // Set whatever the column count is, whereas leaving the origins field looks at the grid's size
  // first.
  costos.setScrollBars(ui::ScrollBars::Both);
}

// One edit can turn into several cell writes, or none. They are applied in the order the rule
// returns them.
void Ttransporte::costosSetEditText(int col, int row, const std::string& value) {
  for (const transport::CellWrite& w : transport::CostsSetEditText(col, row, value))
    costos.setCell(w.col, w.row, w.text);
}

// The size fields are applied again first, so the grid is read at the sizes now typed.
void Ttransporte::calcularClick() {
  norigenesChange();
  ndestinosChange();
  solved_.reset();  // a refused or overflowing Calculate leaves no steps
  // Reads the live grid, so the view and the snapshot built further down see the forbidden marks
  // written in between. The explicit return type keeps this a reference; without it the lambda
  // would return a copy of each text.
  const transport::CellReader cell = [this](int col, int row) -> const std::string& { return costos.cell(col, row); };
  const transport::TransportInput input =
      transport::ReadTransport(cell, costos.rowCount(), costos.colCount(), objective());
  switch (input.status) {
    case transport::InputStatus::SizeRefused:
      // A size typed beyond the grid's cells, its field not left yet: refused as on
      // leaving the field, before anything is read.
      for (const SizeRefusal& refusal : input.refusals)
        refuseSize(sizeField(refusal.range == &transport::kOriginRange), refusal);
      return;
    case transport::InputStatus::MissingAmounts:
      ShowMessage(transport::kMissingAmountsMessage);
      return;
    case transport::InputStatus::Overflow:
    case transport::InputStatus::Ready:
      break;
  }

  // Window steps: the unreadable costs read "x" from now on, even when a later cost
  // overflows; the solution grid takes the balanced problem's size before solving.
  for (const transport::CellWrite& w : input.forbiddenMarks) costos.setCell(w.col, w.row, w.text);
  // Thrown before the solution grid is resized and with solved_ already reset, so the previous
  // solution stays on display but has no steps.
  if (input.status == transport::InputStatus::Overflow) throw RunTimeError(input.overflowMessage);
  const transport::TransportProblem& problem = input.problem;
  // One column and one row more than the problem: m = 3 and n = 4 give 5 columns and 4 rows. This
  // size remains when the problem turns out infeasible, since the view's own size is applied only
  // after that return.
  solucion.setColCount(problem.n + 1);
  solucion.setRowCount(problem.m + 1);

  const transport::TransportSolution solution = transport::SolveTransport(problem);
  const transport::TransportView view = transport::PresentTransport(solution, cell);
  // Stored before the infeasible case returns, so the steps can also explain why there is no plan.
  // A new object is made each time, so a steps document still holding the previous snapshot keeps
  // its own data.
  solved_ = std::make_shared<const transport::SolvedTransportProblem>(transport::RecordSolvedTransport(problem, cell));

  endLabelEditing();
  if (view.infeasible) {
    ShowMessage(kInfeasibleMessage, kNoSolutionCaption);
    noteCalculated();  // an infeasible problem is a result too
    return;
  }
  solucion.setColCount(view.colCount);
  solucion.setRowCount(view.rowCount);
  for (const transport::CellWrite& w : view.cells) solucion.setCell(w.col, w.row, w.text);
  solucion.setHeight(costos.height());
  solucion.setWidth(costos.width());
  valor.setCaption(view.valueCaption);
  solucion.repaint();
  noteCalculated();
}

// Calculate solves without a trace; the pivots are recorded only here and in networkDiagram, by
// solving the snapshot again. The document shares ownership of problem, solution and trace, so it
// can outlive this call and the next Calculate.
StepsDocument Ttransporte::stepsDocument() {
  if (!solved_)
    return StepsDocument::Message(caption(), "Todavía no hay pasos que mostrar: calcule el problema primero.");
  transport::TransportTrace trace;
  auto solution =
      std::make_shared<const transport::TransportSolution>(transport::SolveTransport(solved_->problem, {}, &trace));
  return transport::BuildTransportSteps(solved_, solution, std::make_shared<const transport::TransportTrace>(std::move(trace)));
}

// Without a snapshot the diagram comes from the cells as typed and step is ignored. The two rows
// and two columns that are not routes are subtracted from the grid's counts.
NetworkDiagram Ttransporte::networkDiagram(int step) {
  if (!solved_)
    return transport::TypedTransportDiagram(
        [this](int col, int row) -> const std::string& { return costos.cell(col, row); }, costos.rowCount() - 2,
        costos.colCount() - 2);
  transport::TransportTrace trace;
  const transport::TransportSolution solution = transport::SolveTransport(solved_->problem, {}, &trace);
  return transport::SolvedTransportDiagram(*solved_, solution, trace, step);
}

// Takes the texts both grids hold at this moment, and the value caption, rather than the snapshot.
TextReport Ttransporte::exportReport() {
  TextReport report;
  transport::WriteTransportReport(
      report, {commentLines(), objective(), GridTextsOf(costos), GridTextsOf(solucion), valor.caption()});
  return report;
}

// The positions are a contract with loadRecord: origins are text 0, destinations text 1, and the
// objective is byte 0.
void Ttransporte::storeFields(ProblemRecord& record) const {
  record.bytes = {objectiveFlag()};
  record.texts = {norigenes.text(), ndestinos.text()};
}

// The sizes are applied before the cells so that the grid already has its shape when they are
// loaded. Calculate comes last because it needs the objective, sizes and cells; it rebuilds the
// solution, and can show its messages, for example for an infeasible problem, during a load.
void Ttransporte::loadRecord(const ProblemRecord& record) {
  loadComment(record);
  setObjectiveFlag(record.bytes.at(0));
  norigenes.setText(record.texts.at(0));
  ndestinos.setText(record.texts.at(1));
  norigenesChange();
  ndestinosChange();
  loadCells(record);
  calcularClick();
}

}  // namespace nodra

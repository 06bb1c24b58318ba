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

TransportWindow::TransportWindow()
    : ObjectiveSolutionWindow(transport::TransportWindowSettings(), "Solución: ", 244, 144), costs(dataGrid()) {
  originCountLabel.setCaption("Cantidad de orígenes:");
  originCountLabel.setHint("o Cantidad de filas");
  originCountLabel.setBounds(8, 34, 122, 16);
  originCount.setText(transport::kOriginRange.resetText);
  originCount.setHint("Ingrese un número entre 2 y 50");
  originCount.setBounds(134, 31, 36, 21);
  originCount.onChange = [this] { originCountChanged(); };
  originCount.onExit = [this] { originCountExited(); };

  destinationCountLabel.setCaption("Cantidad de destinos:");
  destinationCountLabel.setHint("o Cantidad de columnas");
  destinationCountLabel.setBounds(186, 34, 122, 16);
  destinationCount.setText(transport::kDestinationRange.resetText);
  destinationCount.setHint("Ingrese un número  entre 2 y 50");
  destinationCount.setBounds(312, 31, 36, 21);
  destinationCount.onChange = [this] { destinationCountChanged(); };
  destinationCount.onExit = [this] { destinationCountExited(); };

  matrixLabel.setCaption("Matriz de datos:");
  matrixLabel.setBounds(8, 58, 96, 16);
  editLabels.setBounds(110, 57, 246, 17);
  // The grid keeps its pixels whatever the sizes: six columns and rows of cells show,
  // the rest through the scroll bars the size checks give it. The label columns
  // are as wide as "Oferta" and "Demanda" need in bold, so that neither is shrunk.
  costs.setBounds(8, 76, 352, 144);
  costs.setColWidth(0, 50);
  costs.setColWidth(1, 70);
  costs.onSetEditText = [this](int col, int row, const std::string& value) { costsEdited(col, row, value); };
  costs.onDblClick = [this] { fillDefaults(); };

  commentMemo.setBounds(364, 30, 260, 220);
  commentMemo.setLines({std::begin(kDefaultComment), std::end(kDefaultComment)});

  activeControl = &originCount;
  tabOrder = {&originCount, &destinationCount, &editLabels, &costs, &commentMemo, &minimize, &maximize};
  fillDefaults();
  offerRandomProblems(
      {RandomProblemKind::Transport, transport::kTransportRandomLimits, transport::GenerateTransportProblem});
  trackProblemChanges({&originCount, &destinationCount}, {}, {&minimize, &maximize});
  allowPasteGrowth({{&originCount, transport::kTransportOrigins, transport::kOriginRange.max},
                    {&destinationCount, transport::kTransportDestinations, transport::kDestinationRange.max}});
}

void TransportWindow::fillDefaults() { transport::FillTransportGridDefaults(costs); }

void TransportWindow::newClicked() {
  solved_.reset();
  fillDefaults();
  commentDoubleClicked();
  emptySolution();
  originCount.setText(transport::kOriginRange.resetText);
  destinationCount.setText(transport::kDestinationRange.resetText);
  originCountChanged();
  destinationCountChanged();
}

void TransportWindow::originCountChanged() { ApplySizeText(costs, originCount.text(), transport::kTransportOrigins); }

void TransportWindow::destinationCountChanged() { ApplySizeText(costs, destinationCount.text(), transport::kTransportDestinations); }

void TransportWindow::originCountExited() {
  if (auto refusal = CheckSize(costs.rowCount() - 2, transport::kOriginRange)) refuseSize(originCount, *refusal);
  // Scroll bars once the grid outgrows its six rows or columns of pixels; never removed.
  if (costs.rowCount() > 5 || costs.colCount() > 5) costs.setScrollBars(ui::ScrollBars::Both);
}

void TransportWindow::destinationCountExited() {
  if (auto refusal = CheckSize(costs.colCount() - 2, transport::kDestinationRange))
    refuseSize(destinationCount, *refusal);
  costs.setScrollBars(ui::ScrollBars::Both);
}

void TransportWindow::costsEdited(int col, int row, const std::string& value) {
  const transport::CostsCellEdit edit = transport::CostsSetEditText(col, row, value);
  for (const transport::CellWrite& w : edit.writes) costs.setCell(w.col, w.row, w.text);
  costs.setNotice(col, row, edit.notice);
}

void TransportWindow::calculateClicked() {
  originCountChanged();
  destinationCountChanged();
  solved_.reset();  // a refused or overflowing Calculate leaves no steps
  const transport::CellReader cell = [this](int col, int row) -> const std::string& { return costs.cell(col, row); };
  const transport::TransportInput input =
      transport::ReadTransport(cell, costs.rowCount(), costs.colCount(), objective());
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
  for (const transport::CellWrite& w : input.forbiddenMarks) costs.setCell(w.col, w.row, w.text);
  if (input.status == transport::InputStatus::Overflow) throw RunTimeError(input.overflowMessage);
  const transport::TransportProblem& problem = input.problem;
  solution.setColCount(problem.n + 1);
  solution.setRowCount(problem.m + 1);

  const transport::TransportSolution result = transport::SolveTransport(problem);
  const transport::TransportView view = transport::PresentTransport(result, cell);
  solved_ = std::make_shared<const transport::SolvedTransportProblem>(transport::RecordSolvedTransport(problem, cell));

  endLabelEditing();
  if (view.infeasible) {
    ShowMessage(kInfeasibleMessage, kNoSolutionCaption);
    noteCalculated();  // an infeasible problem is a result too
    return;
  }
  solution.setColCount(view.colCount);
  solution.setRowCount(view.rowCount);
  for (const transport::CellWrite& w : view.cells) solution.setCell(w.col, w.row, w.text);
  solution.setHeight(costs.height());
  solution.setWidth(costs.width());
  value.setCaption(view.valueCaption);
  solution.repaint();
  noteCalculated();
}

StepsDocument TransportWindow::stepsDocument() {
  if (!solved_)
    return StepsDocument::Message(caption(), "Todavía no hay pasos que mostrar: calcule el problema primero.");
  transport::TransportTrace trace;
  auto solution =
      std::make_shared<const transport::TransportSolution>(transport::SolveTransport(solved_->problem, {}, &trace));
  return transport::BuildTransportSteps(solved_, solution, std::make_shared<const transport::TransportTrace>(std::move(trace)));
}

NetworkDiagram TransportWindow::networkDiagram(int step) {
  if (!solved_)
    return transport::TypedTransportDiagram(
        [this](int col, int row) -> const std::string& { return costs.cell(col, row); }, costs.rowCount() - 2,
        costs.colCount() - 2);
  transport::TransportTrace trace;
  const transport::TransportSolution solution = transport::SolveTransport(solved_->problem, {}, &trace);
  return transport::SolvedTransportDiagram(*solved_, solution, trace, step);
}

TextReport TransportWindow::exportReport() {
  TextReport report;
  transport::WriteTransportReport(
      report, {commentLines(), objective(), GridTextsOf(costs), GridTextsOf(solution), value.caption()});
  return report;
}

void TransportWindow::storeFields(ProblemRecord& record) const {
  record.bytes = {objectiveFlag()};
  record.texts = {originCount.text(), destinationCount.text()};
}

void TransportWindow::loadRecord(const ProblemRecord& record) {
  loadComment(record);
  setObjectiveFlag(record.bytes.at(0));
  originCount.setText(record.texts.at(0));
  destinationCount.setText(record.texts.at(1));
  originCountChanged();
  destinationCountChanged();
  loadCells(record);
  calculateClicked();
}

// The steps show the defined method (workspace/step_methods.h).
std::vector<StepMethod> TransportWindow::stepMethods() const {
  if (!calculatedRevision()) return {};
  return {{"esquina-noroeste", "Esquina noroeste"}};
}

}  // namespace nodra

/*
 * Connects the window's controls to the functions that read, solve and present a flow problem.
 * Calculate reads the grid, solves, fills the result memo and keeps the problem with its labels in
 * solved_. The steps solve that kept copy again with a trace, so later edits do not alter them;
 * the diagram does the same until something changes, then draws the grid as typed. Loading a
 * record sets the node count before the cells.
 */
#include "flow/flow_window.h"

#include <algorithm>
#include <utility>

#include "flow/flow_diagram.h"
#include "flow/flow_export.h"
#include "flow/flow_generator.h"
#include "flow/flow_input.h"
#include "flow/flow_report.h"
#include "flow/flow_settings.h"
#include "flow/flow_steps.h"
#include "flow/max_flow.h"
#include "workspace/messages.h"
#include "workspace/problem_grid.h"
#include "workspace/text_report.h"

namespace nodra {

namespace {

// All 32 entries are written out because one left off would be a null pointer, which cannot become
// a string line.
const char* const kDefaultComment[32] = {"",
                                         "El problema consiste en encontrar cuál ",
                                         "es el flujo máximo que puede circular ",
                                         "por una red desde el nodo origen (el ",
                                         "primero) al nodo destino (el último).",
                                         "",
                                         "Para esto se ingresa en la matriz de  ",
                                         "datos la capacidad de cada arco.",
                                         "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                         "", "", "", "", "", "", ""};

}  // namespace

// capacidad is a reference to the grid owned by the base class, which is constructed first.
Tflujo::Tflujo() : ProblemWindow(flow::FlowWindowSettings()), capacidad(dataGrid()) {
  Label1.setCaption("Cantidad de nodos");
  Label1.setHint("o Cantidad de lugares");
  Label1.setBounds(8, 36, 110, 16);
  nnodos.setText(flow::kFlowNodeRange.resetText);
  nnodos.setHint("Ingrese un número entre 2 y 50");
  nnodos.setBounds(122, 33, 41, 21);
  nnodos.onChange = [this] { nnodosChange(); };
  edicion.setBounds(176, 35, 210, 17);
  Label2.setCaption("Matriz de datos");
  ui::Font heading;
  heading.bold = true;
  heading.color = ui::kMaroon;
  Label2.setFont(heading);
  Label2.setBounds(8, 64, 120, 16);
  capacidad.setBounds(8, 82, 370, 340);
  capacidad.onSetEditText = [this](int col, int row, const std::string& value) {
    capacidadSetEditText(col, row, value);
  };
  Memo1.setBounds(386, 30, 240, 190);
  Memo1.setLines({std::begin(kDefaultComment), std::end(kDefaultComment)});
  Memo2.setBounds(386, 226, 240, 196);
  Memo2.setVerticalScrollBar(true);
  growing.push_back(&Memo2);  // an enlarged window gives the report room
  activeControl = &nnodos;
  tabOrder = {&nnodos, &edicion, &capacidad, &Memo1, &Memo2};
  // While the constructor runs, this virtual call reaches Tflujo's own FormCreate, even for a
  // derived class.
  FormCreate();
  offerRandomProblems({RandomProblemKind::Flow, flow::kFlowRandomLimits, [](const RandomProblemOptions& o) {
                         return std::optional<GeneratedProblem>(flow::GenerateFlowProblem(o));
                       }});
  trackProblemChanges({&nnodos}, {}, {});
  allowPasteGrowth({{&nnodos, flow::kFlowNodeCount, flow::kFlowNodeRange.max}});
}

void Tflujo::FormCreate() { FillNodeGridDefaults(capacidad); }

void Tflujo::Nuevo1Click() {
  FormCreate();
  Memo1DblClick();
}

void Tflujo::nnodosChange() { ApplySizeText(capacidad, nnodos.text(), flow::kFlowNodeCount); }

void Tflujo::capacidadSetEditText(int col, int row, const std::string& value) {
  // An overflowing number throws here, before either setCell, so the rule's changes are applied
  // together or not at all.
  flow::CapacityCellEdit edit = flow::CapacityCellEditRule(col, row, value);
  if (edit.cellText) capacidad.setCell(col, row, *edit.cellText);
  // A label typed at column 0, row 2 goes to column 2, row 0.
  if (edit.labelCopy) capacidad.setCell(edit.labelCopy->col, edit.labelCopy->row, edit.labelCopy->text);
}

void Tflujo::calcularClick() {
  const flow::CellTexts cells = capacityTexts();
  flow::FlowRead read = flow::ReadFlow(cells, {nnodos.text()});
  // A refusal returns before anything is replaced: the memo and solved_ keep the previous
  // calculation.
  if (!read.problem) {
    refuseSize(nnodos, read.refusal);
    return;
  }
  const flow::MaxFlowResult result = flow::SolveMaxFlow(*read.problem);
  endLabelEditing();
  // `cells` reads the grid at each call, so the labels are those present after endLabelEditing,
  // not those at the click.
  flow::FlowLabels labels = flow::ReadFlowLabels(read.problem->n, cells);
  // PresentMaxFlow can throw when the total overflows. Because solved_ is set afterwards, the memo
  // and the kept problem still belong to the same earlier calculation. The moves below come last,
  // once both values have been read.
  applyView(flow::PresentMaxFlow(result, labels));
  solved_ = Solved{std::move(*read.problem), std::move(labels)};
  noteCalculated();
}

StepsDocument Tflujo::stepsDocument() {
  if (!solved_) return StepsDocument::Message(caption(), kCalculateFirstMessage);
  // Solved again with a trace: the window keeps only the problem and its labels.
  flow::MaxFlowTrace trace;
  // The returned result is dropped; only the trace is needed.
  flow::SolveMaxFlow(solved_->problem, &trace);
  return flow::BuildFlowSteps(solved_->problem, solved_->labels, std::move(trace));
}

NetworkDiagram Tflujo::networkDiagram(int step) {
  // Steps can be drawn only while the kept problem still matches the window; after a change,
  // `step` is ignored and the typed network is shown.
  if (solved_ && !changedSinceCalculate()) {
    flow::MaxFlowTrace trace;
    flow::SolveMaxFlow(solved_->problem, &trace);
    return flow::SolvedFlowDiagram(solved_->problem, solved_->labels, trace, step);
  }
  // As typed: the nodes the grid shows now, at most as many as Calculate accepts.
  const int shown = std::min(capacidad.colCount(), capacidad.rowCount()) - 1;
  // One row and one column are headings, so a 6 x 6 grid shows 5 nodes. A grid with no rows would
  // give -1, which the clamp raises to 0.
  const int n = std::clamp(shown, 0, int(flow::kFlowNodeRange.max));
  const flow::CellTexts cells = capacityTexts();
  return flow::TypedFlowDiagram(flow::ReadTypedNetwork(n, cells), flow::ReadFlowLabels(n, cells));
}

flow::CellTexts Tflujo::capacityTexts() const {
  // The function holds `this` and returns references into the grid, so it must not outlive the
  // window.
  return [this](int col, int row) -> const std::string& { return capacidad.cell(col, row); };
}

void Tflujo::applyView(flow::MaxFlowView view) {
  Memo2.setLines(std::move(view.resultLines));
  Memo2.repaint();
}

TextReport Tflujo::exportReport() {
  TextReport report;
  flow::WriteMaxFlowExport(report, {Memo1.lines(), GridTextsOf(capacidad), Memo2.lines()});
  return report;
}

void Tflujo::storeFields(ProblemRecord& record) const { record.texts = {nnodos.text()}; }

void Tflujo::loadRecord(const ProblemRecord& record) {
  loadComment(record);
  nnodos.setText(record.texts.at(0));
  // Called directly so that the grid has its new size before loadCells fills it.
  nnodosChange();
  loadCells(record);
}

}  // namespace nodra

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

FlowWindow::FlowWindow() : ProblemWindow(flow::FlowWindowSettings()), capacities(dataGrid()) {
  nodeCountLabel.setCaption("Cantidad de nodos");
  nodeCountLabel.setHint("o Cantidad de lugares");
  nodeCountLabel.setBounds(8, 36, 110, 16);
  nodeCount.setText(flow::kFlowNodeRange.resetText);
  nodeCount.setHint("Ingrese un número entre 2 y 50");
  nodeCount.setBounds(122, 33, 41, 21);
  nodeCount.onChange = [this] { nodeCountChanged(); };
  editLabels.setBounds(176, 35, 210, 17);
  matrixLabel.setCaption("Matriz de datos");
  ui::Font heading;
  heading.bold = true;
  heading.color = ui::kMaroon;
  matrixLabel.setFont(heading);
  matrixLabel.setBounds(8, 64, 120, 16);
  capacities.setBounds(8, 82, 370, 340);
  capacities.onSetEditText = [this](int col, int row, const std::string& value) {
    capacitiesEdited(col, row, value);
  };
  commentMemo.setBounds(386, 30, 240, 190);
  commentMemo.setLines({std::begin(kDefaultComment), std::end(kDefaultComment)});
  resultMemo.setBounds(386, 226, 240, 196);
  resultMemo.setVerticalScrollBar(true);
  growing.push_back(&resultMemo);  // an enlarged window gives the report room
  activeControl = &nodeCount;
  tabOrder = {&nodeCount, &editLabels, &capacities, &commentMemo, &resultMemo};
  fillDefaults();
  offerRandomProblems({RandomProblemKind::Flow, flow::kFlowRandomLimits, [](const RandomProblemOptions& o) {
                         return std::optional<GeneratedProblem>(flow::GenerateFlowProblem(o));
                       }});
  trackProblemChanges({&nodeCount}, {}, {});
  allowPasteGrowth({{&nodeCount, flow::kFlowNodeCount, flow::kFlowNodeRange.max}});
}

void FlowWindow::fillDefaults() { FillNodeGridDefaults(capacities); }

void FlowWindow::newClicked() {
  fillDefaults();
  commentDoubleClicked();
}

void FlowWindow::nodeCountChanged() { ApplySizeText(capacities, nodeCount.text(), flow::kFlowNodeCount); }

void FlowWindow::capacitiesEdited(int col, int row, const std::string& value) {
  flow::CapacityCellEdit edit = flow::CapacityCellEditRule(col, row, value);
  if (edit.cellText) capacities.setCell(col, row, *edit.cellText);
  if (edit.labelCopy) capacities.setCell(edit.labelCopy->col, edit.labelCopy->row, edit.labelCopy->text);
  capacities.setNotice(col, row, edit.notice);
}

void FlowWindow::calculateClicked() {
  const flow::CellTexts cells = capacityTexts();
  flow::FlowRead read = flow::ReadFlow(cells, {nodeCount.text()});
  if (!read.problem) {
    refuseSize(nodeCount, read.refusal);
    return;
  }
  const flow::MaxFlowResult result = flow::SolveMaxFlow(*read.problem);
  endLabelEditing();
  flow::FlowLabels labels = flow::ReadFlowLabels(read.problem->n, cells);
  applyView(flow::PresentMaxFlow(result, labels));
  solved_ = Solved{std::move(*read.problem), std::move(labels)};
  noteCalculated();
}

StepsDocument FlowWindow::stepsDocument() {
  if (!solved_) return StepsDocument::Message(caption(), kCalculateFirstMessage);
  // Solved again with a trace: the window keeps only the problem and its labels.
  flow::MaxFlowTrace trace;
  if (stepMethod() == "camino-mas-corto")
    flow::SolveMaxFlowByShortestPaths(solved_->problem.n, solved_->problem.capacity, &trace);
  else
    flow::SolveMaxFlow(solved_->problem, &trace);
  return flow::BuildFlowSteps(solved_->problem, solved_->labels, std::move(trace));
}

NetworkDiagram FlowWindow::networkDiagram(int step) {
  if (solved_ && !changedSinceCalculate()) {
    flow::MaxFlowTrace trace;
    flow::SolveMaxFlow(solved_->problem, &trace);
    return flow::SolvedFlowDiagram(solved_->problem, solved_->labels, trace, step);
  }
  // As typed: the nodes the grid shows now, at most as many as Calculate accepts.
  const int shown = std::min(capacities.colCount(), capacities.rowCount()) - 1;
  const int n = std::clamp(shown, 0, int(flow::kFlowNodeRange.max));
  const flow::CellTexts cells = capacityTexts();
  return flow::TypedFlowDiagram(flow::ReadTypedNetwork(n, cells), flow::ReadFlowLabels(n, cells));
}

flow::CellTexts FlowWindow::capacityTexts() const {
  return [this](int col, int row) -> const std::string& { return capacities.cell(col, row); };
}

void FlowWindow::applyView(flow::MaxFlowView view) {
  resultMemo.setLines(std::move(view.resultLines));
  resultMemo.repaint();
}

TextReport FlowWindow::exportReport() {
  TextReport report;
  flow::WriteMaxFlowExport(report, {commentMemo.lines(), GridTextsOf(capacities), resultMemo.lines()});
  return report;
}

void FlowWindow::storeFields(ProblemRecord& record) const { record.texts = {nodeCount.text()}; }

void FlowWindow::loadRecord(const ProblemRecord& record) {
  loadComment(record);
  nodeCount.setText(record.texts.at(0));
  nodeCountChanged();
  loadCells(record);
}

// The steps show the defined method (workspace/step_methods.h).
std::vector<StepMethod> FlowWindow::stepMethods() const {
  if (!calculatedRevision()) return {};
  return {{"etiquetado", "Etiquetado"}, {"camino-mas-corto", "Camino más corto (Edmonds y Karp)"}};
}

}  // namespace nodra

/*
 * Connects the controls of the maximum-flow window to its document and its grid. The node count is
 * applied to the grid as a size, and each cell edit passes through a rule that decides what the
 * grid then shows. Calculate has the document solve first and present second, and the view it
 * gives back fills the result memo. Export takes the texts as they stand and solves nothing.
 */
#include "flow/flow_window.h"

#include <algorithm>
#include <utility>

#include "flow/flow_export.h"
#include "flow/flow_kind.h"
#include "flow/flow_settings.h"
#include "workspace/messages.h"
#include "workspace/text_report.h"
#include "workspace/windows/problem_grid.h"

namespace nodra {

// The grid is a reference to the one dataGrid() returns; the base class is constructed first, so
// it can be bound here.
FlowWindow::FlowWindow()
    : ProblemWindow(flow::FlowWindowSettings(), "SpeedButton6", std::make_unique<FlowDocument>()),
      capacities(dataGrid()) {
  nodeCountLabel.setCaption("Cantidad de nodos");
  nodeCountLabel.setHint("o Cantidad de lugares");
  nodeCountLabel.setBounds(8, 36, 110, 16);
  // Set before onChange is attached, so this first text cannot run nodeCountChanged in a
  // half-built window.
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
  capacities.onSetEditText = [this](int col, int row, const std::string& value) { capacitiesEdited(col, row, value); };
  commentMemo.setBounds(386, 30, 240, 190);
  commentMemo.setLines(FlowDocument::NewComment());
  resultMemo.setBounds(386, 226, 240, 196);
  resultMemo.setVerticalScrollBar(true);
  growing.push_back(&resultMemo);  // an enlarged window gives the report room
  activeControl = &nodeCount;
  tabOrder = {&nodeCount, &editLabels, &capacities, &commentMemo, &resultMemo};
  fillDefaults();
  offerRandomProblems(FlowKind());
  trackProblemChanges({&nodeCount}, {}, {});
  allowPasteGrowth({{&nodeCount, flow::kFlowNodeCount, flow::kFlowNodeRange.max}});
  showsResults({&resultMemo});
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
  // Set on every edit, so the notice of an earlier edit does not outlast it.
  capacities.setNotice(col, row, edit.notice);
}

void FlowWindow::calculateClicked() {
  // A refused size returns before the memo is touched or the calculation noted, so the previous
  // report stays on view.
  if (std::optional<SizeRefusal> refusal = flowDocument().solveFlow()) {
    refuseSize(nodeCount, *refusal);
    return;
  }
  endLabelEditing();
  applyView(flowDocument().presentFlow());
  noteCalculated();
}

void FlowWindow::applyView(flow::MaxFlowView view) {
  resultMemo.setLines(std::move(view.resultLines));
  resultMemo.repaint();
}

TextReport FlowWindow::exportReport() {
  TextReport report;
  // The results are the memo's current lines, whatever calculation they came from.
  flow::WriteMaxFlowExport(report, {commentMemo.lines(), GridTextsOf(capacities), resultMemo.lines()});
  return report;
}

void FlowWindow::loadRecord(const ProblemRecord& record) {
  loadComment(record);
  // The count goes in before the cells, so the grid has its size when they are loaded; at(0)
  // throws if the record holds no texts.
  nodeCount.setText(record.texts.at(0));
  nodeCountChanged();
  loadCells(record);
}

}  // namespace nodra

/*
 * Connects the controls of the distance window to its document and to the rules for cost cells.
 * Edits pass through those rules, which return the cells to write, so symmetric mode is kept in
 * the grid itself. Calculate goes through the document in a fixed order: start, read the matrix,
 * settle the origin if the model asks for one, finish. Its result lines then go to the memo, and
 * any refusal on the way ends the run with the memo empty. New and opening a record both make the
 * document forget the last Calculate before they change the controls.
 */
#include "distance/distance_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "distance/cost_cell_rules.h"
#include "distance/distance_export.h"
#include "distance/distance_kind.h"
#include "distance/distance_limits.h"
#include "distance/distance_settings.h"
#include "distance/distance_texts.h"
#include "distance/origin_question.h"
#include "workspace/text_report.h"
#include "workspace/windows/problem_grid.h"
#include "workspace/windows/show_message.h"

namespace nodra {

namespace {

constexpr int kLastModel = int(distance::DistanceModel::SalesmanTour);

// An index out of range is pulled to the nearest end, so -1, no item selected, gives model 0
// rather than an invalid enum value.
distance::DistanceModel ModelOf(int itemIndex) { return distance::DistanceModel(std::clamp(itemIndex, 0, kLastModel)); }

}  // namespace

// The costs member is a reference to the grid that dataGrid() returns, not a second grid, so it
// can be bound only once the base class is built.
DistanceWindow::DistanceWindow()
    : ProblemWindow(distance::DistanceWindowSettings(), "salir", std::make_unique<DistanceDocument>()),
      costs(dataGrid()) {
  closeButton.onClick = [this] { closeButtonClicked(); };
  closeItem.onClick = [this] { closeButtonClicked(); };

  nodeCountLabel.setCaption("Cantidad de nodos");
  nodeCountLabel.setHint("o Cantidad de lugares");
  nodeCountLabel.setBounds(8, 36, 110, 16);
  nodeCount.setText(distance::kNodeRange.resetText);
  nodeCount.setHint("Ingrese un número entre 2 y 50");
  nodeCount.setBounds(122, 33, 41, 21);
  nodeCount.onChange = [this] { nodeCountChanged(); };
  nodeCount.onEnter = [this] { nodeCountExited(); };
  nodeCount.onExit = [this] { nodeCountExited(); };
  editLabels.setBounds(168, 35, 200, 17);

  matrixLabel.setCaption("Matriz de distancias o de costos:");
  matrixLabel.setBounds(8, 62, 200, 16);
  // The size a node count of 5 gives the grid: 6 columns, 7 rows of pixels.
  costs.setBounds(8, 80, 348, 140);
  costs.onSetEditText = [this](int col, int row, const std::string& value) { costsEdited(col, row, value); };

  matrixGroup.setCaption(distance::kMatrixCaption);
  matrixGroup.setItems({distance::kMatrixItems.begin(), distance::kMatrixItems.end()});
  matrixGroup.columns = 2;
  matrixGroup.setItemIndex(0);
  matrixGroup.setBounds(8, 228, 348, 42);
  matrixGroup.onClick = [this] { matrixGroupClicked(); };

  modelGroup.setCaption(distance::kModelCaption);
  modelGroup.setItems({distance::kModelItems.begin(), distance::kModelItems.end()});
  modelGroup.setItemIndex(0);
  modelGroup.setBounds(8, 276, 348, 82);

  commentMemo.setBounds(370, 30, 254, 192);
  commentMemo.setLines(distance::DefaultDistanceComment());
  // Report lines are addressed by index: they never wrap.
  resultMemo.setBounds(370, 228, 254, 198);
  resultMemo.setWrapColumns(0);
  resultMemo.setVerticalScrollBar(true);
  growing.push_back(&resultMemo);  // an enlarged window gives the report room
  resultMemo.setLines(std::vector<std::string>(distance::kResultLineCount));
  activeControl = &nodeCount;
  tabOrder = {&nodeCount, &editLabels, &costs, &matrixGroup, &modelGroup, &commentMemo, &resultMemo};
  // Called from a constructor, this virtual call runs this class's version, not one overridden
  // further down.
  fillDefaults();
  offerRandomProblems(DistanceKind());
  trackProblemChanges({&nodeCount}, {&matrixGroup, &modelGroup}, {});
  allowPasteGrowth({{&nodeCount, distance::kDistanceNodeCount, distance::kNodeRange.max}});
  showsResults({&resultMemo});
}

void DistanceWindow::fillDefaults() { FillNodeGridDefaults(costs); }

void DistanceWindow::newClicked() {
  distanceDocument().forgetCalculate();
  fillDefaults();
  commentDoubleClicked();
  nodeCount.setText(distance::kNodeRange.resetText);
  // Called directly so that the grid takes the reset size whether or not setting the text reports
  // a change.
  nodeCountChanged();
  emptyResults();
}

void DistanceWindow::nodeCountChanged() { ApplySizeText(costs, nodeCount.text(), distance::kDistanceNodeCount); }

void DistanceWindow::nodeCountExited() {
  // Checks the size the grid really has, less its heading row, rather than the text in the field.
  if (auto refusal = CheckSize(costs.rowCount() - 1, distance::kNodeRange)) refuseSize(nodeCount, *refusal);
}

void DistanceWindow::costsEdited(int col, int row, const std::string& value) {
  // The mode is read at each edit, so the same text may lead to different writes once the matrix
  // group changes. The notice goes to the edited cell only.
  const distance::CostEdit edit = distance::CostCellEdit(col, row, value, symmetricSelected());
  for (const distance::CellWrite& w : edit.writes) costs.setCell(w.col, w.row, w.text);
  costs.setNotice(col, row, edit.notice);
}

void DistanceWindow::matrixGroupClicked() {
  // Leaving symmetric mode changes no cell; only choosing it rewrites the grid.
  if (!symmetricSelected()) return;
  for (const distance::CellWrite& w :
       distance::SymmetrizeGrid([this](int col, int row) -> const std::string& { return costs.cell(col, row); }))
    costs.setCell(w.col, w.row, w.text);
}

void DistanceWindow::emptyResults() {
  resultMemo.setLines(std::vector<std::string>(distance::kResultLineCount));
  resultMemo.repaint();
}

void DistanceWindow::calculateClicked() {
  // An answer given beforehand serves this Calculate only.
  std::optional<std::string> presetOrigin = std::exchange(originAnswer_, std::nullopt);
  const DistanceDocument::Start start = distanceDocument().startCalculate();
  // Cleared before any check, so every early return below leaves an empty memo instead of the
  // previous report.
  emptyResults();
  if (start.refusal) {
    refuseSize(nodeCount, *start.refusal);
    return;
  }
  // This has to come before readMatrix, so that the matrix is read after the grid has been made
  // symmetric.
  if (start.needsSymmetric) switchToSymmetric();
  if (std::optional<std::string> message = distanceDocument().readMatrix()) {
    ShowMessage(*message);
    return;
  }
  std::optional<int> origin;
  if (distanceDocument().asksOrigin()) {
    origin = askOrigin(presetOrigin);
    // Without an accepted origin the run stops here: the memo stays empty and noteCalculated is
    // not reached.
    if (!origin) {
      ShowMessage(distance::kOriginMessage);
      return;
    }
  }
  // When no origin was asked for, 0 is passed. Real origins run from 1 to n, and only the routes
  // use one.
  const DistanceDocument::Finish finish = distanceDocument().finishCalculate(origin.value_or(0));
  if (finish.negativeCycle) {
    ShowMessage(distance::kNegativeCycleMessage);
    noteCalculated();  // a negative cycle is a result too: its steps show where the method stopped
    return;
  }
  resultMemo.setLines(finish.resultLines);
  resultMemo.repaint();
  endLabelEditing();
  noteCalculated();
}

void DistanceWindow::switchToSymmetric() {
  matrixGroup.setItemIndex(0);  // its click handler symmetrises the grid
  ShowMessage(distance::kTreeNeedsSymmetricMessage);
}

std::optional<int> DistanceWindow::askOrigin(std::optional<std::string> preset) {
  std::optional<std::string> answer =
      preset ? std::move(preset)
             : ui::Application::current().desktop().inputQuery(distance::kOriginCaption, distance::kOriginPrompt,
                                                               distance::kOriginDefault);
  // A preset answer passes the same check as one typed into the dialog, so an unacceptable preset
  // is refused in the same way.
  return distanceDocument().acceptOrigin(answer);
}

void DistanceWindow::setOriginAnswer(std::string answer) { originAnswer_ = std::move(answer); }

void DistanceWindow::readRandomChoices(RandomProblemOptions& options) const {
  // Both choices are read from the groups as they stand, the model through the same clamp that the
  // export uses.
  options.symmetric = symmetricSelected();
  options.model = int(ModelOf(modelGroup.itemIndex()));
}

void DistanceWindow::applyRandomChoices(const RandomProblemOptions& options) {
  modelGroup.setItemIndex(options.model);
  // Item 0 is the symmetric one, so the flag is inverted: true selects 0 and false selects 1.
  matrixGroup.setItemIndex(options.symmetric ? 0 : 1);
}

TextReport DistanceWindow::exportReport() {
  TextReport report;
  // Nothing is calculated here: model, comment, grid, mode and result lines are all taken from the
  // controls as they stand at the time of the export.
  distance::WriteDistanceReport(report, {ModelOf(modelGroup.itemIndex()), commentMemo.lines(), GridTextsOf(costs),
                                         symmetricSelected(), resultMemo.lines()});
  return report;
}

void DistanceWindow::loadRecord(const ProblemRecord& record) {
  distanceDocument().forgetCalculate();
  commentDoubleClicked();
  // All of Memo2, not only the lines a file's comment could cover: lines past 30
  // of an earlier report would otherwise stay beside the opened problem.
  emptyResults();
  loadComment(record);
  commentMemo.repaint();
  // The first byte is the model, and a value past the last model selects the last. In the second,
  // any nonzero value means symmetric.
  modelGroup.setItemIndex(std::min(int(record.bytes.at(0)), kLastModel));
  matrixGroup.setItemIndex(record.bytes.at(1) != 0 ? 0 : 1);  // its click handler runs on the grid as it is
  nodeCount.setText(record.texts.at(0));
  nodeCountChanged();
  // The cells come last: the grid has been sized by then, and the click handler of the matrix
  // group has already run, so it cannot overwrite one half of the record's costs with the other.
  loadCells(record);
}

}  // namespace nodra

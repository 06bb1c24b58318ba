#include "distance/distance_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "distance/cost_cell_rules.h"
#include "distance/distance_diagram.h"
#include "distance/distance_export.h"
#include "distance/distance_generator.h"
#include "distance/distance_input.h"
#include "distance/distance_limits.h"
#include "distance/distance_report.h"
#include "distance/distance_settings.h"
#include "distance/distance_solution.h"
#include "distance/distance_texts.h"
#include "distance/dijkstra_steps.h"
#include "distance/insertion_heuristic_steps.h"
#include "distance/kruskal_steps.h"
#include "distance/two_opt_steps.h"
#include "distance/nearest_neighbour_steps.h"
#include "distance/origin_question.h"
#include "workspace/messages.h"
#include "workspace/problem_grid.h"
#include "workspace/run_time_error.h"
#include "workspace/text_report.h"

namespace nodra {

namespace {

constexpr int kLastModel = int(distance::DistanceModel::SalesmanTour);

distance::DistanceModel ModelOf(int itemIndex) {
  return distance::DistanceModel(std::clamp(itemIndex, 0, kLastModel));
}

}  // namespace

DistanceWindow::DistanceWindow() : ProblemWindow(distance::DistanceWindowSettings()), costs(dataGrid()) {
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
  fillDefaults();
  offerRandomProblems({RandomProblemKind::Distance, distance::kDistanceRandomLimits, distance::GenerateDistanceProblem});
  trackProblemChanges({&nodeCount}, {&matrixGroup, &modelGroup}, {});
  allowPasteGrowth({{&nodeCount, distance::kDistanceNodeCount, distance::kNodeRange.max}});
}

void DistanceWindow::fillDefaults() { FillNodeGridDefaults(costs); }

void DistanceWindow::newClicked() {
  solved_.reset();
  fillDefaults();
  commentDoubleClicked();
  nodeCount.setText(distance::kNodeRange.resetText);
  nodeCountChanged();
  emptyResults();
}

void DistanceWindow::nodeCountChanged() { ApplySizeText(costs, nodeCount.text(), distance::kDistanceNodeCount); }

void DistanceWindow::nodeCountExited() {
  if (auto refusal = CheckSize(costs.rowCount() - 1, distance::kNodeRange)) refuseSize(nodeCount, *refusal);
}

void DistanceWindow::costsEdited(int col, int row, const std::string& value) {
  const distance::CostEdit edit = distance::CostCellEdit(col, row, value, symmetricSelected());
  for (const distance::CellWrite& w : edit.writes) costs.setCell(w.col, w.row, w.text);
  costs.setNotice(col, row, edit.notice);
}

void DistanceWindow::matrixGroupClicked() {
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
  solved_.reset();
  emptyResults();
  const distance::DistanceModel model = ModelOf(modelGroup.itemIndex());
  distance::NodeCount count = distance::ReadNodeCount(nodeCount.text());
  if (!count.ok) {
    refuseSize(nodeCount, RefuseSize(distance::kCalculateNodeRange));
    return;
  }
  // The tree is computed from the grid as it shows after the switch.
  if (model == distance::DistanceModel::SpanningTree && !symmetricSelected()) switchToSymmetric();
  auto cell = [this](int col, int row) -> const std::string& { return costs.cell(col, row); };
  distance::MatrixRead read = distance::ReadDistanceMatrix(count.n, cell);
  if (read.status != distance::MatrixRead::Status::Read) {
    ShowMessage(read.message);
    return;
  }
  std::optional<int> origin;
  if (model == distance::DistanceModel::ShortestRoute) {
    origin = askOrigin(count.n, presetOrigin);
    if (!origin) {
      ShowMessage(distance::kOriginMessage);
      return;
    }
  }
  solved_ = distance::SolvedDistanceProblem{model,
                                            origin.value_or(0),
                                            symmetricSelected(),
                                            read.matrices,
                                            distance::NodeLabels(count.n, cell),
                                            distance::ReadCostTexts(count.n, cell)};
  distance::DistanceSolution solution = distance::SolveDistance(read.matrices, model, origin.value_or(0));
  if (solution.negativeCycle()) {
    ShowMessage(distance::kNegativeCycleMessage);
    noteCalculated();  // a negative cycle is a result too: its steps show where the method stopped
    return;
  }
  const distance::ResultMemo memo = distance::PresentDistance(solution, distance::NodeLabels(count.n, cell));
  resultMemo.setLines({memo.lines().begin(), memo.lines().end()});
  resultMemo.repaint();
  endLabelEditing();
  noteCalculated();
}

void DistanceWindow::switchToSymmetric() {
  matrixGroup.setItemIndex(0);  // its click handler symmetrises the grid
  ShowMessage(distance::kTreeNeedsSymmetricMessage);
}

std::optional<int> DistanceWindow::askOrigin(int n, std::optional<std::string> preset) {
  std::optional<std::string> answer =
      preset ? std::move(preset)
             : ui::Application::current().desktop().inputQuery(distance::kOriginCaption, distance::kOriginPrompt,
                                                                 distance::kOriginDefault);
  return distance::AcceptOrigin(answer, n, [this](int row) { return costs.cell(0, row); });
}

void DistanceWindow::setOriginAnswer(std::string answer) { originAnswer_ = std::move(answer); }

NetworkDiagram DistanceWindow::networkDiagram(int step) {
  if (solved_ && !changedSinceCalculate()) {
    distance::DistanceTrace trace;
    distance::DistanceSolution solution =
        distance::SolveDistance(solved_->matrices, solved_->model, solved_->origin, &trace);
    // Kruskal's and Dijkstra's steps are not Prim's and Floyd's: their diagram shows the solution.
    const bool defined = stepMethod() == "prim" || stepMethod() == "floyd" || stepMethod() == "insercion-mas-cercana";
    return distance::DistanceSolutionDiagram(*solved_, solution, trace, defined ? step : -1);
  }
  // The problem as typed now, read as Calculate reads it; nothing to draw while it
  // cannot be read.
  distance::NodeCount count = distance::ReadNodeCount(nodeCount.text());
  if (!count.ok) return {};
  auto cell = [this](int col, int row) -> const std::string& { return costs.cell(col, row); };
  try {
    distance::MatrixRead read = distance::ReadDistanceMatrix(count.n, cell);
    if (read.status != distance::MatrixRead::Status::Read) return {};
    return distance::DistanceProblemDiagram(read.matrices, distance::NodeLabels(count.n, cell),
                                            distance::ReadCostTexts(count.n, cell), symmetricSelected());
  } catch (const RunTimeError&) {
    return {};  // a number beyond the stored range: Calculate will say so
  }
}

void DistanceWindow::readRandomChoices(RandomProblemOptions& options) const {
  options.symmetric = symmetricSelected();
  options.model = int(ModelOf(modelGroup.itemIndex()));
}

void DistanceWindow::applyRandomChoices(const RandomProblemOptions& options) {
  modelGroup.setItemIndex(options.model);
  matrixGroup.setItemIndex(options.symmetric ? 0 : 1);
}

StepsDocument DistanceWindow::stepsDocument() {
  if (!solved_)
    return StepsDocument::Message(caption(), "Todavía no hay pasos que mostrar: calcule el problema primero.");
  distance::DistanceTrace trace;
  distance::DistanceSolution solution =
      distance::SolveDistance(solved_->matrices, solved_->model, solved_->origin, &trace);
  if (stepMethod() == "kruskal")
    return distance::BuildKruskalSteps(std::make_shared<const distance::SolvedDistanceProblem>(*solved_),
                                       std::make_shared<const distance::DistanceSolution>(std::move(solution)));
  if (stepMethod() == "vecino-mas-cercano")
    return distance::BuildNearestNeighbourSteps(std::make_shared<const distance::SolvedDistanceProblem>(*solved_),
                                                std::make_shared<const distance::DistanceSolution>(solution));
  if (stepMethod() == "insercion-mas-barata" || stepMethod() == "insercion-mas-lejana")
    return distance::BuildInsertionHeuristicSteps(
        std::make_shared<const distance::SolvedDistanceProblem>(*solved_),
        std::make_shared<const distance::DistanceSolution>(solution),
        stepMethod() == "insercion-mas-barata" ? distance::InsertionRule::Cheapest : distance::InsertionRule::Farthest);
  if (stepMethod() == "2-opt")
    return distance::BuildTwoOptSteps(std::make_shared<const distance::SolvedDistanceProblem>(*solved_),
                                      std::make_shared<const distance::DistanceSolution>(solution));
  if (stepMethod() == "dijkstra")
    return distance::BuildDijkstraSteps(std::make_shared<const distance::SolvedDistanceProblem>(*solved_),
                                        std::make_shared<const distance::DistanceSolution>(solution),
                                        std::make_shared<const distance::FloydTrace>(std::move(trace.floyd)));
  return distance::BuildDistanceSteps(*solved_, solution, std::move(trace));
}

std::vector<StepMethod> DistanceWindow::stepMethods() const {
  if (!solved_) return {};
  switch (solved_->model) {
    case distance::DistanceModel::ShortestRoute: return {{"floyd", "Floyd"}, {"dijkstra", "Dijkstra"}};
    case distance::DistanceModel::SpanningTree: return {{"prim", "Prim"}, {"kruskal", "Kruskal"}};
    case distance::DistanceModel::SalesmanTour:
      return {{"insercion-mas-cercana", "Inserción más cercana"},
              {"vecino-mas-cercano", "Vecino más cercano"},
              {"insercion-mas-barata", "Inserción más barata"},
              {"insercion-mas-lejana", "Inserción más lejana"},
              {"2-opt", "2-opt"}};
  }
  return {};
}

TextReport DistanceWindow::exportReport() {
  TextReport report;
  distance::WriteDistanceReport(
      report, {ModelOf(modelGroup.itemIndex()),
               commentMemo.lines(),
               GridTextsOf(costs),
               symmetricSelected(),
               resultMemo.lines()});
  return report;
}

void DistanceWindow::storeFields(ProblemRecord& record) const {
  record.bytes = {std::uint8_t(std::max(modelGroup.itemIndex(), 0)), std::uint8_t(symmetricSelected() ? 1 : 0)};
  record.texts = {nodeCount.text()};
}

void DistanceWindow::loadRecord(const ProblemRecord& record) {
  solved_.reset();
  commentDoubleClicked();
  // All of Memo2, not only the lines a file's comment could cover: lines past 30
  // of an earlier report would otherwise stay beside the opened problem.
  emptyResults();
  loadComment(record);
  commentMemo.repaint();
  modelGroup.setItemIndex(std::min(int(record.bytes.at(0)), kLastModel));
  matrixGroup.setItemIndex(record.bytes.at(1) != 0 ? 0 : 1);  // its click handler runs on the grid as it is
  nodeCount.setText(record.texts.at(0));
  nodeCountChanged();
  loadCells(record);
}

}  // namespace nodra

/*
 * Connects the window's controls to the distance functions: edits resize or rewrite the grid, and
 * Calculate reads it, solves the chosen model and fills Memo2. The state they share is `solved_`,
 * a snapshot of the last problem Calculate could read in full. Steps and solved diagrams solve
 * that snapshot again with a trace, so they do not depend on later typing. Calculate, New and
 * loading a record drop the snapshot first.
 */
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
#include "distance/origin_question.h"
#include "workspace/messages.h"
#include "workspace/problem_grid.h"
#include "workspace/run_time_error.h"
#include "workspace/text_report.h"

namespace nodra {

namespace {

constexpr int kLastModel = int(distance::DistanceModel::SalesmanTour);

// Clamping makes the cast yield a declared model for any index: -1 becomes ShortestRoute and 7
// would become SalesmanTour.
distance::DistanceModel ModelOf(int itemIndex) {
  return distance::DistanceModel(std::clamp(itemIndex, 0, kLastModel));
}

}  // namespace

Tdistancia::Tdistancia() : ProblemWindow(distance::DistanceWindowSettings()), costos(dataGrid()) {
  principal.onClick = [this] { BitBtn1Click(); };
  Salir1.onClick = [this] { BitBtn1Click(); };

  Label1.setCaption("Cantidad de nodos");
  Label1.setHint("o Cantidad de lugares");
  Label1.setBounds(8, 36, 110, 16);
  // Set before onChange is attached, so this first text does not run nnodosChange(); the grid's
  // starting bounds are given explicitly below.
  nnodos.setText(distance::kNodeRange.resetText);
  nnodos.setHint("Ingrese un número entre 2 y 50");
  nnodos.setBounds(122, 33, 41, 21);
  nnodos.onChange = [this] { nnodosChange(); };
  nnodos.onEnter = [this] { nnodosExit(); };
  nnodos.onExit = [this] { nnodosExit(); };
  edicion.setBounds(168, 35, 200, 17);

  Label5.setCaption("Matriz de distancias o de costos:");
  Label5.setBounds(8, 62, 200, 16);
  // The size a node count of 5 gives the grid: 6 columns, 7 rows of pixels.
  costos.setBounds(8, 80, 348, 140);
  costos.onSetEditText = [this](int col, int row, const std::string& value) { costosSetEditText(col, row, value); };

  matriz.setCaption(distance::kMatrixCaption);
  matriz.setItems({distance::kMatrixItems.begin(), distance::kMatrixItems.end()});
  matriz.columns = 2;
  matriz.setItemIndex(0);
  matriz.setBounds(8, 228, 348, 42);
  matriz.onClick = [this] { matrizClick(); };

  modelo.setCaption(distance::kModelCaption);
  modelo.setItems({distance::kModelItems.begin(), distance::kModelItems.end()});
  modelo.setItemIndex(0);
  modelo.setBounds(8, 276, 348, 82);

  Memo1.setBounds(370, 30, 254, 192);
  Memo1.setLines(distance::DefaultDistanceComment());
  // Report lines are addressed by index: they never wrap.
  Memo2.setBounds(370, 228, 254, 198);
  Memo2.setWrapColumns(0);
  Memo2.setVerticalScrollBar(true);
  growing.push_back(&Memo2);  // an enlarged window gives the report room
  Memo2.setLines(std::vector<std::string>(distance::kResultLineCount));
  activeControl = &nnodos;
  tabOrder = {&nnodos, &edicion, &costos, &matriz, &modelo, &Memo1, &Memo2};
  // A virtual call in a constructor reaches the override of the class being built, so this runs
  // Tdistancia's version. The base constructor could not have reached it.
  FormCreate();
  offerRandomProblems({RandomProblemKind::Distance, distance::kDistanceRandomLimits, distance::GenerateDistanceProblem});
  trackProblemChanges({&nnodos}, {&matriz, &modelo}, {});
  allowPasteGrowth({{&nnodos, distance::kDistanceNodeCount, distance::kNodeRange.max}});
}

void Tdistancia::FormCreate() { FillNodeGridDefaults(costos); }

// The explicit nnodosChange() sizes the grid even if setText reports no change because the field
// already holds the reset text.
void Tdistancia::Nuevo1Click() {
  solved_.reset();
  FormCreate();
  Memo1DblClick();
  nnodos.setText(distance::kNodeRange.resetText);
  nnodosChange();
  emptyResults();
}

void Tdistancia::nnodosChange() { ApplySizeText(costos, nnodos.text(), distance::kDistanceNodeCount); }

// Checks the size the grid really has, less its label row, and not the text in the field: 6 rows
// count as 5 nodes.
void Tdistancia::nnodosExit() {
  if (auto refusal = CheckSize(costos.rowCount() - 1, distance::kNodeRange)) refuseSize(nnodos, *refusal);
}

// CostCellEdit decides which cells an edit changes in the current matrix mode; this method only
// applies the writes it returns.
void Tdistancia::costosSetEditText(int col, int row, const std::string& value) {
  for (const distance::CellWrite& w : distance::CostCellEdit(col, row, value, symmetricSelected()))
    costos.setCell(w.col, w.row, w.text);
}

void Tdistancia::matrizClick() {
  if (!symmetricSelected()) return;
  // The lambda spells out its return type to pass a reference to the cell; without it each call
  // would return a copy of the text.
  for (const distance::CellWrite& w :
       distance::SymmetrizeGrid([this](int col, int row) -> const std::string& { return costos.cell(col, row); }))
    costos.setCell(w.col, w.row, w.text);
}

void Tdistancia::emptyResults() {
  Memo2.setLines(std::vector<std::string>(distance::kResultLineCount));
  Memo2.repaint();
}

// Clears the snapshot and the report before any check, so an early return leaves no earlier answer
// on show. The inputs are then checked in order: node count, matrix, origin.
void Tdistancia::calcularClick() {
  // An answer given beforehand serves this Calculate only.
  std::optional<std::string> presetOrigin = std::exchange(originAnswer_, std::nullopt);
  solved_.reset();
  emptyResults();
  const distance::DistanceModel model = ModelOf(modelo.itemIndex());
  distance::NodeCount count = distance::ReadNodeCount(nnodos.text());
  if (!count.ok) {
    refuseSize(nnodos, RefuseSize(distance::kCalculateNodeRange));
    return;
  }
  // The tree is computed from the grid as it shows after the switch.
  if (model == distance::DistanceModel::SpanningTree && !symmetricSelected()) switchToSymmetric();
  auto cell = [this](int col, int row) -> const std::string& { return costos.cell(col, row); };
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
  // Stored before solving, so a negative cycle also leaves a problem that stepsDocument() can
  // explain. The origin is 0 for the tree and the tour, which do not use it. The mode is read
  // after any switch, so a tree is recorded as symmetric.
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
  Memo2.setLines({memo.lines().begin(), memo.lines().end()});
  Memo2.repaint();
  endLabelEditing();
  noteCalculated();
}

// The mode changes before the message is shown, and calcularClick reads the matrix only after this
// returns, so it sees the symmetrised costs.
void Tdistancia::switchToSymmetric() {
  matriz.setItemIndex(0);  // its click handler symmetrises the grid
  ShowMessage(distance::kTreeNeedsSymmetricMessage);
}

// A preset replaces only the dialog: it passes through the same AcceptOrigin check against the row
// labels in grid column 0, so it can be refused like a typed answer.
std::optional<int> Tdistancia::askOrigin(int n, std::optional<std::string> preset) {
  std::optional<std::string> answer =
      preset ? std::move(preset)
             : ui::Application::current().desktop().inputQuery(distance::kOriginCaption, distance::kOriginPrompt,
                                                                 distance::kOriginDefault);
  return distance::AcceptOrigin(answer, n, [this](int row) { return costos.cell(0, row); });
}

// Holds one answer: a second call before Calculate replaces the first. Calculate takes it at its
// very start, so it is used up even if the node count is refused or the model needs no origin.
void Tdistancia::setOriginAnswer(std::string answer) { originAnswer_ = std::move(answer); }

NetworkDiagram Tdistancia::networkDiagram(int step) {
  // A snapshot is not enough on its own: after an edit, its solution would no longer belong to the
  // problem on screen. The trace is not kept between calls, so each solved diagram costs a full
  // solve.
  if (solved_ && !changedSinceCalculate()) {
    distance::DistanceTrace trace;
    distance::DistanceSolution solution =
        distance::SolveDistance(solved_->matrices, solved_->model, solved_->origin, &trace);
    return distance::DistanceSolutionDiagram(*solved_, solution, trace, step);
  }
  // The problem as typed now, read as Calculate reads it; nothing to draw while it
  // cannot be read.
  distance::NodeCount count = distance::ReadNodeCount(nnodos.text());
  if (!count.ok) return {};
  auto cell = [this](int col, int row) -> const std::string& { return costos.cell(col, row); };
  try {
    distance::MatrixRead read = distance::ReadDistanceMatrix(count.n, cell);
    if (read.status != distance::MatrixRead::Status::Read) return {};
    // `step` plays no part here, since an unsolved problem has no steps.
    return distance::DistanceProblemDiagram(read.matrices, distance::NodeLabels(count.n, cell),
                                            distance::ReadCostTexts(count.n, cell), symmetricSelected());
  } catch (const RunTimeError&) {
    return {};  // a number beyond the stored range: Calculate will say so
  }
}

void Tdistancia::readRandomChoices(RandomProblemOptions& options) const {
  options.symmetric = symmetricSelected();
  options.model = int(ModelOf(modelo.itemIndex()));
}

void Tdistancia::applyRandomChoices(const RandomProblemOptions& options) {
  modelo.setItemIndex(options.model);
  // Item 0 is the symmetric one, so the flag maps to the index inverted; loadRecord does the same.
  matriz.setItemIndex(options.symmetric ? 0 : 1);
}

// Does not test changedSinceCalculate() as networkDiagram does: after an edit the steps still
// explain the last calculation.
StepsDocument Tdistancia::stepsDocument() {
  if (!solved_)
    return StepsDocument::Message(caption(), "Todavía no hay pasos que mostrar: calcule el problema primero.");
  distance::DistanceTrace trace;
  distance::DistanceSolution solution =
      distance::SolveDistance(solved_->matrices, solved_->model, solved_->origin, &trace);
  return distance::BuildDistanceSteps(*solved_, solution, std::move(trace));
}

// Takes what the controls show now, not `solved_`, so costs typed after a Calculate are the ones
// exported.
TextReport Tdistancia::exportReport() {
  TextReport report;
  distance::WriteDistanceReport(
      report, {ModelOf(modelo.itemIndex()),
               Memo1.lines(),
               GridTextsOf(costos),
               symmetricSelected(),
               Memo2.lines()});
  return report;
}

void Tdistancia::storeFields(ProblemRecord& record) const {
  // The max guards the narrowing to a byte: an index of -1 would be stored as 255, and is stored
  // as 0 instead.
  record.bytes = {std::uint8_t(std::max(modelo.itemIndex(), 0)), std::uint8_t(symmetricSelected() ? 1 : 0)};
  record.texts = {nnodos.text()};
}

void Tdistancia::loadRecord(const ProblemRecord& record) {
  solved_.reset();
  Memo1DblClick();
  // All of Memo2, not only the lines a file's comment could cover: lines past 30
  // of an earlier report would otherwise stay beside the opened problem.
  emptyResults();
  loadComment(record);
  Memo1.repaint();
  // A byte cannot be negative, so only the upper end needs a limit: 7 loads as 2. at() throws if
  // the record has too few bytes.
  modelo.setItemIndex(std::min(int(record.bytes.at(0)), kLastModel));
  matriz.setItemIndex(record.bytes.at(1) != 0 ? 0 : 1);  // its click handler runs on the grid as it is
  nnodos.setText(record.texts.at(0));
  nnodosChange();
  // Comes last on purpose: the grid needs its new size to take the cells, and a switch to
  // symmetric after this could rewrite the loaded costs.
  loadCells(record);
}

}  // namespace nodra

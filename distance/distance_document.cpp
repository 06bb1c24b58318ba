/*
 * Connects the distance window's fields and grid to the solver, and the solver's results to the
 * memo, steps, diagram, practice and export. A calculation runs in a fixed order: the size is read
 * into n_, the grid is made symmetric if the tree needs it, the matrices go into read_, and
 * finishCalculate turns them into solved_. That snapshot is a copy, from which the steps, the
 * practice and the solution diagrams are made. Steps and solution diagrams solve it again to
 * obtain the trace, which is not stored.
 */
#include "distance/distance_document.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "distance/cost_cell_rules.h"
#include "distance/dijkstra_steps.h"
#include "distance/distance_diagram.h"
#include "distance/distance_export.h"
#include "distance/distance_kind.h"
#include "distance/distance_limits.h"
#include "distance/distance_practice.h"
#include "distance/distance_report.h"
#include "distance/distance_solution.h"
#include "distance/distance_texts.h"
#include "distance/exact_totals.h"
#include "distance/insertion_heuristic_steps.h"
#include "distance/kruskal_steps.h"
#include "distance/method_diagram.h"
#include "distance/nearest_neighbour_steps.h"
#include "distance/origin_question.h"
#include "distance/two_opt_steps.h"
#include "workspace/messages.h"
#include "workspace/new_problem.h"
#include "workspace/run_time_error.h"

namespace nodra {

namespace {

constexpr int kLastModel = int(distance::DistanceModel::SalesmanTour);

// Five nodes, "Simétrica", the shortest routes.
ProblemSnapshot NewDistanceProblem() {
  NewProblem p(distance::DefaultDistanceComment(), {distance::kNodeRange.resetText}, {0, 0}, 6, 6);
  p.fillNodeDefaults();
  return p.snapshot();
}

}  // namespace

DistanceDocument::DistanceDocument()
    : ProblemDocument(DistanceKind(), NewDistanceProblem()), resultLines_(std::size_t(distance::kResultLineCount)) {}

distance::DistanceModel DistanceDocument::model() const {
  // A selection of -1 reads as 0, ShortestRoute, and anything above 2 as the tour.
  return distance::DistanceModel(std::clamp(choice(1), 0, kLastModel));
}

DistanceDocument::Start DistanceDocument::startCalculate() {
  // Dropped before the size check, so a refused Calculate leaves no earlier solution behind for
  // the steps.
  solved_.reset();
  read_.reset();
  const distance::NodeCount count = distance::ReadNodeCount(field(0));
  if (!count.ok) return {RefuseSize(distance::kCalculateNodeRange), false};
  n_ = count.n;
  // The tree is computed from the grid as it shows after the switch.
  return {std::nullopt, model() == distance::DistanceModel::SpanningTree && !symmetric()};
}

void DistanceDocument::makeSymmetric() {
  setChoice(0, 0);
  for (const distance::CellWrite& w : distance::SymmetrizeGrid(cells())) setCell(w.col, w.row, w.text);
}

// Returns the refusal message, or nullopt when read_ has been filled; n_ must already hold the
// count from startCalculate.
std::optional<std::string> DistanceDocument::readMatrix() {
  distance::MatrixRead read = distance::ReadDistanceMatrix(n_, cells());
  if (read.status != distance::MatrixRead::Status::Read) return read.message;
  read_ = std::move(read.matrices);
  return std::nullopt;
}

std::optional<int> DistanceDocument::acceptOrigin(const std::optional<std::string>& answer) const {
  return distance::AcceptOrigin(answer, n_, [this](int row) { return cell(0, row); });
}

DistanceDocument::Finish DistanceDocument::finishCalculate(int origin) {
  const CellTexts texts = cells();
  // Requires read_ to be filled by readMatrix. Labels and cost texts are taken along with the
  // matrices, so the steps can show them as they stood at this solve.
  solved_ = distance::SolvedDistanceProblem{
      model(), origin, symmetric(), *read_, distance::NodeLabels(n_, texts), distance::ReadCostTexts(n_, texts)};
  read_.reset();
  distance::DistanceSolution solution = distance::SolveDistance(solved_->matrices, solved_->model, origin);
  // solved_ stays set for a negative cycle, so the steps and diagram can still be shown; only the
  // result lines are left out.
  if (solution.negativeCycle()) return {true, {}};
  distance::StoreExactTotals(solution, solved_->matrices);
  const distance::ResultMemo memo = distance::PresentDistance(solution, distance::NodeLabels(n_, texts));
  return {false, {memo.lines().begin(), memo.lines().end()}};
}

CalculateRun DistanceDocument::calculate(const CalculateAnswers& answers) {
  CalculateRun run;
  // Blanked first, so that each early return leaves an empty report.
  resultLines_.assign(std::size_t(distance::kResultLineCount), "");
  const Start start = startCalculate();
  if (start.refusal) {
    run.messages.push_back({start.refusal->message, kErrorCaption});
    setField(0, start.refusal->resetText);
    applySizes();
    return run;
  }
  if (start.needsSymmetric) {
    // Must precede readMatrix, which would otherwise read the grid as it was before the switch.
    // The grid stays symmetric even if reading then fails.
    makeSymmetric();
    run.messages.push_back({distance::kTreeNeedsSymmetricMessage, kErrorCaption});
  }
  if (std::optional<std::string> message = readMatrix()) {
    run.messages.push_back({*message, kErrorCaption});
    return run;
  }
  std::optional<int> origin;
  if (asksOrigin()) {
    // A missing answer counts as the default text, which goes through the same check as a typed
    // one.
    origin = acceptOrigin(answers.origin.value_or(distance::kOriginDefault));
    if (!origin) {
      run.messages.push_back({distance::kOriginMessage, kErrorCaption});
      return run;
    }
  }
  // Origin 0 stands for none, used by the models that do not ask; real nodes count from 1.
  Finish finish = finishCalculate(origin.value_or(0));
  if (finish.negativeCycle)
    run.messages.push_back({distance::kNegativeCycleMessage, kErrorCaption});
  else
    resultLines_ = std::move(finish.resultLines);
  // Reached for a negative cycle too, which counts as calculated though the report stays empty.
  noteCalculated(problem());
  run.calculated = true;
  return run;
}

StepsDocument DistanceDocument::stepsDocument() const {
  if (!solved_) return StepsDocument::Message(kind().caption, kCalculateFirstMessage);
  distance::DistanceTrace trace;
  // Solved again here because finishCalculate passes no trace and keeps only the problem, not its
  // solution.
  distance::DistanceSolution solution =
      distance::SolveDistance(solved_->matrices, solved_->model, solved_->origin, &trace);
  const std::string method = stepMethod();
  // The builders get shared copies, so what they hold stays valid after solution goes out of scope
  // or solved_ is reset.
  auto problem = [this] { return std::make_shared<const distance::SolvedDistanceProblem>(*solved_); };
  auto solutionOf = [&solution] { return std::make_shared<const distance::DistanceSolution>(solution); };
  if (method == "kruskal") return distance::BuildKruskalSteps(problem(), solutionOf());
  if (method == "vecino-mas-cercano") return distance::BuildNearestNeighbourSteps(problem(), solutionOf());
  if (method == "insercion-mas-barata" || method == "insercion-mas-lejana")
    return distance::BuildInsertionHeuristicSteps(
        problem(), solutionOf(),
        method == "insercion-mas-barata" ? distance::InsertionRule::Cheapest : distance::InsertionRule::Farthest);
  if (method == "2-opt") return distance::BuildTwoOptSteps(problem(), solutionOf());
  if (method == "dijkstra")
    return distance::BuildDijkstraSteps(problem(), solutionOf(),
                                        std::make_shared<const distance::FloydTrace>(std::move(trace.floyd)));
  // Floyd, Prim and nearest insertion end here, as does a method name not tested above.
  return distance::BuildDistanceSteps(*solved_, solution, std::move(trace));
}

std::vector<StepMethod> DistanceDocument::stepMethods() const {
  if (!solved_) return {};
  switch (solved_->model) {
    // The identifiers listed here are the ones compared in stepsDocument and networkDiagram, so
    // renaming one only here would send it down another branch there.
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

NetworkDiagram DistanceDocument::networkDiagram(int step) const {
  if (solved_ && !changedSinceCalculate()) {
    distance::DistanceTrace trace;
    distance::DistanceSolution solution =
        distance::SolveDistance(solved_->matrices, solved_->model, solved_->origin, &trace);
    const std::string method = stepMethod();
    // These three have their steps in the trace that SolveDistance fills, which
    // DistanceSolutionDiagram indexes by step; the other methods have a drawing function of their
    // own.
    const bool defined = method == "prim" || method == "floyd" || method == "insercion-mas-cercana";
    if (!defined) return distance::DistanceMethodDiagram(*solved_, solution, trace, method, step);
    return distance::DistanceSolutionDiagram(*solved_, solution, trace, step);
  }
  // The problem as typed now, read as Calculate reads it; nothing to draw while it
  // cannot be read.
  const distance::NodeCount count = distance::ReadNodeCount(field(0));
  if (!count.ok) return {};
  const CellTexts texts = cells();
  try {
    distance::MatrixRead read = distance::ReadDistanceMatrix(count.n, texts);
    if (read.status != distance::MatrixRead::Status::Read) return {};
    return distance::DistanceProblemDiagram(read.matrices, distance::NodeLabels(count.n, texts),
                                            distance::ReadCostTexts(count.n, texts), symmetric());
  } catch (const RunTimeError&) {
    return {};  // a number beyond the stored range: Calculate will say so
  }
}

std::unique_ptr<PracticeEngine> DistanceDocument::practice() const {
  if (!solved_ || changedSinceCalculate()) return nullptr;
  return distance::MakeDistancePractice(std::make_shared<const distance::SolvedDistanceProblem>(*solved_),
                                        stepMethod());
}

TextReport DistanceDocument::exportReport() const {
  TextReport report;
  distance::WriteDistanceReport(report, {model(), comment(), gridTexts(), symmetric(), resultLines_});
  return report;
}

void DistanceDocument::storeFields(ProblemRecord& record) const {
  // Byte 0 is the model and byte 1 the symmetric flag; loadFields depends on this order.
  record.bytes = {std::uint8_t(std::max(choice(1), 0)), std::uint8_t(symmetric() ? 1 : 0)};
  record.texts = {field(0)};
}

void DistanceDocument::loadFields(const ProblemRecord& record) {
  solved_.reset();
  resultLines_.assign(std::size_t(distance::kResultLineCount), "");
  setChoice(1, std::min(int(record.bytes.at(0)), kLastModel));
  // The flag runs opposite to the choice: a nonzero byte selects item 0, Simétrica, and zero
  // selects item 1.
  setChoice(0, record.bytes.at(1) != 0 ? 0 : 1);
  setField(0, record.texts.at(0));
  applySizes();
}

void DistanceDocument::editCell(int col, int row, const std::string& text) {
  // The typed text goes in first because the rules list the edited cell only when they change it:
  // 3,5 is stored and then replaced by 3.5, while 7 stays as it is.
  setCell(col, row, text);
  for (const distance::CellWrite& w : distance::CostCellEdit(col, row, text, symmetric()).writes)
    setCell(w.col, w.row, w.text);
}

void DistanceDocument::applyRandomChoices(const RandomProblemOptions& options) {
  setChoice(1, options.model);
  if (options.symmetric)
    makeSymmetric();  // as selecting "Simétrica" does
  else
    setChoice(0, 1);
}

void DistanceDocument::applySizes() {
  // Without a usable count the grid keeps its present size.
  if (std::optional<int> count = CountOfSizeText(field(0), 1)) setCounts(*count, *count);
}

}  // namespace nodra

/*
 * Connects the maximum-flow solver to the document the user edits. A calculation passes through
 * solveFlow(), which fills read_ and result_, and presentFlow(), which empties them into solved_
 * and returns the view with the result lines. Steps, practice and the solved diagram work from
 * solved_ and not from the grid; steps and diagram solve again to get a trace. Field 0 holds the
 * size text, and applySizes() has to follow a change to it for the grid to match.
 */
#include "flow/flow_document.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "flow/flow_diagram.h"
#include "flow/flow_export.h"
#include "flow/flow_kind.h"
#include "flow/flow_practice.h"
#include "flow/flow_steps.h"
#include "flow/max_flow.h"
#include "workspace/messages.h"
#include "workspace/new_problem.h"

namespace nodra {

namespace {

// Keep all 32 entries: a shorter list would leave null pointers at the end, and NewComment()
// builds a std::string from each entry.
const char* const kDefaultComment[32] = {"",
                                         "El problema consiste en encontrar cuál ",
                                         "es el flujo máximo que puede circular ",
                                         "por una red desde el nodo origen (el ",
                                         "primero) al nodo destino (el último).",
                                         "",
                                         "Para esto se ingresa en la matriz de  ",
                                         "datos la capacidad de cada arco.",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         "",
                                         ""};

// Five nodes: 6 x 6 cells.
ProblemSnapshot NewFlowProblem() {
  NewProblem p(FlowDocument::NewComment(), {flow::kFlowNodeRange.resetText}, {}, 6, 6);
  p.fillNodeDefaults();
  return p.snapshot();
}

}  // namespace

// NewFlowProblem() runs before the base class is constructed, so it relies on nothing from this
// object; NewComment() is static.
FlowDocument::FlowDocument() : ProblemDocument(FlowKind(), NewFlowProblem()) {}

std::vector<std::string> FlowDocument::NewComment() { return {std::begin(kDefaultComment), std::end(kDefaultComment)}; }

std::optional<SizeRefusal> FlowDocument::solveFlow() {
  // Cleared first, so that a refused read leaves neither an old problem nor an old result behind.
  read_.reset();
  result_.reset();
  flow::FlowRead read = flow::ReadFlow(cells(), {field(0)});
  if (!read.problem) return read.refusal;
  // Solve before the move below, which empties read.problem's contents into read_.
  result_ = flow::SolveMaxFlow(*read.problem);
  read_ = std::move(read.problem);
  return std::nullopt;
}

// Call once after solveFlow() has returned no refusal: read_ and result_ are used unchecked and
// are empty again afterwards. The labels come from the cells as they are now, so the grid must not
// change between the two calls.
flow::MaxFlowView FlowDocument::presentFlow() {
  flow::FlowLabels labels = flow::ReadFlowLabels(read_->n, cells());
  flow::MaxFlowView view = flow::PresentMaxFlow(*result_, labels);
  // The labels and the view are made before this line because it moves the problem out of read_.
  solved_ = Solved{std::move(*read_), std::move(labels)};
  read_.reset();
  result_.reset();
  return view;
}

CalculateRun FlowDocument::calculate(const CalculateAnswers&) {
  CalculateRun run;
  // On a refusal the size field goes back to the refusal's text and the grid is resized to it. The
  // run returns with the message, while solved_ and resultLines_ keep what the last successful
  // calculation stored.
  if (std::optional<SizeRefusal> refusal = solveFlow()) {
    run.messages.push_back({refusal->message, kErrorCaption});
    setField(0, refusal->resetText);
    applySizes();
    return run;
  }
  resultLines_ = presentFlow().resultLines;
  noteCalculated(problem());
  run.calculated = true;
  return run;
}

StepsDocument FlowDocument::stepsDocument() const {
  if (!solved_) return StepsDocument::Message(kind().caption, kCalculateFirstMessage);
  // Solved again with a trace: the document keeps only the problem and its labels.
  flow::MaxFlowTrace trace;
  // The text must equal the identifier given in stepMethods(); practice() and networkDiagram()
  // test it too. Any other value means labelling.
  if (stepMethod() == "camino-mas-corto")
    flow::SolveMaxFlowByShortestPaths(solved_->problem.n, solved_->problem.capacity, &trace);
  else
    flow::SolveMaxFlow(solved_->problem, &trace);
  return flow::BuildFlowSteps(solved_->problem, solved_->labels, std::move(trace));
}

std::vector<StepMethod> FlowDocument::stepMethods() const {
  if (!calculatedRevision()) return {};
  return {{"etiquetado", "Etiquetado"}, {"camino-mas-corto", "Camino más corto (Edmonds y Karp)"}};
}

std::unique_ptr<PracticeEngine> FlowDocument::practice() const {
  // Practice needs a solved problem that still matches the document, so an edit after the
  // calculation gives null.
  if (!solved_ || changedSinceCalculate()) return nullptr;
  const auto method = stepMethod() == "camino-mas-corto" ? flow::FlowPracticeMethod::ShortestPaths
                                                         : flow::FlowPracticeMethod::Labelling;
  return flow::MakeFlowPractice(solved_->problem, solved_->labels, method);
}

NetworkDiagram FlowDocument::networkDiagram(int step) const {
  // After an edit the solved trace no longer fits the grid, so the typed network is drawn and step
  // is ignored.
  if (solved_ && !changedSinceCalculate()) {
    // The trace of the method the steps show, so that the diagram follows them.
    flow::MaxFlowTrace trace;
    if (stepMethod() == "camino-mas-corto")
      flow::SolveMaxFlowByShortestPaths(solved_->problem.n, solved_->problem.capacity, &trace);
    else
      flow::SolveMaxFlow(solved_->problem, &trace);
    return flow::SolvedFlowDiagram(solved_->problem, solved_->labels, trace, step);
  }
  // As typed: the nodes the grid shows now, at most as many as Calculate accepts.
  const int shown = std::min(colCount(), rowCount()) - 1;
  const int n = std::clamp(shown, 0, int(flow::kFlowNodeRange.max));
  const CellTexts texts = cells();
  return flow::TypedFlowDiagram(flow::ReadTypedNetwork(n, texts), flow::ReadFlowLabels(n, texts));
}

TextReport FlowDocument::exportReport() const {
  TextReport report;
  flow::WriteMaxFlowExport(report, {comment(), gridTexts(), resultLines_});
  return report;
}

void FlowDocument::storeFields(ProblemRecord& record) const { record.texts = {field(0)}; }

void FlowDocument::loadFields(const ProblemRecord& record) {
  // Field 0 is the one text storeFields() writes; at() throws if the record has none. It is set
  // before applySizes(), which reads it.
  setField(0, record.texts.at(0));
  applySizes();
}

void FlowDocument::editCell(int col, int row, const std::string& text) {
  setCell(col, row, text);
  // The rule sees the text as typed, and its replacement, if there is one, overwrites the cell
  // just stored. The label copy goes through setCell, not editCell, so it does not trigger the
  // rule again.
  flow::CapacityCellEdit edit = flow::CapacityCellEditRule(col, row, text);
  if (edit.cellText) setCell(col, row, *edit.cellText);
  if (edit.labelCopy) setCell(edit.labelCopy->col, edit.labelCopy->row, edit.labelCopy->text);
}

void FlowDocument::applySizes() {
  // Rows and columns get the same count, which keeps the matrix square. If the text yields no
  // count, the grid keeps its size.
  if (std::optional<int> count = CountOfSizeText(field(0), 1)) setCounts(*count, *count);
}

}  // namespace nodra

/*
 * Keeps one transportation problem and carries it from edited cells to a solution, steps,
 * practice, a diagram and a report. A Calculate sizes the grid, reads it, writes the marks for
 * unreadable costs, then solves and fills the solution table. The solved problem is kept in
 * solved_ with its texts at that moment; the steps, the practice and the calculated diagram solve
 * it again from there instead of reading the grid. Reading clears solved_ and solving sets it, so
 * the two must run in that order.
 */
#include "transport/transport_document.h"

#include <iterator>

#include "transport/costs_cell_rules.h"
#include "transport/hidden_dummy_costs.h"
#include "transport/transport_diagram.h"
#include "transport/transport_export.h"
#include "transport/transport_grid.h"
#include "transport/transport_kind.h"
#include "transport/transport_practice.h"
#include "transport/transport_solver.h"
#include "workspace/messages.h"
#include "workspace/new_problem.h"
#include "workspace/run_time_error.h"

namespace nodra {

namespace {

// The size must match the list: with fewer than 29 strings the rest would be null pointers, which
// NewComment() cannot turn into std::string. The empty strings at the end are therefore needed.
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

// Four origins, four destinations, Minimizar: 6 x 6 cells.
ProblemSnapshot NewTransportProblem() {
  // The size texts go in as origins, then destinations, the order applySizes() reads them in. The
  // 1 in {1, 0} is the choice that objective() takes as Minimizar. Each 6 is 4 plus the two
  // leading rows or columns that hold amounts and labels.
  NewProblem p(TransportDocument::NewComment(),
               {transport::kOriginRange.resetText, transport::kDestinationRange.resetText}, {1, 0}, 6, 6);
  transport::FillTransportGridDefaults(p);
  return p.snapshot();
}

}  // namespace

TransportDocument::TransportDocument() : ProblemDocument(TransportKind(), NewTransportProblem()) {}

std::vector<std::string> TransportDocument::NewComment() {
  return {std::begin(kDefaultComment), std::end(kDefaultComment)};
}

void TransportDocument::editCell(int col, int row, const std::string& text) {
  // The typed text goes in first, so a write of the cell rules to the same cell replaces it. The
  // writes use setCell, not editCell, so they don't set off the rules again.
  setCell(col, row, text);
  for (const transport::CellWrite& w : transport::CostsSetEditText(col, row, text).writes)
    setCell(w.col, w.row, w.text);
}

void TransportDocument::applySizes() {
  // Starting from the present counts lets a text that is no number leave its side unchanged. Field
  // 0 sets the rows and field 1 the columns, while setCounts takes columns first.
  int cols = colCount(), rows = rowCount();
  if (std::optional<int> count = CountOfSizeText(field(0), transport::kTransportOrigins.offset)) rows = *count;
  if (std::optional<int> count = CountOfSizeText(field(1), transport::kTransportDestinations.offset)) cols = *count;
  setCounts(cols, rows);
}

transport::TransportInput TransportDocument::readProblem() {
  solved_.reset();  // a refused or overflowing Calculate leaves no steps
  return transport::ReadTransport(cells(), rowCount(), colCount(), objective());
}

// The problem must have been read from the grid as it still stands, since the view, the note and
// the recorded texts come from cells(). An overflow thrown while solving leaves solved_ empty, as
// readProblem() left it; an infeasible problem is recorded like any other.
transport::TransportView TransportDocument::solveProblem(const transport::TransportProblem& problem) {
  const transport::TransportSolution result = transport::SolveTransport(problem);
  transport::TransportView view = transport::PresentTransport(result, cells());
  view.dummyNote = transport::HiddenDummyCostsNote(problem, cells());
  // Shared and const, so a steps document or practice that holds the problem keeps it alive and
  // unchanged after the next Calculate resets solved_.
  solved_ =
      std::make_shared<const transport::SolvedTransportProblem>(transport::RecordSolvedTransport(problem, cells()));
  return view;
}

CalculateRun TransportDocument::calculate(const CalculateAnswers&) {
  CalculateRun run;
  applySizes();
  const transport::TransportInput input = readProblem();
  // Refused sizes and missing amounts return before the marks are written, so the costs and the
  // earlier solution table stay as they were, though solved_ is already cleared.
  switch (input.status) {
    case transport::InputStatus::SizeRefused:
      for (const SizeRefusal& refusal : input.refusals) {
        run.messages.push_back({refusal.message, kErrorCaption});
        // The range is told apart by its address, so a refusal must point at kOriginRange itself,
        // not at a copy. Sizes are applied after each reset so that the grid follows the field.
        setField(refusal.range == &transport::kOriginRange ? 0 : 1, refusal.resetText);
        applySizes();
      }
      return run;
    case transport::InputStatus::MissingAmounts:
      run.messages.push_back({transport::kMissingAmountsMessage, kErrorCaption});
      return run;
    case transport::InputStatus::Overflow:
    case transport::InputStatus::Ready: break;
  }
  // Marks are written before the overflow is thrown, so unreadable costs found up to then stay as
  // "x" in the grid.
  for (const transport::CellWrite& w : input.forbiddenMarks) setCell(w.col, w.row, w.text);
  if (input.status == transport::InputStatus::Overflow) throw RunTimeError(input.overflowMessage);
  // Sized before solving, so the table has this size even if the solver throws. The extra column
  // and row hold the labels: a balanced problem of 3 origins and 4 destinations gives 5 columns by
  // 4 rows.
  solution_.setCounts(input.problem.n + 1, input.problem.m + 1);
  const transport::TransportView view = solveProblem(input.problem);
  dummyNote_ = view.dummyNote;
  if (view.infeasible) {
    // A problem without a solution shows none: the earlier one goes.
    solution_.clear();
    run.messages.push_back({kInfeasibleMessage, kNoSolutionCaption});
  } else {
    solution_.setCounts(view.colCount, view.rowCount);
    for (const transport::CellWrite& w : view.cells) solution_.setCell(w.col, w.row, w.text);
    solution_.value = view.valueCaption;
  }
  // Noted last, when the marks are already in the cells, so they don't count as a change made
  // after the Calculate. An infeasible problem also counts as calculated.
  noteCalculated(problem());
  run.calculated = true;
  return run;
}

// Solves the kept problem again, this time with a trace, so edits made since the Calculate don't
// alter the steps. Without a kept problem the document is just a message.
StepsDocument TransportDocument::stepsDocument() const {
  if (!solved_) return StepsDocument::Message(kind().caption, kCalculateFirstMessage);
  transport::TransportTrace trace;
  auto solution =
      std::make_shared<const transport::TransportSolution>(transport::SolveTransport(solved_->problem, {}, &trace));
  return transport::BuildTransportSteps(solved_, solution,
                                        std::make_shared<const transport::TransportTrace>(std::move(trace)),
                                        transport::StartRuleOf(stepMethod()));
}

std::unique_ptr<PracticeEngine> TransportDocument::practice() const {
  // Practice is stricter than the steps: once the problem has changed since its Calculate, there
  // is none.
  if (!solved_ || changedSinceCalculate()) return nullptr;
  return transport::MakeTransportPractice(
      solved_, std::make_shared<const transport::TransportSolution>(transport::SolveTransport(solved_->problem)),
      transport::StartRuleOf(stepMethod()));
}

NetworkDiagram TransportDocument::networkDiagram(int step) const {
  // With no kept problem the live grid is drawn, less its two leading rows and columns: 6 by 6
  // cells give 4 origins and 4 destinations.
  if (!solved_) return transport::TypedTransportDiagram(cells(), rowCount() - 2, colCount() - 2);
  transport::TransportTrace trace;
  const transport::TransportSolution solution = transport::SolveTransport(solved_->problem, {}, &trace);
  return transport::SolvedTransportDiagram(*solved_, solution, trace, step, transport::StartRuleOf(stepMethod()));
}

TextReport TransportDocument::exportReport() const {
  TextReport report;
  // Nothing is solved here: the grid goes in as it is now, beside the solution, value and note
  // left by the last Calculate.
  transport::WriteTransportReport(
      report, {commentLines(), objective(), gridTexts(), solution_.texts(), solution_.value, dummyNote_});
  return report;
}

// Neither solved_ nor solution_ is stored by this hook.
void TransportDocument::storeFields(ProblemRecord& record) const { storeObjectiveAndSizes(record); }

void TransportDocument::loadFields(const ProblemRecord& record) { loadObjectiveAndSizes(record); }

// The starts a course teaches, the defined one first (workspace/step_methods.h).
std::vector<StepMethod> TransportDocument::stepMethods() const {
  if (!calculatedRevision()) return {};
  // StartRuleOf() turns the chosen method into a start rule, so this list and that function must
  // change together.
  return {{"esquina-noroeste", "Esquina noroeste"},
          {"costo-minimo", "Costo mínimo"},
          {"vogel", "Vogel"},
          {"russell", "Russell"}};
}

}  // namespace nodra

/*
 * Holds the assignment problem's data and runs its commands without a window. Calculate goes from
 * the size fields to the grid's counts, reads the problem into read_, solves it into calculated_
 * and fills the solution grid from there. The calculated problem, its labels and its result are
 * kept together, so steps, practice and the diagram work from what was solved and not from cells
 * edited later. Before a Calculate the diagram reads the grid directly.
 */
#include "assignment/assignment_document.h"

#include <algorithm>
#include <iterator>

#include "assignment/assignment_diagram.h"
#include "assignment/assignment_export.h"
#include "assignment/assignment_grid.h"
#include "assignment/assignment_kind.h"
#include "assignment/assignment_practice.h"
#include "assignment/assignment_steps.h"
#include "workspace/messages.h"
#include "workspace/new_problem.h"

namespace nodra {

namespace {

const char* const kDefaultComment[30] = {"El problema de Asignación consiste en ",
                                         "asignar tareas a servidores con un ",
                                         "costo mínimo o con un beneficio ",
                                         "máximo.",
                                         "",
                                         "Como cada servidor puede trabajar ",
                                         "sólo en una tarea y cada tarea ",
                                         "requiere de un solo servidor, si hay ",
                                         "más tareas que servidores, quedará ",
                                         "una tarea sin realizar.",
                                         "Si, en cambio, hay más servidores ",
                                         "que tareas, quedará un servidor sin ",
                                         "asignar.",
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

// Five tasks, five servers, Minimizar: 6 x 6 cells.
ProblemSnapshot NewAssignmentProblem() {
  NewProblem p(AssignmentDocument::NewComment(), {assignment::kTaskRange.resetText, assignment::kServerRange.resetText},
               {1, 0}, 6, 6);
  assignment::FillAssignmentGridDefaults(p);
  return p.snapshot();
}

}  // namespace

// The snapshot is built before the base class exists, so its helpers are a free function and a
// static method that need no document.
AssignmentDocument::AssignmentDocument() : ProblemDocument(AssignmentKind(), NewAssignmentProblem()) {}

std::vector<std::string> AssignmentDocument::NewComment() {
  return {std::begin(kDefaultComment), std::end(kDefaultComment)};
}

// The typed text is stored first; when EditCostCell asks for a replacement, a second write to the
// same cell overrides it.
void AssignmentDocument::editCell(int col, int row, const std::string& text) {
  setCell(col, row, text);
  if (assignment::CellEdit edit = assignment::EditCostCell(col, row, text); edit.replace) setCell(col, row, edit.text);
}

// Field 0 holds the tasks and sets the columns, field 1 the servers and the rows. Text that gives
// no count leaves the current one as it is, and both counts are set in one call.
void AssignmentDocument::applySizes() {
  int cols = colCount(), rows = rowCount();
  if (std::optional<int> count = CountOfSizeText(field(0), assignment::kAssignmentTasks.offset)) cols = *count;
  if (std::optional<int> count = CountOfSizeText(field(1), assignment::kAssignmentServers.offset)) rows = *count;
  setCounts(cols, rows);
}

std::optional<SizeRefusal> AssignmentDocument::readAssignment() {
  // Clears any earlier reading, so after a refusal read_ is empty and there is nothing to solve.
  read_.reset();
  // A size typed beyond 50 may not have been checked yet: the field is still being
  // edited. The matrices hold no more than 50, so it is refused here as on leaving.
  assignment::AssignmentReading read = assignment::ReadAssignment(tasks(), servers(), objective(), cells());
  if (read.refusal) return read.refusal;
  read_ = std::move(read.problem);
  return std::nullopt;
}

// Needs a successful readAssignment just before it, as read_ is dereferenced unchecked. It uses up
// that reading, so each solve needs a new one. Returns false for an infeasible problem, yet still
// fills calculated_.
bool AssignmentDocument::solveAssignment() {
  const int n = squareSize();
  // Must come before the next statement, which moves the problem out of read_.
  const assignment::AssignmentResult result = assignment::SolveAssignment(*read_);
  // Labels are read for the full square, n by n, so that dummy rows and columns are covered when
  // the steps and the diagram use them.
  calculated_ = Calculated{std::move(*read_), assignment::ReadAssignmentLabels(n, n, cells()), result};
  read_.reset();
  return result.status == assignment::AssignmentStatus::Optimal;
}

// Valid only after solveAssignment, since it reads calculated_. The labels are read for the real
// tasks and servers, unlike those stored for the whole square.
assignment::AssignmentView AssignmentDocument::presentAssignment() const {
  return assignment::PresentAssignment(calculated_->result,
                                       assignment::ReadAssignmentLabels(tasks(), servers(), cells()));
}

CalculateRun AssignmentDocument::calculate(const CalculateAnswers&) {
  CalculateRun run;
  // The grid must have the sizes typed in the fields before the problem is read from it.
  applySizes();
  if (std::optional<SizeRefusal> refusal = readAssignment()) {
    run.messages.push_back({refusal->message, kErrorCaption});
    // The refusal's range is compared by address to find the field at fault. Only that field gets
    // its reset text, and the second applySizes brings the grid in line with it. The early return
    // leaves the solution and the last calculated problem untouched.
    setField(refusal->range == &assignment::kTaskRange ? 0 : 1, refusal->resetText);
    applySizes();
    return run;
  }
  // Sized for the whole square plus the label row and column; an optimal result then cuts it to
  // the cost grid's counts before the cells are written.
  solution_.setCounts(squareSize() + 1, squareSize() + 1);
  if (!solveAssignment()) {
    solution_.clear();  // a problem without a solution shows none
    run.messages.push_back({kInfeasibleMessage, kNoSolutionCaption});
  } else {
    const assignment::AssignmentView view = presentAssignment();
    solution_.setCounts(colCount(), rowCount());
    for (const assignment::SolutionCell& cell : view.cells) solution_.setCell(cell.col, cell.row, cell.text);
    solution_.value = view.valueText;
  }
  // Done for an infeasible problem too: it was calculated, and its steps can be shown although the
  // solution grid is empty.
  noteCalculated(problem());
  run.calculated = true;
  return run;
}

StepsDocument AssignmentDocument::stepsDocument() const {
  if (!calculated_) return ProblemDocument::stepsDocument();
  return assignment::BuildAssignmentSteps(calculated_->problem, calculated_->labels);
}

// The steps of the last Calculate, to be done by the student; none once the problem
// has changed since.
std::unique_ptr<PracticeEngine> AssignmentDocument::practice() const {
  // Stricter than stepsDocument, which still shows the last calculated steps after the problem has
  // changed.
  if (!calculated_ || changedSinceCalculate()) return nullptr;
  return assignment::MakeAssignmentPractice(calculated_->problem, calculated_->labels);
}

NetworkDiagram AssignmentDocument::networkDiagram(int step) const {
  if (!calculated_) {
    const assignment::AssignmentReading read = assignment::ReadAssignment(tasks(), servers(), objective(), cells());
    // Sizes that are refused give an empty diagram and no message, as drawing is not a Calculate.
    if (read.refusal) return {};
    const int n = std::max(tasks(), servers());
    return assignment::BuildAssignmentDiagram(read.problem, assignment::ReadAssignmentLabels(n, n, cells()), nullptr,
                                              nullptr);
  }
  // A negative step means the final solution. A step for which AssignmentAtStep returns nothing
  // also ends there, through the null pointer below. The optional is kept in this scope because
  // the diagram receives a pointer into it.
  std::optional<assignment::StepAssignment> shown;
  if (step >= 0) shown = assignment::AssignmentAtStep(calculated_->problem, calculated_->labels, step);
  return assignment::BuildAssignmentDiagram(calculated_->problem, calculated_->labels, &calculated_->result,
                                            shown ? &*shown : nullptr);
}

TextReport AssignmentDocument::exportReport() const {
  TextReport report;
  // The cost grid is exported as it stands now, while the solution and its value are those last
  // written by calculate.
  assignment::WriteAssignmentReport(report,
                                    {commentLines(), objective(), gridTexts(), solution_.texts(), solution_.value});
  return report;
}

void AssignmentDocument::storeFields(ProblemRecord& record) const { storeObjectiveAndSizes(record); }

void AssignmentDocument::loadFields(const ProblemRecord& record) { loadObjectiveAndSizes(record); }

// The steps show the defined method (workspace/step_methods.h).
std::vector<StepMethod> AssignmentDocument::stepMethods() const {
  // No method is offered until there has been a calculation, so the list is empty for a new
  // document.
  if (!calculatedRevision()) return {};
  return {{"hungaro", "Método húngaro"}};
}

}  // namespace nodra

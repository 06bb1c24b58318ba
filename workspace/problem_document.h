#pragma once
// A problem apart from any window: its texts (the comment, the size fields, the
// choices, the cells 0..50 x 0..50 with the grid's counts), its file, its undo
// history, its revision and what its last Calculate solved, from which the steps
// and the network diagram are built. Each problem folder derives its document
// (flow/flow_document.h, ...) with its Calculate: read -> solve -> present, giving
// what a window shows. A window shows a document and turns the user's actions into
// changes of it; the command line works on documents alone.
//
//   FlowDocument document;
//   if (document.open("red.flu")) {
//     CalculateRun run = document.calculate({});          // messages, and whether it completed
//     StepsDocument steps = document.stepsDocument();
//   }
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "workspace/network_diagram.h"
#include "workspace/objective.h"
#include "workspace/problem_kind.h"
#include "workspace/problem_record.h"
#include "workspace/problem_snapshot.h"
#include "workspace/random_problem.h"
#include "workspace/sheet_exercise.h"
#include "workspace/step_methods.h"
#include "workspace/steps_document.h"
#include "workspace/text_report.h"
#include "workspace/undo_history.h"

namespace nodra {

class PracticeEngine;

// A message a Calculate shows, in a message box with this caption.
struct ShownMessage {
  std::string text;
  std::string caption;
  bool operator==(const ShownMessage&) const = default;
};

// The answers to the questions a Calculate asks, given beforehand (as the command
// line's --origen gives the origin of the shortest routes).
struct CalculateAnswers {
  std::optional<std::string> origin;  // a row number or label; "1", the dialog's own answer, when none
};

// What a Calculate without a window showed: its messages in order, and whether it
// completed (a result is shown, also "infeasible"; a refusal is none).
struct CalculateRun {
  std::vector<ShownMessage> messages;
  bool calculated = false;
};

class ProblemDocument {
 public:
  using State = UndoHistory::State;
  using CellReader = std::function<const std::string&(int col, int row)>;

  // A document of `kind` that calculates nothing; `initial`: the problem as a new
  // window of the kind shows it. Each problem folder derives its own.
  ProblemDocument(const ProblemKind& kind, const ProblemSnapshot& initial);
  virtual ~ProblemDocument() = default;
  ProblemDocument(const ProblemDocument&) = delete;
  ProblemDocument& operator=(const ProblemDocument&) = delete;

  const ProblemKind& kind() const { return kind_; }

  // The problem as it stands.
  ProblemSnapshot problem() const;
  void setProblem(const ProblemSnapshot& problem);
  const std::vector<std::string>& comment() const { return comment_; }
  // Comment lines 0..30, a missing one empty.
  std::vector<std::string> commentLines() const;
  const std::string& field(std::size_t k) const { return fields_.at(k); }
  int choice(std::size_t k) const { return choices_.at(k); }
  int colCount() const { return colCount_; }
  int rowCount() const { return rowCount_; }
  // Cell (col, row) of the data grid; "" outside 0..50.
  const std::string& cell(int col, int row) const;
  CellReader cells() const;
  GridTexts gridTexts() const;

  // The user's changes, as the kind's window takes them: `text` typed into cell
  // (col, row) and the kind's cell rule applied; the counts the size fields' texts
  // give the grid (a text that is no number leaves its count).
  virtual void editCell(int col, int row, const std::string& text) { setCell(col, row, text); }
  virtual void applySizes() {}
  // The random problem drawn with `options` filled in as the dialog "Problema
  // aleatorio" fills a window: the choices, the sizes, the cells typed, the comment.
  void fillWithRandomProblem(const RandomProblemOptions& options, const GeneratedProblem& problem);

  // Files. The record Save writes; Open reads `path` whole (false, and nothing
  // changed, when it cannot be read) and leaves the problem as Abrir leaves a
  // window, calculated where the kind calculates on opening (`run` gets that
  // Calculate's messages).
  ProblemRecord record() const;
  // The record in `path`, when it holds one whole.
  std::optional<ProblemRecord> readRecord(const std::string& path) const;
  bool open(const std::string& path, CalculateRun* run = nullptr);
  // Writes the record to `path`, never destroying the file there when it fails
  // part-way (throws RunTimeError).
  void save(const std::string& path);
  const std::string& fileName() const { return fileName_; }
  // The title of the printed page: the kind's caption, and the file's name once
  // there is one ("flujo - red.flu").
  std::string printTitle() const;

  // The undo history of a window's steps. `current` is the problem after the last
  // step; tracking starts with the problem as the window shows it first.
  void startTracking(State current);
  bool tracking() const { return bool(current_); }
  // A step begins: the file and the Calculates so far are noted, so that the step
  // records whether it changed them.
  void stepBegan();
  // A step named `action` ended with the problem `after`; false (nothing recorded)
  // when it changed nothing.
  bool stepEnded(const std::string& action, State after, std::string mergeKey);
  // A Calculate ended with `after` (rewritten cells are no step); `unchanged`: the
  // problem was the stored one before it, and stays so.
  void calculateEnded(State after, bool unchanged);
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  const std::string& undoAction() const { return history_.undoAction(); }
  const std::string& redoAction() const { return history_.redoAction(); }
  // The state to bring back; `now` is kept for the way back. Then settle() with the
  // problem shown once it is back. A step that opened a file brings back the file
  // the problem had, and with it where Guardar writes and what counts as changed.
  UndoHistory::Turn undo(State now);
  UndoHistory::Turn redo(State now);
  void settle(State now) { current_ = std::move(now); }
  void forgetHistory() { history_ = UndoHistory(); }
  // The problem `now` differs from the one created, opened or saved last.
  bool changedSinceStored(const ProblemSnapshot& now) const { return stored_ && now != *stored_; }
  // The problem `now` is the one in `fileName` (opened or saved); `insideStep`: the
  // step that opened it records the change itself.
  void stored(const std::string& fileName, State now, bool insideStep);

  // The revision: a number that grows whenever the problem (sizes, cells, labels or
  // choices; not the comment) differs from the one seen by the previous call.
  std::uint64_t revisionOf(const ProblemSnapshot& now) const;
  std::uint64_t revision() const { return revisionOf(problem()); }
  std::optional<std::uint64_t> calculatedRevision() const { return calculatedRevision_; }
  int calculationCount() const { return calculationCount_; }
  // A Calculate completed on the problem `now`.
  void noteCalculated(const ProblemSnapshot& now);
  // No Calculate yet, or the problem (`now`; the document's own when none is
  // given) differs from the one last calculated. An undo back to that problem
  // makes it the calculated one again.
  bool changedSinceCalculate() const { return changedSinceCalculate(problem()); }
  bool changedSinceCalculate(const ProblemSnapshot& now) const;

  // Calculate without a window: the questions answered by `answers`, the messages
  // collected. Throws RunTimeError as the window's Calculate does.
  virtual CalculateRun calculate(const CalculateAnswers& answers);
  // The steps of the last Calculate, or a document that says why there are none.
  virtual StepsDocument stepsDocument() const;
  // The problem as typed (no Calculate yet, or changed since), or the last one
  // calculated with its solution at `step` of its steps (-1: the solution).
  virtual NetworkDiagram networkDiagram(int step) const;
  // What Exportar Texto writes of the problem and the results of calculate().
  virtual TextReport exportReport() const { return {}; }
  // The problem as an exercise of a sheet and the answer of its last Calculate
  // (workspace/sheet_exercise.h); no answer before a Calculate or after a refusal.
  virtual SheetExercise sheetExercise() const { return {}; }
  // Minimizar or Maximizar, for the kinds that have an objective (a sheet's choice).
  virtual void chooseObjective(Objective) {}

  // The methods the steps of the last Calculate can show, the defined one first
  // (workspace/step_methods.h); empty before a Calculate.
  virtual std::vector<StepMethod> stepMethods() const { return {}; }
  // The method the steps show: a name of stepMethods(), "" for the defined one. A
  // name that is not among them (another kind of problem since) means the defined one.
  void setStepMethod(std::string name) { stepMethod_ = std::move(name); }
  std::string stepMethod() const {
    const std::vector<StepMethod> methods = stepMethods();
    return methods.empty() ? "" : methods[std::size_t(MethodIndex(methods, stepMethod_))].name;
  }
  // The questions of the steps of the last Calculate by the chosen method, for the
  // student to answer one by one (workspace/practice.h); null when there is nothing
  // to practise (no Calculate yet, a refusal, the problem changed since).
  virtual std::unique_ptr<PracticeEngine> practice() const;

 protected:
  // The kind's fields of its record, in the layout's order, from the problem.
  virtual void storeFields(ProblemRecord&) const {}
  // The problem from a record read whole, as Abrir fills a window: the comment
  // lines 0..30 and every cell come from the record (done before this is called);
  // the kind sets its fields, choices and counts.
  virtual void loadFields(const ProblemRecord&) {}
  // The fields of a record that holds the objective (one byte, any non-zero one
  // Minimizar: choices 0 and 1) and the two size texts (fields 0 and 1), as the
  // assignment and transportation records do.
  void storeObjectiveAndSizes(ProblemRecord& record) const;
  void loadObjectiveAndSizes(const ProblemRecord& record);
  // The kind's choices in random problems (the distance matrix and model).
  virtual void applyRandomChoices(const RandomProblemOptions&) {}

  void setField(std::size_t k, std::string text) { fields_.at(k) = std::move(text); }
  void setChoice(std::size_t k, int value) { choices_.at(k) = value; }
  void setCounts(int cols, int rows);
  void setCell(int col, int row, std::string text);
  // What a size text sets a count to: the low 16 bits of the integer it holds plus
  // `offset`, at least 1; nothing when it holds none (the count stays).
  static std::optional<int> CountOfSizeText(const std::string& text, int offset);

 private:
  const ProblemKind& kind_;
  std::string stepMethod_;  // the steps' method chosen, "" the defined one
  std::vector<std::string> comment_;
  std::vector<std::string> fields_;
  std::vector<int> choices_;
  int colCount_ = 0;
  int rowCount_ = 0;
  std::vector<std::array<std::string, kRecordCells>> cells_;
  std::string fileName_;

  UndoHistory history_;
  UndoHistory::StoredFile stepFile_;  // the file as the step running began
  int stepCalculations_ = 0;          // Calculates done when it began
  State current_;                     // the problem after the last step
  State stored_;                      // the problem as created, opened or saved
  mutable State seenState_;           // of the last revisionOf()
  mutable std::uint64_t revision_ = 0;
  std::optional<std::uint64_t> calculatedRevision_;
  std::shared_ptr<const ProblemSnapshot> calculatedProblem_;  // of the last noteCalculated()
  int calculationCount_ = 0;
};

}  // namespace nodra

#pragma once
// The steps of one solution, as a student reads them: a list of step titles and,
// for the step shown, its sentences, key lines and tables whose cells carry a role
// (on the path, basic, entering, in the loop, starred, covered, in the cut, ...).
// A document is built from a solver's trace and the problem's labels by
// <problem>_steps; a step's body is built only when it is shown, from the trace, so
// a long run never keeps every step's tables. A document that can grow large (a
// thousand coverings of a 50 x 50 assignment) says which runs of steps an export
// may summarise, so that a page stays within a budget of table cells.
//
//   StepsDocument doc = BuildFlowSteps(problem, trace, labels);
//   for (int k = 0; k < doc.stepCount(); ++k) std::cout << doc.stepTitle(k) << '\n';
//   Step last = doc.step(doc.stepCount() - 1);   // its tables, built now
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "workspace/step_folds.h"

namespace nodra {

// What a problem window's steps say before its first Calculate.
inline constexpr const char* kCalculateFirstMessage = "Todavía no hay pasos que mostrar: calcule el problema primero.";

// What a table cell stands for. The renderers give each role its own look, a
// colour in HTML and a mark in plain text, different from every other role's
// (step_roles.h).
enum class CellRole {
  None,
  Heading,       // a row or column label (drawn as a heading, never marked)
  Highlight,     // generic emphasis
  OnPath,        // on the augmenting path / route / alternating path
  Saturated,     // an arc filled to its capacity
  InCut,         // a node of S, an arc of the minimum cut
  Basic,         // a basic cell of a transportation tableau
  Entering,      // the cell that enters the basis
  LoopPlus,      // a + cell of a stepping-stone loop
  LoopMinus,     // a - cell of a stepping-stone loop
  Leaving,       // the cell that leaves the basis
  Starred,       // a starred zero (the partial assignment)
  Crossed,       // a crossed (primed) zero
  Covered,       // a covered line's cell
  CoveredTwice,  // a cell where two covering lines cross
  Improved,      // a Floyd cell that improved with this intermediate node
  Forbidden,     // an "x" cell
  Dummy,         // a cell of a dummy row or column
  Chosen,        // the element or link the step takes (smallest uncovered, added link)
  StruckOut,     // a cell of a crossed-out row or column (the starts of a transportation tableau)
};

struct StepCell {
  std::string text;
  CellRole role = CellRole::None;
};

struct StepTable {
  std::string caption;                      // may be empty
  std::vector<std::vector<StepCell>> rows;  // row 0 and column 0 are usually headings
};

// One piece of a step's body, in reading order.
struct StepBlock {
  enum class Kind {
    Sentence,  // explanatory prose, one or a few sentences
    KeyLine,   // a line of a fixed form ("Camino aumentante 1: A → C (aumento 2)")
    Table,
  };
  Kind kind = Kind::Sentence;
  std::string text;  // Sentence and KeyLine
  StepTable table;   // Table

  static StepBlock Sentence(std::string s) { return {Kind::Sentence, std::move(s), {}}; }
  static StepBlock Key(std::string s) { return {Kind::KeyLine, std::move(s), {}}; }
  static StepBlock Of(StepTable t) { return {Kind::Table, {}, std::move(t)}; }
};

struct Step {
  std::string title;
  std::vector<StepBlock> blocks;
};

// A part of a document that an export leaves out, and the sentence written instead.
struct StepFold {
  StepRange steps;
  std::string summary;
};

class StepsDocument {
 public:
  using StepBuilder = std::function<Step(int index)>;
  // The sentence that stands for steps first..last when an export leaves them out.
  using FoldSummary = std::function<std::string(StepRange left)>;

  StepsDocument() = default;
  // `titles` are the list's entries; `build(k)` makes step k's whole body (its
  // title included) and may keep a shared trace alive in its captures.
  StepsDocument(std::string title, std::vector<std::string> titles, StepBuilder build)
      : title_(std::move(title)), titles_(std::move(titles)), build_(std::move(build)) {}

  // A document of no steps that only says why (no Calculate yet, a refusal, ...).
  static StepsDocument Message(std::string title, std::string message) {
    StepsDocument d;
    d.title_ = std::move(title);
    d.message_ = std::move(message);
    return d;
  }

  const std::string& title() const { return title_; }
  // Non-empty when the document has no steps and says why instead.
  const std::string& message() const { return message_; }
  bool empty() const { return titles_.empty(); }
  int stepCount() const { return int(titles_.size()); }
  const std::string& stepTitle(int k) const { return titles_.at(std::size_t(k)); }
  // Step k's body, built now. A builder that fails (a number beyond the range the
  // steps can show, no memory left) gives the step with a sentence that says so:
  // showing or writing steps never ends a command.
  Step step(int k) const;

  // What an export may leave out of a large document: the runs of steps of one
  // shape, what each step weighs (its table cells) and the sentence for a part left
  // out. A document without them is always written whole.
  void setFolding(std::vector<StepRange> runs, std::vector<std::size_t> weights, FoldSummary summary) {
    runs_ = std::move(runs);
    weights_ = std::move(weights);
    summary_ = std::move(summary);
  }
  // The parts an export of at most `budget` cells leaves out (FoldedParts), in order.
  std::vector<StepFold> folds(std::size_t budget = kExportCellBudget) const;

 private:
  std::string title_;
  std::string message_;
  std::vector<std::string> titles_;
  StepBuilder build_;
  std::vector<StepRange> runs_;
  std::vector<std::size_t> weights_;
  FoldSummary summary_;
};

}  // namespace nodra

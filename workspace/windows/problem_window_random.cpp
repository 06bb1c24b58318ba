// The problem window's random problems: the dialog, and the window filled with
// the problem drawn as typing would fill it, as one undo step.
#include "ui/application.h"
#include "workspace/windows/problem_window.h"
#include "workspace/windows/random_problem_dialog.h"
#include "workspace/windows/show_message.h"

namespace nodra {

void ProblemWindow::offerRandomProblems(const ProblemKind& kind) {
  randomProblems_ = &kind;
  randomProblemItem.onClick = [this] { randomProblemClicked(); };
  randomProblemItem.setEnabled(true);
}

RandomProblemOptions ProblemWindow::randomProblemOptions() const {
  const RandomProblemKind kind = randomProblems_ ? randomProblems_->id : RandomProblemKind::Flow;
  RandomProblemOptions o = DefaultRandomProblemOptions(kind);
  auto size = [this](std::size_t k) -> std::optional<int> {
    if (k >= sizeFields_.size()) return std::nullopt;
    std::optional<std::int64_t> n = ParseWhole(sizeFields_[k]->text());
    if (!n || *n > 50) return std::nullopt;
    return int(*n);
  };
  const RandomProblemLimits limits = randomProblems_ ? randomProblems_->randomLimits : RandomProblemLimits{};
  // The assignment window's fields are tasks, then servers: columns, then rows.
  const bool columnsFirst = kind == RandomProblemKind::Assignment;
  const std::optional<int> rows = size(columnsFirst ? 1 : 0);
  const std::optional<int> cols = sizeFields_.size() > 1 ? size(columnsFirst ? 0 : 1) : rows;
  if (rows && *rows >= limits.minRows && *rows <= limits.maxRows) o.rows = *rows;
  if (cols && *cols >= limits.minCols && *cols <= limits.maxCols) o.cols = *cols;
  if (kind == RandomProblemKind::Flow || kind == RandomProblemKind::Distance) o.cols = o.rows;
  readRandomChoices(o);
  return o;
}

void ProblemWindow::randomProblemClicked() {
  if (!randomProblems_ || !randomProblems_->generateRandom) return;
  if (!randomDialog_) randomDialog_ = &ui::Application::current().createForm<RandomProblemDialog>();
  // The dialog does not hold the window: the question about unsaved changes comes
  // with Aceptar, and Cancelar leaves the dialog open as it was.
  randomDialog_->open(
      randomProblemOptions(), randomProblems_->randomLimits,
      [this](const RandomProblemOptions& options) { return askToSaveChanges() && fillWithRandomProblem(options); });
}

bool ProblemWindow::fillWithRandomProblem(const RandomProblemOptions& options) {
  std::optional<GeneratedProblem> problem;
  if (randomProblems_ && randomProblems_->generateRandom) problem = randomProblems_->generateRandom(options);
  if (!problem) {
    ShowMessage(options.trait == RandomTrait::None ? std::string(kNoRandomProblemMessage)
                                                   : NoRandomTraitMessage(options));
    return false;
  }
  undoableStep("problema aleatorio", [&] {
    applyRandomChoices(options);
    for (std::size_t k = 0; k < sizeFields_.size() && k < problem->sizeTexts.size(); ++k) {
      sizeFields_[k]->enter();
      sizeFields_[k]->setText(problem->sizeTexts[k]);
      sizeFields_[k]->exit();
    }
    for (const CellText& cell : problem->cells) grid_.editCell(cell.col, cell.row, cell.text);
    commentMemo.setLines(problem->comment);
    commentMemo.repaint();
    grid_.repaint();
  });
  return true;
}

}  // namespace nodra

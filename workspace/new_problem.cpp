/*
 * Sets up a new problem from the constructor's settings, node labels and default cell texts. The
 * cells live in cells_, column first, apart from problem_, and join it only in the copy that
 * snapshot returns.
 */
#include "workspace/new_problem.h"

#include "workspace/numbers.h"

namespace nodra {

namespace {
// The 27 letters of the Spanish alphabet, Ñ after N.
const char* const kLetters[27] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                  "Ñ", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
}  // namespace

// The letters run out at 27 and then start again with k - 27 appended: 28 is "A" followed by 1, 54
// is "Z" followed by 27. Other values are just the number.
std::string NodeLabel(int k) {
  if (k >= 1 && k <= 27) return kLetters[k - 1];
  if (k >= 28 && k <= 54) return std::string(kLetters[k - 28]) + FormatInteger(k - 27);
  return FormatInteger(k);
}

NewProblem::NewProblem(std::vector<std::string> comment, std::vector<std::string> fields, std::vector<int> choices,
                       int colCount, int rowCount) {
  problem_.comment = std::move(comment);
  problem_.fields = std::move(fields);
  problem_.choices = std::move(choices);
  problem_.colCount = colCount;
  problem_.rowCount = rowCount;
}

void NewProblem::fillBlock(int left, int top, int right, int bottom, const std::string& text) {
  for (int c = left; c <= right; ++c)
    for (int r = top; r <= bottom; ++r) setCell(c, r, text);
}

// Row 0 and column 0 carry the same 50 labels, so the zeros start at 1 in both directions.
void NewProblem::fillNodeDefaults() {
  for (int k = 1; k <= 50; ++k) {
    setCell(0, k, NodeLabel(k));
    setCell(k, 0, NodeLabel(k));
  }
  fillBlock(1, 1, 50, 50, "0");
}

ProblemSnapshot NewProblem::snapshot() const {
  ProblemSnapshot s = problem_;
  s.cells =
      PackCells([this](int col, int row) -> const std::string& { return cells_[std::size_t(col)][std::size_t(row)]; });
  return s;
}

}  // namespace nodra

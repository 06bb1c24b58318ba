/*
 * Turns the texts of the capacity grid and of the node-count field into numbers. An edit yields
 * the changes the grid has to make to itself, while Calculate checks the node count first and only
 * then reads the cells into a 1-based matrix. Cell (col, row) holds the arc from row to col, so
 * the reading loops swap the indices.
 */
#include "flow/flow_input.h"

#include "workspace/numbers.h"
#include "workspace/run_time_error.h"
#include "workspace/typed_numbers.h"

namespace nodra::flow {

CapacityCellEdit CapacityCellEditRule(int col, int row, std::string_view value) {
  CapacityCellEdit edit;
  auto replaceWith = [&](std::string text) {
    if (text != value) edit.cellText = std::move(text);
  };
  if (col < 0 || row < 0) return edit;
  if (col == 0 && row == 0) {
    replaceWith("");
    if (!value.empty()) edit.notice = kCornerNotice;
  } else if (col == 0 || row == 0) {
    edit.labelCopy = CellTextChange{row, col, std::string(value)};
  } else {
    const std::string typed = WithDecimalPoint(value);
    const NumberParse parsed = ParseNumber(typed);
    const Real6 stored = parsed.value;  // may throw: the cell keeps its text
    std::string kept = typed;
    if (!parsed.ok || stored < 0)
      kept = "";
    else if (col == row)
      kept = "0";
    // The comparison is with the text after the comma became a point: "3,5" is rewritten as "3.5"
    // without a notice, while "-2" is emptied with one and a 7 on the diagonal becomes "0" with
    // one.
    if (kept != typed) edit.notice = col == row ? kDiagonalNotice : kNumberNotice;
    replaceWith(std::move(kept));
  }
  return edit;
}

std::optional<int> ParseNodeCount(std::string_view text) {
  const IntegerParse parsed = ParseInteger(text);
  // The range test comes before the narrowing, so the cast to int sees only 2..50.
  if (!parsed.ok || CheckSize(parsed.value, kFlowNodeRange)) return std::nullopt;
  return int(parsed.value);
}

Matrix<Real6> ReadCapacities(int n, const CellTexts& cells) {
  Matrix<Real6> capacity(n + 1, n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const NumberParse parsed = ParseNumber(cells(j, i));
      capacity(i, j) = parsed.ok ? parsed.value : Extended(0);
    }
  return capacity;
}

FlowRead ReadFlow(const CellTexts& cells, const FlowFields& fields) {
  FlowRead read;
  const std::optional<int> n = ParseNodeCount(fields.nodeCount);
  if (!n) {
    read.refusal = RefuseSize(kFlowNodeRange);
    return read;
  }
  read.problem = FlowProblem{*n, ReadCapacities(*n, cells)};
  return read;
}

FlowProblem ReadTypedNetwork(int n, const CellTexts& cells) {
  FlowProblem problem{n, Matrix<Real6>(n + 1, n + 1)};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const NumberParse parsed = ParseNumber(cells(j, i));
      if (!parsed.ok) continue;
      try {
        problem.capacity(i, j) = parsed.value;
      } catch (const RunTimeError&) {  // beyond Real6: no arc drawn
      }
    }
  return problem;
}

FlowLabels ReadFlowLabels(int n, const CellTexts& cells) {
  FlowLabels labels;
  // The loop starts at 0, the corner, so that a label's index is its node number.
  for (int k = 0; k <= n; ++k) {
    labels.rows.emplace_back(cells(0, k));
    labels.columns.emplace_back(cells(k, 0));
  }
  return labels;
}

}  // namespace nodra::flow

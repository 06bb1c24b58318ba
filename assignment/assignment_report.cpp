/*
 * Turns a result into the cells to write in the solution grid and the text of its value. Labels
 * are copied first, then the n x n square is filled with ones and zeros from taskOf.
 */
#include "assignment/assignment_report.h"

#include <cmath>

#include "workspace/numbers.h"

namespace nodra::assignment {

AssignmentView PresentAssignment(const AssignmentResult& result, const AssignmentLabels& labels) {
  AssignmentView view;
  const int n = result.n;
  view.cells.reserve(labels.taskRow.size() + labels.serverColumn.size() + std::size_t(n) * std::size_t(n));
  for (std::size_t c = 0; c < labels.taskRow.size(); ++c) view.cells.push_back({int(c), 0, labels.taskRow[c]});
  for (std::size_t r = 0; r < labels.serverColumn.size(); ++r)
    view.cells.push_back({0, int(r), labels.serverColumn[r]});
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) view.cells.push_back({j, i, result.taskOf[std::size_t(i)] == j ? "1" : "0"});
  view.valueText = FormatAssignmentValue(result.total);
  return view;
}

std::string FormatAssignmentValue(Extended total) {
  // A total of 12 is shown without decimals, and 12.5 as 12.50.
  const bool whole = std::floor(total) == total;
  return FormatFixed(total, 8, whole ? 0 : 2);
}

}  // namespace nodra::assignment

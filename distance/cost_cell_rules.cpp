/*
 * Turns one edit of a cost grid into the cell writes and notice that the caller has to apply,
 * touching no grid itself. Row 0 and column 0 hold labels, and costs start at index 1. In a
 * symmetric grid each accepted cost is mirrored across the diagonal.
 */
#include "distance/cost_cell_rules.h"

#include "distance/distance_limits.h"
#include "workspace/numbers.h"
#include "workspace/real6.h"
#include "workspace/reserved_values.h"
#include "workspace/typed_numbers.h"

namespace nodra::distance {

namespace {

// The text a cost cell keeps after the user typed `value` into it.
std::string KeptCostText(int col, int row, std::string_view value) {
  NumberParse parsed = ParseNumber(value);
  // The sign is tested on the Real6 value. On the diagonal 7 becomes "0", while the forbidden mark
  // stays there as typed.
  if (parsed.ok && Real6(parsed.value).load() >= 0) return col == row ? "0" : std::string(value);
  return value == kForbiddenMark ? kForbiddenMark : "";
}

}  // namespace

CostEdit CostCellEdit(int col, int row, std::string_view value, bool symmetric) {
  CostEdit edit;
  std::vector<CellWrite>& writes = edit.writes;
  if (row == 0 && col == 0) {
    if (!value.empty()) {
      writes.push_back({0, 0, ""});
      edit.notice = kCornerNotice;
    }
    return edit;
  }
  if (row == 0 || col == 0) {  // a label: its twin across the corner follows it
    writes.push_back({row, col, std::string(value)});
    return edit;
  }
  const std::string typed = WithDecimalPoint(value);
  std::string kept = KeptCostText(col, row, typed);
  // Compared with the converted text, so a changed decimal separator alone raises no notice, yet
  // the next line still writes it back.
  if (kept != typed) edit.notice = col == row ? kDiagonalNotice : kNumberOrMarkNotice;
  if (kept != value) writes.push_back({col, row, kept});
  if (symmetric && col != row) writes.push_back({row, col, kept});
  return edit;
}

std::vector<CellWrite> SymmetrizeGrid(const CellReader& cell) {
  std::vector<CellWrite> writes;
  for (int i = 1; i <= kMaxNodes; ++i) {
    for (int j = i + 1; j <= kMaxNodes; ++j) {
      // The lower triangle wins: cell (1, 2) overwrites (2, 1), even when it is empty.
      const std::string_view below = cell(i, j);
      if (cell(j, i) != below) writes.push_back({j, i, std::string(below)});
    }
  }
  return writes;
}

}  // namespace nodra::distance

/*
 * Judges a grid cell at each keystroke and returns the writes and the notice that follow, keeping
 * no state between calls. CostsSetEditText takes the cell's class from ClassifyCostsCell and the
 * text to keep from CostsCellText. It then compares that text with the typed one to decide whether
 * anything must be written or explained.
 */
#include "transport/costs_cell_rules.h"

#include "workspace/numbers.h"
#include "workspace/real6.h"
#include "workspace/typed_numbers.h"

namespace nodra::transport {

namespace {

bool IsNonNegativeNumber(std::string_view text) {
  NumberParse parsed = ParseNumber(text);
  return parsed.ok && Extended(Real6(parsed.value)) >= 0;
}

}  // namespace

CostsCell ClassifyCostsCell(int col, int row) {
  if (col > 1 && row > 1) return CostsCell::Cost;
  if (row == 0 && col > 1) return CostsCell::Demand;
  if (col == 0 && row > 1) return CostsCell::Supply;
  if (col < 2 && row < 2) return CostsCell::Corner;
  return CostsCell::Label;
}

std::vector<CellWrite> CornerCells() { return {{0, 0, ""}, {1, 1, ""}, {1, 0, "Demanda"}, {0, 1, "Oferta"}}; }

std::string CostsCellText(int col, int row, std::string_view value) {
  switch (ClassifyCostsCell(col, row)) {
    case CostsCell::Cost:
      // Only the exact mark skips the number test; other text falls through and is judged like a
      // demand or supply.
      if (value == kForbiddenMark) return std::string(value);
      [[fallthrough]];
    case CostsCell::Demand:
    case CostsCell::Supply: {
      std::string typed = WithDecimalPoint(value);
      return IsNonNegativeNumber(typed) ? typed : "";
    }
    case CostsCell::Corner:
      for (const CellWrite& corner : CornerCells())
        if (corner.col == col && corner.row == row) return corner.text;
      return "";
    case CostsCell::Label: break;
  }
  return std::string(value);
}

CostsCellEdit CostsSetEditText(int col, int row, std::string_view value) {
  const CostsCell kind = ClassifyCostsCell(col, row);
  if (kind == CostsCell::Corner) {
    const std::string kept = CostsCellText(col, row, value);
    return {CornerCells(), kept == value ? "" : kCornerNotice};
  }
  std::string text = CostsCellText(col, row, value);
  if (text == value) return {};
  CostsCellEdit edit;
  // A comma turned into a point is written silently: "3,5" yields a write of "3.5" and no notice,
  // while "-1" yields an empty write with one.
  if (text != WithDecimalPoint(value)) edit.notice = kind == CostsCell::Cost ? kNumberOrMarkNotice : kNumberNotice;
  edit.writes.push_back({col, row, std::move(text)});
  return edit;
}

}  // namespace nodra::transport

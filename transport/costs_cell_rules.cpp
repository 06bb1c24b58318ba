/*
 * Decides what an edited cell of the costs grid may hold. The cell's position gives its class, the
 * class decides whether the text stays, is emptied or is restored, and only resulting differences
 * come back as writes, except that a corner always rewrites all four.
 */
#include "transport/costs_cell_rules.h"

#include "workspace/numbers.h"
#include "workspace/real6.h"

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
  // Negative indices land here too when both are below 2, while (-1, 5) falls through to Label.
  if (col < 2 && row < 2) return CostsCell::Corner;
  return CostsCell::Label;
}

std::vector<CellWrite> CornerCells() {
  return {{0, 0, ""}, {1, 1, ""}, {1, 0, "Demanda"}, {0, 1, "Oferta"}};
}

std::string CostsCellText(int col, int row, std::string_view value) {
  switch (ClassifyCostsCell(col, row)) {
    case CostsCell::Cost:
      if (IsNonNegativeNumber(value) || value == kForbiddenMark) return std::string(value);
      return "";
    case CostsCell::Demand:
    case CostsCell::Supply:
      return IsNonNegativeNumber(value) ? std::string(value) : "";
    case CostsCell::Corner:
      for (const CellWrite& corner : CornerCells())
        if (corner.col == col && corner.row == row) return corner.text;
      // Reached only by corner-class cells with a negative index.
      return "";
    case CostsCell::Label:
      break;
  }
  return std::string(value);
}

std::vector<CellWrite> CostsSetEditText(int col, int row, std::string_view value) {
  if (ClassifyCostsCell(col, row) == CostsCell::Corner) return CornerCells();
  std::string text = CostsCellText(col, row, value);
  // Clearing a cost, demand or supply cell gives "" on both sides, so no write follows.
  if (text == value) return {};
  return {{col, row, text}};
}

}  // namespace nodra::transport

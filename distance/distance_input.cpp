/*
 * Converts the window's texts into the numbers and labels the models use. Costs are read in one
 * pass that also notes whether any cell was unreadable, and a second pass then marks the forbidden
 * links.
 */
#include "distance/distance_input.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "workspace/numbers.h"

namespace nodra::distance {

NodeCount ReadNodeCount(std::string_view text) {
  IntegerParse parsed = ParseInteger(text);
  if (!parsed.ok) return {true, 0};
  // CheckSize gives a result only for a count out of range, so a true condition is the refusal:
  // "51" and "-1" stop here.
  if (CheckSize(parsed.value, kCalculateNodeRange)) return {false, 0};
  return {true, int(parsed.value)};
}

namespace {

std::string CostTooLargeMessage(int col, int row, const CellReader& cell) {
  return "El costo de la fila " + FormatInteger(row) + " (" + std::string(cell(0, row)) + "), columna " +
         FormatInteger(col) + " (" + std::string(cell(col, 0)) +
         ") es demasiado grande: los costos deben ser menores que 1E29 en valor absoluto";
}

}  // namespace

MatrixRead ReadDistanceMatrix(int n, const CellReader& cell) {
  assert(n >= 0 && n <= kMaxNodes);
  n = std::clamp(n, 0, kMaxNodes);  // the matrices hold 50 x 50 entries, never more
  // Rounded like the stored entries, so that a typed 1E29 compares equal and is refused.
  const Extended largest = RoundToReal6(kLargestCost);
  MatrixRead read;
  DistanceMatrices& m = read.matrices;
  m.n = n;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      NumberParse parsed = ParseNumber(cell(j, i));
      if (parsed.ok) {
        m.data(i, j) = parsed.value;
        if (std::fabs(m.data(i, j).load()) >= largest) {
          read.status = MatrixRead::Status::CostTooLarge;
          read.message = CostTooLargeMessage(j, i, cell);
          return read;
        }
      } else {
        m.data(i, j) = Extended(-1);
        m.unreadable = true;
      }
      m.working(i, j) = m.data(i, j);
    }
  }
  // Needs its own pass, since a negative cost may precede the first unreadable cell. With -4 in
  // row 1 and "x" in row 3 both become forbidden; without the "x", -4 stays a cost.
  if (m.unreadable) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (m.data(i, j).load() < 0) m.working(i, j) = kForbiddenCost;
  }
  return read;
}

NodeLabels::NodeLabels(int n, const CellReader& cell) {
  // Index 0 stays empty so that nodes index directly.
  int count = std::max(n, 1);
  rows_.resize(std::size_t(count) + 1);
  cols_.resize(std::size_t(count) + 1);
  for (int k = 1; k <= count; ++k) {
    rows_[std::size_t(k)] = cell(0, k);
    cols_[std::size_t(k)] = cell(k, 0);
  }
}

}  // namespace nodra::distance

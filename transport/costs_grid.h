#pragma once
// How the transportation code reaches the window's data grid `costos` without
// knowing it: cells are read through a callable and the writes the window must make
// are returned as values, addressed as (column, row) from 0. Row 0 holds the demands,
// row 1 the destination labels, column 0 the supplies, column 1 the origin labels;
// route (i, j) is cell (j + 1, i + 1).
//
//   CellReader cell = [&](int c, int r) -> const std::string& { return costos.cell(c, r); };
#include <functional>
#include <string>
#include <vector>

#include "workspace/reserved_values.h"

namespace nodra::transport {

// The cell stays with the grid: reading copies no text.
using CellReader = std::function<const std::string&(int col, int row)>;

// One cell text the window must set.
struct CellWrite {
  int col = 0;
  int row = 0;
  std::string text;
  bool operator==(const CellWrite&) const = default;
};

// Grid cell of route (origin i, destination j), both counted from 1.
inline constexpr int RouteCol(int j) { return j + 1; }
inline constexpr int RouteRow(int i) { return i + 1; }

}  // namespace nodra::transport

#pragma once
// The texts of a data grid without a window, for tests that read a grid or apply
// a cell rule's writes: 51 x 51 cells addressed (column, row) from 0, as every
// window's grid holds them.
//
//   TextGrid grid = TextGrid::Nodes();     // labels A..V23, "0" in every data cell
//   grid.link(1, 3, "x");                  // the cell of the pair (node 1, node 3)
//   ReadSomething(grid.reader());
#include <array>
#include <string>
#include <utility>

#include "workspace/cell_texts.h"
#include "workspace/windows/problem_grid.h"

namespace nodra::testing {

class TextGrid {
 public:
  static constexpr int kCells = 51;

  // Every cell empty.
  TextGrid() = default;

  // A network's grid as a new flow or distance window holds it: node k's label in
  // row 0 and column 0 for k = 1..n, `fill` in every cell of 1..n x 1..n.
  static TextGrid Nodes(int n = kCells - 1, const std::string& fill = "0") {
    TextGrid grid;
    for (int k = 1; k <= n; ++k) {
      grid.set(0, k, NodeLabel(k));
      grid.set(k, 0, NodeLabel(k));
      for (int j = 1; j <= n; ++j) grid.set(j, k, fill);
    }
    return grid;
  }

  // "" outside the 51 x 51 cells.
  const std::string& cell(int col, int row) const {
    static const std::string kNone;
    if (col < 0 || row < 0 || col >= kCells || row >= kCells) return kNone;
    return cells_[std::size_t(row)][std::size_t(col)];
  }
  void set(int col, int row, std::string text) { cells_.at(std::size_t(row)).at(std::size_t(col)) = std::move(text); }

  // The cell of the pair (from, to) of a network: row `from`, column `to`.
  void link(int from, int to, std::string text) { set(to, from, std::move(text)); }

  // Applies writes of any kind that has col, row and text.
  template <class Writes>
  void apply(const Writes& writes) {
    for (const auto& w : writes) set(w.col, w.row, w.text);
  }

  // The cells in place, as the readers take them.
  auto inPlace() const {
    return [this](int col, int row) -> const std::string& { return cell(col, row); };
  }
  CellTexts reader() const { return inPlace(); }

  bool operator==(const TextGrid&) const = default;

 private:
  std::array<std::array<std::string, kCells>, kCells> cells_;
};

}  // namespace nodra::testing

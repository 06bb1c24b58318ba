#pragma once
// Everything that makes up a problem window's problem at one moment: the comment,
// the size fields, the choices (objective, model, matrix) and the texts of the
// data grid's cells 0..50 x 0..50, labels included, with the grid's counts. Undo
// and the question about unsaved changes compare and restore these. Results are
// not part of it: they stay as Calculate left them.
//
//   ProblemSnapshot s;
//   s.cells = PackCells([&](int c, int r) -> const std::string& { return grid.cell(c, r); });
//   UnpackCells(s.cells, [&](int c, int r, std::string t) { grid.setCell(c, r, std::move(t)); });
#include <functional>
#include <string>
#include <vector>

namespace nodra {

// Cells (0..50, 0..50) are the problem's cells.
inline constexpr int kProblemCells = 51;

struct ProblemSnapshot {
  std::vector<std::string> comment;  // every line of the comment memo
  std::vector<std::string> fields;   // the size fields' texts, in the window's order
  std::vector<int> choices;          // item indexes and checked states, in the window's order
  int colCount = 0;
  int rowCount = 0;
  std::string cells;  // PackCells of the grid

  bool operator==(const ProblemSnapshot&) const = default;
};

// Cells (0..50, 0..50) column by column, each as its length and its bytes: a few
// kilobytes for a whole grid, whatever the sizes.
std::string PackCells(const std::function<const std::string&(int col, int row)>& cell);
void UnpackCells(const std::string& packed, const std::function<void(int col, int row, std::string text)>& setCell);

}  // namespace nodra

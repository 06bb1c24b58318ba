#pragma once
// The problem a new window of a kind shows, written cell by cell as the window's
// defaults fill its grid: the start of every problem document.
//
//   NewProblem p({"", "El problema consiste ..."}, {"5"}, {}, 6, 6);
//   p.fillNodeDefaults();                  // node labels and zeros
//   ProblemSnapshot s = p.snapshot();
#include <array>
#include <string>
#include <vector>

#include "workspace/problem_record.h"
#include "workspace/problem_snapshot.h"

namespace nodra {

// Label k (1..50) of a node: "A".."Z" with "Ñ" after "N", then "A1".."V23".
std::string NodeLabel(int k);

class NewProblem {
 public:
  NewProblem(std::vector<std::string> comment, std::vector<std::string> fields, std::vector<int> choices, int colCount,
             int rowCount);

  void setCell(int col, int row, std::string text) {
    cells_.at(std::size_t(col)).at(std::size_t(row)) = std::move(text);
  }
  // Every cell of (left..right, top..bottom) := text.
  void fillBlock(int left, int top, int right, int bottom, const std::string& text);
  // Node k's label in row k of column 0 and in column k of row 0 (k = 1..50), "0"
  // in every other cell of 1..50 x 1..50.
  void fillNodeDefaults();

  ProblemSnapshot snapshot() const;

 private:
  ProblemSnapshot problem_;
  std::vector<std::array<std::string, kRecordCells>> cells_ =
      std::vector<std::array<std::string, kRecordCells>>(std::size_t(kRecordCells));
};

}  // namespace nodra

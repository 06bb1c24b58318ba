#pragma once
// The solution grid (`solucion`) and the value (`valor`) of the assignment and
// transportation problems as their Calculate leaves them, kept by a document that
// no window shows, for its export: 6 x 6 empty cells at first; a cell keeps its
// text when the counts shrink, as the grid does.
#include <array>
#include <string>
#include <vector>

#include "workspace/problem_record.h"
#include "workspace/text_report.h"

namespace nodra {

class SolutionTable {
 public:
  void setCounts(int cols, int rows);
  void setCell(int col, int row, std::string text);
  GridTexts texts() const;
  // Every cell and the value empty; the counts stay.
  void clear();

  std::string value;  // the caption of `valor`

 private:
  int cols_ = 6;
  int rows_ = 6;
  std::vector<std::array<std::string, kRecordCells>> cells_ =
      std::vector<std::array<std::string, kRecordCells>>(std::size_t(kRecordCells));
};

}  // namespace nodra

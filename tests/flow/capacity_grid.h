#pragma once
// A capacity grid as the window shows it, for the tests: labels "A", "B", ... in
// row 0 and column 0, every capacity cell "0" unless set.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "flow/flow_input.h"

namespace nodra::flow::testing {

struct ArcText {
  char from;  // node label, 'A' is node 1
  char to;
  std::string capacity;  // the cell's text
};

class CapacityGrid {
 public:
  explicit CapacityGrid(int n, const std::vector<ArcText>& arcs = {}) : n_(n) {
    for (const ArcText& a : arcs) cells_[{a.to - 'A' + 1, a.from - 'A' + 1}] = a.capacity;
  }

  int n() const { return n_; }
  std::string cell(int col, int row) const {
    if (auto it = cells_.find({col, row}); it != cells_.end()) return it->second;
    if (col == 0 && row == 0) return "";
    if (col == 0 || row == 0) return label(col + row);
    return "0";
  }
  CellTextSource source() const {
    return [this](int col, int row) { return cell(col, row); };
  }
  // Labels as the report takes them: element i is cell (0, i) or (i, 0).
  std::vector<std::string> rowLabels() const { return labels(true); }
  std::vector<std::string> colLabels() const { return labels(false); }

  void set(int col, int row, std::string text) { cells_[{col, row}] = std::move(text); }

 private:
  static std::string label(int node) { return std::string(1, char('A' + node - 1)); }
  std::vector<std::string> labels(bool rows) const {
    std::vector<std::string> out{cell(0, 0)};
    for (int i = 1; i <= n_; ++i) out.push_back(rows ? cell(0, i) : cell(i, 0));
    return out;
  }

  int n_;
  std::map<std::pair<int, int>, std::string> cells_;  // (col, row) -> text
};

}  // namespace nodra::flow::testing

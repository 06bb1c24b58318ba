#pragma once
// A capacity grid as the window shows it, for the tests: labels "A", "B", ... in
// row 0 and column 0, every capacity cell "0" unless set.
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
  explicit CapacityGrid(int n, const std::vector<ArcText>& arcs = {})
      : n_(n), cells_(std::size_t(n + 1) * std::size_t(n + 1), "0") {
    at(0, 0) = "";
    for (int k = 1; k <= n; ++k) at(0, k) = at(k, 0) = label(k);
    for (const ArcText& a : arcs) at(a.to - 'A' + 1, a.from - 'A' + 1) = a.capacity;
  }

  int n() const { return n_; }
  const std::string& cell(int col, int row) const { return cells_[index(col, row)]; }
  CellTexts source() const {
    return [this](int col, int row) -> const std::string& { return cell(col, row); };
  }
  // Labels as the report takes them: element i is cell (0, i) or (i, 0).
  FlowLabels labels() const { return ReadFlowLabels(n_, source()); }
  std::vector<std::string> rowLabels() const { return labels().rows; }
  std::vector<std::string> colLabels() const { return labels().columns; }
  FlowProblem problem() const { return ReadFlow(source(), {std::to_string(n_)}).problem.value(); }

  void set(int col, int row, std::string text) { at(col, row) = std::move(text); }

 private:
  static std::string label(int node) { return std::string(1, char('A' + node - 1)); }
  std::size_t index(int col, int row) const { return std::size_t(row) * std::size_t(n_ + 1) + std::size_t(col); }
  std::string& at(int col, int row) { return cells_[index(col, row)]; }

  int n_;
  std::vector<std::string> cells_;  // row by row, labels included
};

}  // namespace nodra::flow::testing

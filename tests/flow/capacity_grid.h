#pragma once
// A flow network written arc by arc into the shared text grid, as the window shows
// it: labels "A", "B", ... in row 0 and column 0, every capacity cell "0" unless set.
#include <string>
#include <utility>
#include <vector>

#include "flow/flow_input.h"
#include "support/text_grid.h"

namespace nodra::flow::testing {

struct ArcText {
  char from;  // node label, 'A' is node 1
  char to;
  std::string capacity;  // the cell's text
};

class CapacityGrid {
 public:
  explicit CapacityGrid(int n, const std::vector<ArcText>& arcs = {})
      : n_(n), grid_(nodra::testing::TextGrid::Nodes(n)) {
    for (const ArcText& a : arcs) grid_.link(a.from - 'A' + 1, a.to - 'A' + 1, a.capacity);
  }

  int n() const { return n_; }
  const std::string& cell(int col, int row) const { return grid_.cell(col, row); }
  CellTexts source() const { return grid_.inPlace(); }
  // Labels as the report takes them: element i is cell (0, i) or (i, 0).
  FlowLabels labels() const { return ReadFlowLabels(n_, source()); }
  std::vector<std::string> rowLabels() const { return labels().rows; }
  std::vector<std::string> colLabels() const { return labels().columns; }
  FlowProblem problem() const { return ReadFlow(source(), {std::to_string(n_)}).problem.value(); }

  void set(int col, int row, std::string text) { grid_.set(col, row, std::move(text)); }

 private:
  int n_;
  nodra::testing::TextGrid grid_;
};

}  // namespace nodra::flow::testing

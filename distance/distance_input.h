#pragma once
// Reading the distance grid at Calculate: the node count field, the labels, and the
// cost matrices the three models work on (distance_matrices.h).
//
//   NodeCount count = ReadNodeCount(nnodos.text());          // refuses counts above 50
//   MatrixRead read = ReadDistanceMatrix(count.n, cellOfCostos);
//   if (read.status == MatrixRead::Status::Read) use(read.matrices);
//
// Entry [i, j] (1-based) is the cost from node i to node j, typed in grid row i,
// column j. O(n^2).
#include <string>
#include <string_view>
#include <vector>

#include "distance/cost_cell_rules.h"
#include "distance/distance_limits.h"
#include "distance/distance_matrices.h"
#include "workspace/matrix.h"
#include "workspace/new_problem.h"
#include "workspace/real6.h"

namespace nodra::distance {

struct NodeCount {
  bool ok = false;  // false: show the refusal of kCalculateNodeRange and stop
  int n = 0;
};

// The node count field at Calculate. A text that is no integer gives 0 nodes; a
// count that would not fit the 50 x 50 matrices (above 50 or negative) is refused.
NodeCount ReadNodeCount(std::string_view text);

struct MatrixRead {
  enum class Status {
    Read,          // matrices filled
    CostTooLarge,  // a cost of magnitude kLargestCost or more: show `message`, stop
  };
  Status status = Status::Read;
  DistanceMatrices matrices;
  std::string message;  // the Spanish message naming the refused cell
};

// Fills both matrices from cells (j, i), 1 <= i, j <= n. When any cell failed to
// parse, every negative entry becomes kForbiddenCost in the working matrix (a
// negative number can only come from a problem file). Throws RunTimeError
// ("Floating point overflow") for a number beyond the Real6 range.
MatrixRead ReadDistanceMatrix(int n, const CellReader& cell);

// The labels the reports print: row labels (column 0) and column labels (row 0)
// of nodes 1..max(n, 1); the tour names node 1 even when there are no nodes.
class NodeLabels {
 public:
  NodeLabels() = default;
  NodeLabels(int n, const CellReader& cell);
  const std::string& row(int node) const { return rows_.at(std::size_t(node)); }
  const std::string& col(int node) const { return cols_.at(std::size_t(node)); }

 private:
  std::vector<std::string> rows_, cols_;
};

}  // namespace nodra::distance

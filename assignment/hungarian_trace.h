#pragma once
// What the Hungarian method did, recorded when asked: the amounts of the reductions,
// each starring, and for every covering step its labels, the exchanges made before
// it and the smallest uncovered element. Only what changed is kept, never a copy of
// the matrix: a matrix of any step is rebuilt from the first one by replaying the
// reductions and the adjustments (ReplayHungarian).
//
//   HungarianTrace trace;
//   HungarianMethod method(n, costs, &trace);
//   method.run();
//   Matrix<Real6> afterStep3 = ReplayHungarian(n, costs, trace, 3);
//
// Size: about 10 n bytes per covering step (0.6 MB for 1,176 steps at n = 50).
#include <cstdint>
#include <utility>
#include <vector>

#include "assignment/line_set.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::assignment {

// The labels of one covering step. The covering lines are the unlabelled rows and
// the labelled columns.
struct ZeroCover {
  LineSet labelledRows = 0;     // bits 1..n
  LineSet labelledColumns = 0;  // bits 1..n
  bool rowLabelled(int i) const { return Has(labelledRows, i); }
  bool columnLabelled(int j) const { return Has(labelledColumns, j); }
  bool uncovered(int i, int j) const { return rowLabelled(i) && !columnLabelled(j); }
  bool coveredTwice(int i, int j) const { return !rowLabelled(i) && columnLabelled(j); }
  bool operator==(const ZeroCover&) const = default;
};

// The starred and crossed zeros after a starring or an exchange.
struct StarredZeros {
  std::vector<std::uint8_t> starOfRow;  // indices 1..n: the star's column, 0 for none
  std::vector<LineSet> crossedOfRow;    // indices 1..n
  int count() const {
    int stars = 0;
    for (std::size_t i = 1; i < starOfRow.size(); ++i) stars += starOfRow[i] != 0;
    return stars;
  }
};

// An exchange along an alternating path, cell by cell (row, column) from the row
// without a star to the column without one: the crossed zeros of the path (the
// first cell, the third, ...) become stars, its stars (the second, ...) crossed.
using ExchangePath = std::vector<std::pair<int, int>>;

struct CoveringStep {
  StarredZeros marks;                   // the starring this step starts from
  bool stalled = false;                 // the labelling reached every column
  std::vector<ExchangePath> exchanges;  // made first, when the starring stalled
  StarredZeros completed;               // the marks after the exchanges (when any)
  ZeroCover cover;                      // the labels the adjustment follows
  bool adjusted = false;                // false: the exchanges completed the stars
  double smallestUncovered = 0;         // h of the adjustment
};

struct HungarianTrace {
  std::vector<double> rowReduction;     // indices 1..n: subtracted from each row
  std::vector<double> columnReduction;  // indices 1..n: then from each column
  StarredZeros firstStarring;
  std::vector<CoveringStep> steps;
  StarredZeros finalStars;  // n stars
};

// The matrix of the method after the reductions and the first `adjustments`
// adjustments of the trace (0: just after the reductions); `rowsOnly` stops after
// the row reductions.
Matrix<Real6> ReplayHungarian(int n, const Matrix<Real6>& costs, const HungarianTrace& trace, int adjustments,
                              bool rowsOnly = false);

}  // namespace nodra::assignment

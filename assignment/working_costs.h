#pragma once
// The matrix the Hungarian method works on, with what makes its steps fast: the
// elements are held as doubles (exactly the stored values, see real6_as_double.h),
// the zeros of every row and column are kept as line sets and follow every change,
// and while every element is an integer an adjustment is kept as row and column
// offsets instead of being written into every element (an element is then its
// double less its row's and its column's offset; integers add exactly, so this gives
// the very values that writing every element with rounding gives). Costs that are
// exact binary fractions (12.5, 0.75) are held multiplied by a power of two that
// makes them integers, which is exact too.
//
//   WorkingCosts w(n, costs);                  // costs(1..n, 1..n)
//   w.subtractFromRow(i, w.value(i, k));       // the reductions, before any adjustment
//   double h = w.adjustUncovered(rows, cols);  // labelled rows, labelled columns
//   Matrix<Real6> now = w.toMatrix();
//
// Each operation is O(n^2) or less. An adjustment of integral elements is O(n) plus
// O(n) for every row labelled since the one before: every column keeps the least of
// its elements over the labelled rows, each counted with all the amounts adjusted so
// far, so that an adjustment that keeps those rows labelled leaves it unchanged;
// only when a row is no longer labelled are the columns' least elements built again.
#include <vector>

#include "assignment/line_set.h"
#include "assignment/sliced_counts.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::assignment {

class WorkingCosts {
 public:
  // costs(1..n, 1..n), n in 1..63.
  WorkingCosts(int n, const Matrix<Real6>& costs);

  int size() const { return n_; }
  // The element (i, j) as stored.
  double value(int i, int j) const { return scaled(i, j) * unscale_; }
  Matrix<Real6> toMatrix() const;

  // The reductions: m is subtracted from every element of the line, each result
  // stored. Only before the first adjustment.
  void subtractFromRow(int i, double m);
  void subtractFromColumn(int j, double m);

  // The zeros (elements exactly 0) of each line, and how many.
  const std::vector<LineSet>& zerosOfRows() const;
  const std::vector<LineSet>& zerosOfColumns() const;
  const SlicedCounts& zeroCountOfRows() const;
  const SlicedCounts& zeroCountOfColumns() const;

  // h := the smallest element where a labelled row meets an unlabelled column (the
  // uncovered elements; kHugeValue when there are none); subtracts h from
  // every uncovered element and adds it to every element where an unlabelled row
  // meets a labelled column (covered twice). Returns h.
  double adjustUncovered(LineSet labelledRows, LineSet labelledColumns);

 private:
  double& at(int i, int j) { return cost_[std::size_t(i) * std::size_t(n_ + 1) + std::size_t(j)]; }
  double at(int i, int j) const { return cost_[std::size_t(i) * std::size_t(n_ + 1) + std::size_t(j)]; }
  const double* row(int i) const { return cost_.data() + std::size_t(i) * std::size_t(n_ + 1); }
  double* row(int i) { return cost_.data() + std::size_t(i) * std::size_t(n_ + 1); }

  // The element as held: the stored value times the scale.
  double scaled(int i, int j) const { return at(i, j) - rowOffset_[std::size_t(i)] - columnOffset_[std::size_t(j)]; }
  void subtractFromLine(double* first, std::size_t stride, double m);
  void leaveIntegralPath();
  void findZeros() const;
  void addZeros(int i, LineSet columns) const;
  void removeZeros(LineSet rows, LineSet columns) const;
  double largestValue() const;
  void foldOffsets();
  double adjustElements(LineSet labelledRows, LineSet labelledColumns);
  double adjustByOffsets(LineSet labelledRows, LineSet labelledColumns);
  double smallestUncoveredValue(LineSet labelledRows, LineSet labelledColumns);

  // While every element is an integer below this bound in magnitude, the sums the
  // method forms stay below 2^40, where a stored real holds every integer: a stored
  // sum is then the plain sum, and the rounding can be skipped.
  static constexpr double kIntegralBound = 0x1p39;

  int n_;
  std::vector<double> cost_;
  std::vector<double> rowOffset_, columnOffset_;
  double offsetsTotal_ = 0;
  bool integral_ = true;
  // While integral, the elements are held times 2^k (k >= 0); unscale_ is 2^-k.
  double unscale_ = 1;
  // While integral: an upper bound of every element, so that an adjustment that
  // could leave the exact integers is seen before it is made. Known after the
  // reductions.
  double largest_ = 0;
  bool largestKnown_ = false;

  // The zeros, built at the first query after the reductions and kept up to date.
  mutable bool zerosKnown_ = false;
  mutable std::vector<LineSet> zerosOfRow_, zerosOfColumn_;
  mutable SlicedCounts zeroCountOfRows_, zeroCountOfColumns_;

  // Of the integral path: columnLeast_[j] is the least key of column j over the rows
  // i of leastRows_, the key being at(i, j) - rowOffset_[i] + offsetsTotal_: the
  // element (i, j) plus offsetsTotal_ and column j's offset.
  // An adjustment that labels all those rows keeps every key, since the row loses
  // what the total gains. Known only while leastKnown_; writing the elements, or
  // folding the offsets into them, forgets it.
  std::vector<double> columnLeast_;
  LineSet leastRows_ = 0;
  bool leastKnown_ = false;
  // With it: columnShift_[j] is minus column j's offset, or out of reach for the
  // columns of shiftColumns_ (labelled at the last search); leastUncovered_ the
  // smallest columnLeast_[j] + columnShift_[j] that search found.
  std::vector<double> columnShift_;
  LineSet shiftColumns_ = 0;
  double leastUncovered_ = 0;

  // Scratch of the adjustments, kept to spare the allocations.
  std::vector<int> uncoveredColumns_, labelledColumns_;
};

}  // namespace nodra::assignment

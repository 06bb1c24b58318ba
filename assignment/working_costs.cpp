#include "assignment/working_costs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "assignment/real6_as_double.h"
#include "workspace/reserved_values.h"

namespace nodra::assignment {

namespace {

// The start of the search for the smallest uncovered element.
double NoneUncovered() {
  static const double start = double(kHugeValue);
  return start;
}

// The binary digits after the point that v needs: 0 for an integer, k when v is an
// odd multiple of 2^-k.
int FractionDigits(double v) {
  if (v == 0) return 0;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const int exponent = int((bits >> 52) & 0x7FF) - 1075;
  const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  return std::max(0, -(exponent + std::countr_zero(significand)));
}

}  // namespace

WorkingCosts::WorkingCosts(int n, const Matrix<Real6>& costs)
    : n_(n),
      cost_(std::size_t(n + 1) * std::size_t(n + 1)),
      rowOffset_(std::size_t(n + 1)),
      columnOffset_(std::size_t(n + 1)),
      zerosOfRow_(std::size_t(n + 1)),
      zerosOfColumn_(std::size_t(n + 1)),
      columnLeast_(std::size_t(n + 1)),
      columnShift_(std::size_t(n + 1)) {
  if (n < 1 || n > 63) throw std::invalid_argument("assignment square sizes lie in 1..63");
  uncoveredColumns_.reserve(std::size_t(n));
  labelledColumns_.reserve(std::size_t(n));
  int digits = 0;
  double largest = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const double v = Real6ToDouble(costs(i, j));
      at(i, j) = v;
      digits = std::max(digits, FractionDigits(v));
      largest = std::max(largest, std::fabs(v));
    }
  // Held times 2^digits, every element is an integer; the integral path needs them
  // below half its bound.
  integral_ = digits < 64 && std::ldexp(largest, digits) < kIntegralBound / 2;
  if (integral_ && digits > 0) {
    unscale_ = std::ldexp(1.0, -digits);
    for (double& v : cost_) v = std::ldexp(v, digits);
  }
}

// From here on every element is written with the rounding of a stored sum, in the
// units of the costs.
void WorkingCosts::leaveIntegralPath() {
  foldOffsets();
  leastKnown_ = false;
  if (unscale_ != 1)
    for (double& v : cost_) v *= unscale_;
  unscale_ = 1;
  integral_ = false;
}

Matrix<Real6> WorkingCosts::toMatrix() const {
  Matrix<Real6> m(n_ + 1, n_ + 1);
  for (int i = 1; i <= n_; ++i)
    for (int j = 1; j <= n_; ++j) m(i, j) = DoubleToReal6(value(i, j));
  return m;
}

void WorkingCosts::subtractFromLine(double* first, std::size_t stride, double m) {
  if (integral_) {
    for (int k = 0; k < n_; ++k) first[std::size_t(k) * stride] -= m;
  } else {
    for (int k = 0; k < n_; ++k) first[std::size_t(k) * stride] = StoredSum(first[std::size_t(k) * stride], -m);
  }
  zerosKnown_ = false;
  largestKnown_ = false;
  leastKnown_ = false;
}

void WorkingCosts::subtractFromRow(int i, double m) { subtractFromLine(row(i) + 1, 1, m / unscale_); }

void WorkingCosts::subtractFromColumn(int j, double m) {
  subtractFromLine(row(1) + j, std::size_t(n_ + 1), m / unscale_);
}

const std::vector<LineSet>& WorkingCosts::zerosOfRows() const {
  if (!zerosKnown_) findZeros();
  return zerosOfRow_;
}
const std::vector<LineSet>& WorkingCosts::zerosOfColumns() const {
  if (!zerosKnown_) findZeros();
  return zerosOfColumn_;
}
const SlicedCounts& WorkingCosts::zeroCountOfRows() const {
  if (!zerosKnown_) findZeros();
  return zeroCountOfRows_;
}
const SlicedCounts& WorkingCosts::zeroCountOfColumns() const {
  if (!zerosKnown_) findZeros();
  return zeroCountOfColumns_;
}

void WorkingCosts::findZeros() const {
  std::fill(zerosOfColumn_.begin(), zerosOfColumn_.end(), 0);
  zeroCountOfRows_ = SlicedCounts();
  zeroCountOfColumns_ = SlicedCounts();
  for (int i = 1; i <= n_; ++i) {
    LineSet zeros = 0;
    for (int j = 1; j <= n_; ++j) zeros |= LineSet(scaled(i, j) == 0) << j;
    zerosOfRow_[std::size_t(i)] = 0;
    addZeros(i, zeros);
  }
  zerosKnown_ = true;
}

void WorkingCosts::addZeros(int i, LineSet columns) const {
  columns &= ~zerosOfRow_[std::size_t(i)];
  zerosOfRow_[std::size_t(i)] |= columns;
  if (columns == 0) return;
  zeroCountOfRows_.add(i, Count(columns));
  zeroCountOfColumns_.increment(columns);
  ForEach(columns, [&](int j) { zerosOfColumn_[std::size_t(j)] |= Bit(i); });
}

void WorkingCosts::removeZeros(LineSet rows, LineSet columns) const {
  LineSet reached = 0;  // the rows with a zero in those columns
  ForEach(columns, [&](int j) { reached |= zerosOfColumn_[std::size_t(j)]; });
  ForEach(rows & reached, [&](int i) {
    const LineSet gone = zerosOfRow_[std::size_t(i)] & columns;
    zerosOfRow_[std::size_t(i)] &= ~gone;
    zeroCountOfRows_.add(i, -Count(gone));
    zeroCountOfColumns_.decrement(gone);
    ForEach(gone, [&](int j) { zerosOfColumn_[std::size_t(j)] &= ~Bit(i); });
  });
}

double WorkingCosts::largestValue() const {
  double largest = 0;
  for (int i = 1; i <= n_; ++i)
    for (int j = 1; j <= n_; ++j) largest = std::max(largest, scaled(i, j));
  return largest;
}

void WorkingCosts::foldOffsets() {
  if (offsetsTotal_ == 0) return;
  for (int i = 1; i <= n_; ++i)
    for (int j = 1; j <= n_; ++j) at(i, j) = scaled(i, j);
  std::fill(rowOffset_.begin(), rowOffset_.end(), 0.0);
  std::fill(columnOffset_.begin(), columnOffset_.end(), 0.0);
  offsetsTotal_ = 0;
  leastKnown_ = false;
}

double WorkingCosts::adjustUncovered(LineSet labelledRows, LineSet labelledColumns) {
  if (!zerosKnown_) findZeros();
  if (integral_ && !largestKnown_) {
    largest_ = largestValue();
    largestKnown_ = true;
  }
  // With nothing uncovered h keeps its start, a huge value that only the rounded
  // sums add as a stored real does.
  const bool noneUncovered = (labelledRows & AllLines(n_)) == 0 || (AllLines(n_) & ~labelledColumns) == 0;
  if (integral_ && noneUncovered) leaveIntegralPath();
  const double unscale = unscale_;  // the adjustment may leave the integral path
  if (!integral_) return adjustElements(labelledRows, labelledColumns) * unscale;
  return adjustByOffsets(labelledRows, labelledColumns) * unscale;
}

namespace {

// Kept out of line: the caller keeps h in memory across its calls, this scan must not.
[[gnu::noinline]] double SmallestOfRows(const double* costs, std::size_t stride, int n, LineSet rows,
                                        const std::vector<int>& columns) {
  double h = NoneUncovered();
  for (int i = 1; i <= n; ++i) {
    if (!Has(rows, i)) continue;
    const double* row = costs + std::size_t(i) * stride;
    for (int j : columns)
      if (row[j] < h) h = row[j];
  }
  return h;
}

}  // namespace

// The adjustment written into every element; runs without offsets.
double WorkingCosts::adjustElements(LineSet labelledRows, LineSet labelledColumns) {
  leastKnown_ = false;
  const LineSet all = AllLines(n_);
  uncoveredColumns_.clear();
  labelledColumns_.clear();
  ForEach(all & ~labelledColumns, [&](int j) { uncoveredColumns_.push_back(j); });
  ForEach(labelledColumns, [&](int j) { labelledColumns_.push_back(j); });
  const double h = SmallestOfRows(cost_.data(), std::size_t(n_ + 1), n_, labelledRows, uncoveredColumns_);
  // Uncovered elements may become zeros; those covered twice grow by h > 0 and stop
  // being zeros.
  double largest = 0;
  for (int i = 1; i <= n_; ++i) {
    double* r = row(i);
    if (Has(labelledRows, i)) {
      LineSet newZeros = 0;
      if (integral_)
        for (int j : uncoveredColumns_) newZeros |= LineSet((r[j] -= h) == 0) << j;
      else
        for (int j : uncoveredColumns_) newZeros |= LineSet((r[j] = StoredSum(r[j], -h)) == 0) << j;
      addZeros(i, newZeros);
    } else {
      if (integral_)
        for (int j : labelledColumns_) largest = std::max(largest, r[j] += h);
      else
        for (int j : labelledColumns_) r[j] = StoredSum(r[j], h);
    }
  }
  if (h > 0) removeZeros(all & ~labelledRows, labelledColumns);
  if (largest >= kIntegralBound) leaveIntegralPath();
  if (integral_) largest_ = largestValue();
  return h;
}

namespace {

// The smallest of r[j] + shift[j] over j = 1..n. Eight running minima let the
// compiler keep them in vector registers side by side.
double SmallestShifted(const double* r, const double* shift, int n) {
  constexpr double kOutOfReach = std::numeric_limits<double>::infinity();
  double m[8] = {kOutOfReach, kOutOfReach, kOutOfReach, kOutOfReach,
                 kOutOfReach, kOutOfReach, kOutOfReach, kOutOfReach};
  int j = 1;
  for (; j + 7 <= n; j += 8)
    for (int k = 0; k < 8; ++k) m[k] = std::min(m[k], r[j + k] + shift[j + k]);
  for (; j <= n; ++j) m[0] = std::min(m[0], r[j] + shift[j]);
  for (int k = 1; k < 8; ++k) m[0] = std::min(m[0], m[k]);
  return m[0];
}

// least[j] := min(least[j], r[j] + d) for j = 1..n, eight at a time as above.
void LowerTo(double* __restrict least, const double* __restrict r, double d, int n) {
  int j = 1;
  for (; j + 7 <= n; j += 8)
    for (int k = 0; k < 8; ++k) least[j + k] = std::min(least[j + k], r[j + k] + d);
  for (; j <= n; ++j) least[j] = std::min(least[j], r[j] + d);
}

}  // namespace

// The smallest element of the labelled rows over the unlabelled columns, from the
// columns' least keys: the labelled rows not yet among leastRows_ lower them; a row
// no longer labelled makes them built again. A least key less its column's offset
// is the smallest element of the column plus offsetsTotal_.
double WorkingCosts::smallestUncoveredValue(LineSet labelledRows, LineSet labelledColumns) {
  constexpr double kOutOfReach = std::numeric_limits<double>::infinity();
  double* least = columnLeast_.data();
  double* shift = columnShift_.data();
  LineSet shiftsToSet = labelledColumns ^ shiftColumns_;
  if (!leastKnown_ || (leastRows_ & ~labelledRows) != 0) {
    std::fill(columnLeast_.begin(), columnLeast_.end(), kOutOfReach);
    leastRows_ = 0;
    shiftsToSet = AllLines(n_);
    leastKnown_ = true;
  }
  ForEach(labelledRows & ~leastRows_,
          [&](int i) { LowerTo(least, row(i), offsetsTotal_ - rowOffset_[std::size_t(i)], n_); });
  leastRows_ = labelledRows;
  // Only the columns labelled since have changed their offsets.
  ForEach(shiftsToSet,
          [&](int j) { shift[j] = Has(labelledColumns, j) ? kOutOfReach : -columnOffset_[std::size_t(j)]; });
  shiftColumns_ = labelledColumns;
  leastUncovered_ = SmallestShifted(least, shift, n_);
  return std::min(leastUncovered_ - offsetsTotal_, NoneUncovered());
}

// The adjustment as offsets, for integral elements: the smallest uncovered element
// from the columns' least keys, the new zeros in the columns that reach it, then
// O(n) for the offsets.
double WorkingCosts::adjustByOffsets(LineSet labelledRows, LineSet labelledColumns) {
  const double h = smallestUncoveredValue(labelledRows, labelledColumns);
  // Only while every element stays an integer below the bound, the offsets hold the
  // values that writing every element gives; otherwise the elements are written.
  if (!(h >= 0 && largest_ + h < kIntegralBound) || offsetsTotal_ + h >= 0x1p51) {
    foldOffsets();
    return adjustElements(labelledRows, labelledColumns);
  }
  const double* least = columnLeast_.data();
  const double* shift = columnShift_.data();
  ForEach(AllLines(n_) & ~labelledColumns, [&](int j) {
    if (least[j] + shift[j] != leastUncovered_) return;
    // The rows whose key reaches the least: at(i, j) - rowOffset_[i] equals it less
    // the total (both sides exact).
    const double reach = least[j] - offsetsTotal_;
    const double* column = cost_.data() + j;
    const std::size_t stride = std::size_t(n_ + 1);
    ForEach(labelledRows, [&](int i) {
      if (column[std::size_t(i) * stride] - rowOffset_[std::size_t(i)] == reach) addZeros(i, Bit(j));
    });
  });
  if (h > 0) removeZeros(AllLines(n_) & ~labelledRows, labelledColumns);
  // The labelled rows lose h, the labelled columns gain it. The offsets stay below
  // 2^51, so an element less its offsets is still an exact sum.
  ForEach(labelledRows, [&](int i) { rowOffset_[std::size_t(i)] += h; });
  ForEach(labelledColumns, [&](int j) { columnOffset_[std::size_t(j)] -= h; });
  offsetsTotal_ += h;
  largest_ += h;
  return h;
}

}  // namespace nodra::assignment

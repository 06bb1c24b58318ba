#include "assignment/hungarian.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "workspace/numbers.h"
#include "workspace/reserved_values.h"

namespace nodra::assignment {

namespace {

// The lines grouped by their number of free zeros, so that the fewest is found at
// once: a set of lines per count 1..63, and the set of counts that have lines.
class LinesByCount {
 public:
  void clear() { counts_ = 0; }
  void add(int line, int count) {
    if (count == 0) return;
    if (!Has(counts_, count)) lines_[std::size_t(count)] = 0, counts_ |= Bit(count);
    lines_[std::size_t(count)] |= Bit(line);
  }
  void remove(int line, int count) {
    if (count == 0) return;
    if ((lines_[std::size_t(count)] &= ~Bit(line)) == 0) counts_ &= ~Bit(count);
  }
  // The smallest count of a line with free zeros and the lowest such line; {0, 0}: none.
  std::pair<int, int> fewest() const {
    if (counts_ == 0) return {0, 0};
    const int c = Lowest(counts_);
    return {c, Lowest(lines_[std::size_t(c)])};
  }

 private:
  LineSet counts_ = 0;
  std::array<LineSet, 64> lines_;
};

}  // namespace

HungarianMethod::HungarianMethod(int n, const Matrix<Real6>& costs, HungarianTrace* trace)
    : n_(n), costs_(n, costs), trace_(trace), starOfRow_(std::size_t(n + 1)), starOfColumn_(std::size_t(n + 1)),
      crossedOfRow_(std::size_t(n + 1)), freeOfRow_(std::size_t(n + 1)), freeOfColumn_(std::size_t(n + 1)),
      freeCountOfRow_(std::size_t(n + 1)), freeCountOfColumn_(std::size_t(n + 1)),
      labelledFrom_(std::size_t(n + 1)) {
  assert(costs.rows() > n && costs.cols() > n);
  pending_.reserve(std::size_t(n));
}

void HungarianMethod::run() {
  reduce();
  star();
  if (trace_) trace_->firstStarring = starredZeros();
  while (starCount_ < n_) {
    cover();
    CoveringStep* step = nullptr;
    if (trace_) {
      step = &trace_->steps.emplace_back();
      step->marks = starredZeros();
      step->stalled = stalled();
    }
    // Progress of an adjustment is certain only with fewer than n covering lines
    // (the unlabelled rows and the labelled columns), so after n * n adjustments an
    // exchange also comes first whenever the lines are n or more: every later
    // adjustment then raises the reduced total.
    const bool noGain = Count(cover_.labelledColumns) >= Count(cover_.labelledRows);
    if (stalled() || (noGain && coveringSteps_ >= n_ * n_)) {
      const int greedy = starCount_;
      exchangeLog_ = step ? &step->exchanges : nullptr;
      completeStars();
      exchangeLog_ = nullptr;
      exchanges_ += starCount_ - greedy;
      if (step && starCount_ > greedy) step->completed = starredZeros();
      if (starCount_ == n_) {
        if (step) step->cover = cover_;
        break;
      }
    }
    // Some column is unlabelled, so some element is uncovered and the adjustment
    // makes a new zero.
    const Extended h = adjust();
    assert(h < kHugeValue);
    if (step) {
      step->cover = cover_;
      step->adjusted = true;
      step->smallestUncovered = double(h);
    }
    ++coveringSteps_;
    star();
  }
  if (trace_) trace_->finalStars = starredZeros();
}

void HungarianMethod::reduce() {
  if (trace_) {
    trace_->rowReduction.assign(std::size_t(n_ + 1), 0);
    trace_->columnReduction.assign(std::size_t(n_ + 1), 0);
  }
  for (int i = 1; i <= n_; ++i) {
    int k = 1;
    for (int j = 1; j <= n_; ++j)
      if (costs_.value(i, j) < costs_.value(i, k)) k = j;
    const double m = costs_.value(i, k);
    costs_.subtractFromRow(i, m);
    if (trace_) trace_->rowReduction[std::size_t(i)] = m;
  }
  for (int j = 1; j <= n_; ++j) {
    int k = 1;
    for (int i = 1; i <= n_; ++i)
      if (costs_.value(i, j) < costs_.value(k, j)) k = i;
    const double m = costs_.value(k, j);
    costs_.subtractFromColumn(j, m);
    if (trace_) trace_->columnReduction[std::size_t(j)] = m;
  }
}

void HungarianMethod::clearMarks() {
  std::fill(starOfRow_.begin(), starOfRow_.end(), 0);
  std::fill(starOfColumn_.begin(), starOfColumn_.end(), 0);
  std::fill(crossedOfRow_.begin(), crossedOfRow_.end(), 0);
  starCount_ = 0;
}

void HungarianMethod::starAt(int i, int j) {
  crossedOfRow_[std::size_t(i)] &= ~Bit(j);
  starOfRow_[std::size_t(i)] = j;
  starOfColumn_[std::size_t(j)] = i;
}

int HungarianMethod::star() {
  clearMarks();
  freeOfRow_ = costs_.zerosOfRows();
  freeOfColumn_ = costs_.zerosOfColumns();
  freeCountOfRow_ = costs_.zeroCountOfRows();
  freeCountOfColumn_ = costs_.zeroCountOfColumns();
  LinesByCount rows, columns;
  for (int k = 1; k <= n_; ++k) {
    rows.add(k, freeCountOfRow_[std::size_t(k)]);
    columns.add(k, freeCountOfColumn_[std::size_t(k)]);
  }
  for (;;) {
    // The row with the fewest free zeros, the lowest on a tie; a column only with
    // strictly fewer. Then that line's highest-index free zero.
    const auto [rowCount, row] = rows.fewest();
    const auto [columnCount, column] = columns.fewest();
    if (rowCount == 0 && columnCount == 0) break;
    int i, j;
    if (rowCount != 0 && (columnCount == 0 || rowCount <= columnCount))
      i = row, j = Highest(freeOfRow_[std::size_t(row)]);
    else
      j = column, i = Highest(freeOfColumn_[std::size_t(column)]);

    // The star takes every free zero of its column and of its row: the others are
    // crossed, and the lines they cross lose one free zero each.
    starAt(i, j);
    ++starCount_;
    rows.remove(i, freeCountOfRow_[std::size_t(i)]);
    columns.remove(j, freeCountOfColumn_[std::size_t(j)]);
    ForEach(freeOfColumn_[std::size_t(j)] & ~Bit(i), [&](int r) {
      crossAt(r, j);
      int& count = freeCountOfRow_[std::size_t(r)];
      rows.remove(r, count);
      rows.add(r, --count);
      freeOfRow_[std::size_t(r)] &= ~Bit(j);
    });
    ForEach(freeOfRow_[std::size_t(i)] & ~Bit(j), [&](int c) {
      crossAt(i, c);
      int& count = freeCountOfColumn_[std::size_t(c)];
      columns.remove(c, count);
      columns.add(c, --count);
      freeOfColumn_[std::size_t(c)] &= ~Bit(i);
    });
    freeOfRow_[std::size_t(i)] = freeOfColumn_[std::size_t(j)] = 0;
    freeCountOfRow_[std::size_t(i)] = freeCountOfColumn_[std::size_t(j)] = 0;
  }
  return starCount_;
}

// The two labelling passes repeated until no row is added reach the same labels as
// labelling in any order: the rows without a star, the columns of crossed zeros in
// labelled rows, the rows of stars in labelled columns. When `exchange` is set and
// a labelled column has no star, the labels that reached it form a path alternating
// crossed and starred zeros from a row without a star; exchanging its marks gives
// one star more.
bool HungarianMethod::label(bool exchange) {
  cover_ = {};
  pending_.clear();
  for (int i = 1; i <= n_; ++i)
    if (starOfRow_[std::size_t(i)] == 0) cover_.labelledRows |= Bit(i), pending_.push_back(i);
  int freeColumn = 0;
  while (!pending_.empty() && freeColumn == 0) {
    const int i = pending_.back();
    pending_.pop_back();
    LineSet reached = crossedOfRow_[std::size_t(i)] & ~cover_.labelledColumns;
    cover_.labelledColumns |= reached;
    for (; reached != 0 && freeColumn == 0; reached &= reached - 1) {
      const int j = Lowest(reached);
      labelledFrom_[std::size_t(j)] = i;  // the row whose crossed zero labelled column j
      const int holder = starOfColumn_[std::size_t(j)];
      if (holder == 0) {
        if (exchange) freeColumn = j;
      } else if (!cover_.rowLabelled(holder)) {
        cover_.labelledRows |= Bit(holder);
        pending_.push_back(holder);
      }
    }
  }
  if (freeColumn == 0) return false;
  ExchangePath* path = exchangeLog_ ? &exchangeLog_->emplace_back() : nullptr;
  for (int col = freeColumn;;) {
    const int row = labelledFrom_[std::size_t(col)];
    const int previous = starOfRow_[std::size_t(row)];
    starAt(row, col);
    if (path) path->emplace_back(row, col);
    if (previous == 0) break;
    crossAt(row, previous);
    if (path) path->emplace_back(row, previous);
    col = previous;
  }
  if (path) std::reverse(path->begin(), path->end());
  ++starCount_;
  return true;
}

const ZeroCover& HungarianMethod::cover() {
  label(false);
  return cover_;
}

int HungarianMethod::completeStars() {
  while (label(true)) {
  }
  return starCount_;
}

Extended HungarianMethod::adjust() { return costs_.adjustUncovered(cover_.labelledRows, cover_.labelledColumns); }

StarredZeros HungarianMethod::starredZeros() const {
  StarredZeros z;
  z.starOfRow.resize(std::size_t(n_ + 1));
  for (int i = 1; i <= n_; ++i) z.starOfRow[std::size_t(i)] = std::uint8_t(starOfRow_[std::size_t(i)]);
  z.crossedOfRow = crossedOfRow_;
  return z;
}

Matrix<Real6> ReplayHungarian(int n, const Matrix<Real6>& costs, const HungarianTrace& trace, int adjustments,
                              bool rowsOnly) {
  WorkingCosts w(n, costs);
  for (int i = 1; i <= n; ++i) w.subtractFromRow(i, trace.rowReduction[std::size_t(i)]);
  if (!rowsOnly)
    for (int j = 1; j <= n; ++j) w.subtractFromColumn(j, trace.columnReduction[std::size_t(j)]);
  for (const CoveringStep& step : trace.steps) {
    if (adjustments == 0 || rowsOnly) break;
    if (!step.adjusted) continue;
    w.adjustUncovered(step.cover.labelledRows, step.cover.labelledColumns);
    --adjustments;
  }
  return w.toMatrix();
}

Mark HungarianMethod::mark(int i, int j) const {
  if (starOfRow_[std::size_t(i)] == j) return Mark::Starred;
  return Has(crossedOfRow_[std::size_t(i)], j) ? Mark::Crossed : Mark::None;
}

Matrix<Mark> HungarianMethod::marks() const {
  Matrix<Mark> m(n_ + 1, n_ + 1, Mark::None);
  for (int i = 1; i <= n_; ++i)
    for (int j = 1; j <= n_; ++j) m(i, j) = mark(i, j);
  return m;
}

}  // namespace nodra::assignment

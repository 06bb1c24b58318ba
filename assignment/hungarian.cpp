#include "assignment/hungarian.h"

#include <algorithm>
#include <cassert>

#include "workspace/numbers.h"
#include "workspace/reserved_values.h"

namespace nodra::assignment {

HungarianMethod::HungarianMethod(int n, const Matrix<Real6>& costs, HungarianTrace* trace)
    : n_(n),
      costs_(n, costs),
      trace_(trace),
      starOfRow_(std::size_t(n + 1)),
      starOfColumn_(std::size_t(n + 1)),
      crossedOfRow_(std::size_t(n + 1)),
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
  coverKnown_ = false;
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

void HungarianMethod::starAt(int i, int j) {
  crossedOfRow_[std::size_t(i)] &= ~Bit(j);
  starOfRow_[std::size_t(i)] = j;
  starOfColumn_[std::size_t(j)] = i;
  starredRows_ |= Bit(i);
}

namespace {

// The greedy starring on counts of at most `Planes` planes, a constant so that the
// planes stay in registers. A zero is free while neither its row nor its column
// holds a star; the counts follow the free zeros of the lines without a star. Writes
// the stars, and the crossed zeros of the starred rows (every other zero of theirs);
// returns the starred rows.
template <int Planes>
LineSet StarGreedily(int n, const LineSet* zerosOfRow, const LineSet* zerosOfColumn, const CountPlanes& rowCounts,
                     const CountPlanes& columnCounts, int* starOfRow, int* starOfColumn, LineSet* crossedOfRow) {
  LineSet rowPlane[Planes], columnPlane[Planes];
  std::copy_n(rowCounts.begin(), Planes, rowPlane);
  std::copy_n(columnCounts.begin(), Planes, columnPlane);
  const LineSet all = AllLines(n);
  LineSet starredRows = 0, starredColumns = 0;
  for (;;) {
    // The row with the fewest free zeros, the lowest on a tie; a column only with
    // strictly fewer. Then that line's highest-index free zero. One free zero is
    // the fewest there can be, and the most common.
    int i, j;
    if (const LineSet rows = CountingOne(rowPlane, Planes, all & ~starredRows); rows != 0) {
      i = Lowest(rows), j = Highest(zerosOfRow[i] & ~starredColumns);
    } else if (const LineSet columns = CountingOne(columnPlane, Planes, all & ~starredColumns); columns != 0) {
      j = Lowest(columns), i = Highest(zerosOfColumn[j] & ~starredRows);
    } else {
      const auto [rowCount, fewestRows] = Fewest(rowPlane, Planes, all & ~starredRows);
      const auto [columnCount, fewestColumns] = Fewest(columnPlane, Planes, all & ~starredColumns);
      if (rowCount <= columnCount) {
        if (fewestRows == 0) break;
        i = Lowest(fewestRows), j = Highest(zerosOfRow[i] & ~starredColumns);
      } else {
        j = Lowest(fewestColumns), i = Highest(zerosOfColumn[j] & ~starredRows);
      }
    }
    // The star crosses the other free zeros of its column and of its row: the lines
    // they lie in lose one free zero each.
    const LineSet crossedRows = zerosOfColumn[j] & ~starredRows & ~Bit(i);
    const LineSet crossedColumns = zerosOfRow[i] & ~starredColumns & ~Bit(j);
    starredRows |= Bit(i);
    starredColumns |= Bit(j);
    starOfRow[i] = j;
    starOfColumn[j] = i;
    crossedOfRow[i] = zerosOfRow[i] & ~Bit(j);
    Decrement(rowPlane, Planes, crossedRows);
    Decrement(columnPlane, Planes, crossedColumns);
  }
  return starredRows;
}

using Starring = LineSet (*)(int, const LineSet*, const LineSet*, const CountPlanes&, const CountPlanes&, int*, int*,
                             LineSet*);
constexpr Starring kStarring[kPlanes + 1] = {StarGreedily<1>, StarGreedily<1>, StarGreedily<2>, StarGreedily<3>,
                                             StarGreedily<4>, StarGreedily<5>, StarGreedily<6>};

}  // namespace

int HungarianMethod::star() {
  std::fill(starOfRow_.begin(), starOfRow_.end(), 0);
  std::fill(starOfColumn_.begin(), starOfColumn_.end(), 0);
  const std::vector<LineSet>& zerosOfRow = costs_.zerosOfRows();
  const SlicedCounts& rowCounts = costs_.zeroCountOfRows();
  const SlicedCounts& columnCounts = costs_.zeroCountOfColumns();
  const int planes = std::max(rowCounts.planesInUse(), columnCounts.planesInUse());
  // Every zero is starred or crossed at the end: the rows without a star keep all
  // theirs crossed.
  std::copy(zerosOfRow.begin(), zerosOfRow.end(), crossedOfRow_.begin());
  starredRows_ =
      kStarring[planes](n_, zerosOfRow.data(), costs_.zerosOfColumns().data(), rowCounts.planes(),
                        columnCounts.planes(), starOfRow_.data(), starOfColumn_.data(), crossedOfRow_.data());
  starCount_ = Count(starredRows_);
  return starCount_;
}

// Labelling in any order reaches the same labels: the rows without a star, the
// columns of crossed zeros in labelled rows, the rows of stars in labelled columns.
// Here the rows are taken from a stack, so that when a labelled column has no star,
// the labels that reached it form a path alternating crossed and starred zeros from
// a row without a star; exchanging its marks gives one star more.
bool HungarianMethod::exchangeAlongPath() {
  cover_ = {};
  coverKnown_ = false;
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
        freeColumn = j;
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

// The labels found a whole front of rows at a time. The labels of
// the last cover stay labels while the stars are the same and the labelled rows
// have kept their crossed zeros (an adjustment only adds zeros to those rows): the
// labelling then goes on from them.
const ZeroCover& HungarianMethod::cover() {
  LineSet rows = cover_.labelledRows, columns = cover_.labelledColumns, reached = 0;
  bool kept = coverKnown_ && starOfRow_ == coverStarOfRow_;
  if (kept)
    ForEach(rows, [&](int i) {
      const LineSet crossed = crossedOfRow_[std::size_t(i)];
      kept &= (coverCrossedOfRow_[std::size_t(i)] & ~crossed) == 0;
      reached |= crossed;
    });
  if (!kept) {
    rows = AllLines(n_) & ~starredRows_, columns = 0, reached = 0;
    ForEach(rows, [&](int i) { reached |= crossedOfRow_[std::size_t(i)]; });
  }
  for (;;) {
    reached &= ~columns;
    if (reached == 0) break;
    columns |= reached;
    LineSet front = 0;
    ForEach(reached, [&](int j) { front |= Bit(starOfColumn_[std::size_t(j)]); });
    front &= ~rows & ~Bit(0);  // bit 0: a column without a star
    if (front == 0) break;
    rows |= front;
    reached = 0;
    ForEach(front, [&](int i) { reached |= crossedOfRow_[std::size_t(i)]; });
  }
  cover_ = {rows, columns};
  coverStarOfRow_ = starOfRow_;
  coverCrossedOfRow_ = crossedOfRow_;
  coverKnown_ = true;
  return cover_;
}

int HungarianMethod::completeStars() {
  while (exchangeAlongPath()) {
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

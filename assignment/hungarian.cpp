#include "assignment/hungarian.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cassert>
#include <limits>
#include <stdexcept>

#include "assignment/real6_as_double.h"
#include "workspace/reserved_values.h"

namespace nodra::assignment {

namespace {

// A set of line indices 1..63, one bit each.
using LineSet = std::uint64_t;
constexpr LineSet Bit(int k) { return LineSet{1} << k; }
int Lowest(LineSet s) { return std::countr_zero(s); }
int Highest(LineSet s) { return 63 - std::countl_zero(s); }
// The number of lines in s, inline: std::popcount is a library call on machines
// without a popcount instruction.
int Count(LineSet s) {
  s -= (s >> 1) & 0x5555'5555'5555'5555ull;
  s = (s & 0x3333'3333'3333'3333ull) + ((s >> 2) & 0x3333'3333'3333'3333ull);
  s = (s + (s >> 4)) & 0x0F0F'0F0F'0F0F'0F0Full;
  return int((s * 0x0101'0101'0101'0101ull) >> 56);
}

template <class Visit>
void ForEach(LineSet s, Visit visit) {
  while (s != 0) {
    visit(Lowest(s));
    s &= s - 1;
  }
}

// The solver's state during one solution: the costs as doubles (exactly the Real6
// values, see real6_as_double.h), the marks as sets per line (the stars, the crossed
// zeros) and the zeros of each line.
//
// While every cost is an integer, an adjustment is kept as row and column offsets
// instead of being written into every element: an element is then its stored double
// less its row's and its column's offset. Integers add exactly, so this gives the
// very values the element-wise steps give, and an adjustment costs one scan of the
// uncovered elements instead of writing all of them.
class Work {
 public:
  explicit Work(int n)
      : n(n), starOfRow(std::size_t(n + 1)), starOfColumn(std::size_t(n + 1)), zerosOfRow(std::size_t(n + 1)),
        zerosOfColumn(std::size_t(n + 1)), crossedOfRow(std::size_t(n + 1)), zeroCountOfRow(std::size_t(n + 1)),
        zeroCountOfColumn(std::size_t(n + 1)),
        cost_(std::size_t(n + 1) * std::size_t(n + 1)), rowOffset_(std::size_t(n + 1)),
        columnOffset_(std::size_t(n + 1)) {
    if (n < 1 || n > 63) throw std::invalid_argument("assignment square sizes lie in 1..63");
  }

  Work(int n, const Matrix<Real6>& costs) : Work(n) {
    integral = true;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        const double v = Real6ToDouble(costs(i, j));
        at(i, j) = v;
        integral = integral && v == std::trunc(v) && std::fabs(v) < kIntegralBound / 2;
      }
    findZeros();
  }

  // While every cost is an integer below kIntegralBound in magnitude, the sums
  // the method forms stay below 2^40, where Real6 holds every integer: a stored
  // sum is then the plain sum, and the rounding can be skipped.
  static constexpr double kIntegralBound = 0x1p39;
  bool integral = false;

  // The element (i, j) with the offsets applied.
  double value(int i, int j) const { return at(i, j) - rowOffset_[std::size_t(i)] - columnOffset_[std::size_t(j)]; }

  // Writes the offsets into the elements; every element then holds its value.
  void foldOffsets() {
    if (offsetsTotal_ == 0) return;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) at(i, j) = value(i, j);
    std::fill(rowOffset_.begin(), rowOffset_.end(), 0.0);
    std::fill(columnOffset_.begin(), columnOffset_.end(), 0.0);
    offsetsTotal_ = 0;
  }

  // The largest element, while the costs are integers.
  double largestValue() const {
    double largest = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) largest = std::max(largest, value(i, j));
    return largest;
  }

  void copyCostsTo(Matrix<Real6>& costs) const {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) costs(i, j) = DoubleToReal6(value(i, j));
  }

  Matrix<Mark> marks() const {
    Matrix<Mark> m(n + 1, n + 1, Mark::None);
    for (int i = 1; i <= n; ++i) {
      ForEach(crossedOfRow[std::size_t(i)], [&](int j) { m(i, j) = Mark::Crossed; });
      if (starOfRow[std::size_t(i)] != 0) m(i, starOfRow[std::size_t(i)]) = Mark::Starred;
    }
    return m;
  }

  void takeMarks(const Matrix<Mark>& from) {
    clearMarks();
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        if (from(i, j) == Mark::Starred) star(i, j);
        if (from(i, j) == Mark::Crossed) cross(i, j);
      }
  }

  double& at(int i, int j) { return cost_[std::size_t(i) * std::size_t(n + 1) + std::size_t(j)]; }
  double at(int i, int j) const { return cost_[std::size_t(i) * std::size_t(n + 1) + std::size_t(j)]; }
  double* row(int i) { return &at(i, 0); }
  const double* row(int i) const { return cost_.data() + std::size_t(i) * std::size_t(n + 1); }

  // An adjustment by h as offsets: the labelled rows lose h, the labelled columns gain it.
  void offsetBy(LineSet labelledRows, LineSet labelledColumns, double h) {
    ForEach(labelledRows, [&](int i) { rowOffset_[std::size_t(i)] += h; });
    ForEach(labelledColumns, [&](int j) { columnOffset_[std::size_t(j)] -= h; });
    offsetsTotal_ += h;
  }
  // The offsets stay below 2^51, so an element less its offsets is still an exact sum.
  bool offsetsCanGrowBy(double h) const { return offsetsTotal_ + h < 0x1p51; }
  double columnOffset(int j) const { return columnOffset_[std::size_t(j)]; }
  double rowOffset(int i) const { return rowOffset_[std::size_t(i)]; }

  // The zero sets and counts follow the costs: built here, kept up to date by the
  // adjustment through addZeros and removeZeros.
  void findZeros() {
    std::fill(zerosOfColumn.begin(), zerosOfColumn.end(), 0);
    std::fill(zeroCountOfRow.begin(), zeroCountOfRow.end(), 0);
    std::fill(zeroCountOfColumn.begin(), zeroCountOfColumn.end(), 0);
    for (int i = 1; i <= n; ++i) {
      LineSet row = 0;
      for (int j = 1; j <= n; ++j) row |= LineSet(value(i, j) == 0) << j;
      zerosOfRow[std::size_t(i)] = 0;
      addZeros(i, row);
    }
  }
  // New zeros of row i in the given columns.
  void addZeros(int i, LineSet columns) {
    columns &= ~zerosOfRow[std::size_t(i)];
    zerosOfRow[std::size_t(i)] |= columns;
    zeroCountOfRow[std::size_t(i)] += Count(columns);
    ForEach(columns, [&](int j) {
      zerosOfColumn[std::size_t(j)] |= Bit(i);
      ++zeroCountOfColumn[std::size_t(j)];
    });
  }
  // The zeros where the given rows and columns cross are zeros no more.
  void removeZeros(LineSet rows, LineSet columns) {
    ForEach(rows, [&](int i) {
      const LineSet gone = zerosOfRow[std::size_t(i)] & columns;
      zerosOfRow[std::size_t(i)] &= ~gone;
      zeroCountOfRow[std::size_t(i)] -= Count(gone);
      ForEach(gone, [&](int j) {
        zerosOfColumn[std::size_t(j)] &= ~Bit(i);
        --zeroCountOfColumn[std::size_t(j)];
      });
    });
  }

  void clearMarks() {
    std::fill(starOfRow.begin(), starOfRow.end(), 0);
    std::fill(starOfColumn.begin(), starOfColumn.end(), 0);
    std::fill(crossedOfRow.begin(), crossedOfRow.end(), 0);
  }

  void star(int i, int j) {
    crossedOfRow[std::size_t(i)] &= ~Bit(j);
    starOfRow[std::size_t(i)] = j;
    starOfColumn[std::size_t(j)] = i;
  }
  void cross(int i, int j) { crossedOfRow[std::size_t(i)] |= Bit(j); }

  const int n;
  std::vector<int> starOfRow, starOfColumn;  // 0: no star in that line
  std::vector<LineSet> zerosOfRow, zerosOfColumn, crossedOfRow;
  std::vector<int> zeroCountOfRow, zeroCountOfColumn;
  // While integral: an upper bound of every element (set by the reduction), so that
  // an adjustment that could leave the exact integers is seen before it is made.
  double largest = 0;

 private:
  std::vector<double> cost_;
  std::vector<double> rowOffset_, columnOffset_;
  double offsetsTotal_ = 0;
};

// The labels of a covering step, as sets.
struct Labels {
  LineSet rows = 0, columns = 0;
};

// Subtracts m from the elements of a line (a row's or a column's, by the stride).
void SubtractFromLine(Work& w, double* first, std::size_t stride, double m) {
  if (w.integral) {
    for (int k = 0; k < w.n; ++k) first[std::size_t(k) * stride] -= m;
  } else {
    for (int k = 0; k < w.n; ++k) first[std::size_t(k) * stride] = StoredSum(first[std::size_t(k) * stride], -m);
  }
}

// Runs on a Work without offsets.
void Reduce(Work& w) {
  const int n = w.n;
  const std::size_t stride = std::size_t(n + 1);
  for (int i = 1; i <= n; ++i) {
    int k = 1;
    for (int j = 1; j <= n; ++j)
      if (w.at(i, j) < w.at(i, k)) k = j;
    SubtractFromLine(w, w.row(i) + 1, 1, w.at(i, k));
  }
  for (int j = 1; j <= n; ++j) {
    int k = 1;
    for (int i = 1; i <= n; ++i)
      if (w.at(i, j) < w.at(k, j)) k = i;
    SubtractFromLine(w, w.row(1) + j, stride, w.at(k, j));
  }
  w.findZeros();
  if (w.integral) w.largest = w.largestValue();
}

// The lines grouped by their number of free zeros, to find the fewest at once.
class LinesByFreeZeros {
 public:
  explicit LinesByFreeZeros(int n) : withCount_(std::size_t(n + 1), 0) {}
  void clear() { std::fill(withCount_.begin(), withCount_.end(), 0); }
  void add(int line, int count) {
    if (count > 0) withCount_[std::size_t(count)] |= Bit(line);
  }
  void moveDown(int line, int from) {
    withCount_[std::size_t(from)] &= ~Bit(line);
    add(line, from - 1);
  }
  // The smallest count of a line with free zeros and the lowest such line; count 0: none.
  std::pair<int, int> fewest() const {
    for (std::size_t c = 1; c < withCount_.size(); ++c)
      if (withCount_[c] != 0) return {int(c), Lowest(withCount_[c])};
    return {0, 0};
  }

 private:
  std::vector<LineSet> withCount_;
};

// What the steps of one solution use over and over, kept to spare the allocations.
struct Scratch {
  explicit Scratch(int n)
      : freeOfRow(std::size_t(n + 1)), freeOfColumn(std::size_t(n + 1)), freeCountOfRow(std::size_t(n + 1)),
        freeCountOfColumn(std::size_t(n + 1)), rows(n), columns(n), labelledFrom(std::size_t(n + 1)),
        columnShift(std::size_t(n + 1)), rowSmallest(std::size_t(n + 1)) {
    pending.reserve(std::size_t(n));
    uncoveredColumns.reserve(std::size_t(n));
    labelledColumns.reserve(std::size_t(n));
  }
  std::vector<LineSet> freeOfRow, freeOfColumn;
  std::vector<int> freeCountOfRow, freeCountOfColumn;
  LinesByFreeZeros rows, columns;
  std::vector<int> labelledFrom, pending;
  std::vector<int> uncoveredColumns, labelledColumns;
  std::vector<double> columnShift, rowSmallest;
};

int Star(Work& w, Scratch& s) {
  const int n = w.n;
  w.clearMarks();
  std::vector<LineSet>& freeOfRow = s.freeOfRow;
  std::vector<LineSet>& freeOfColumn = s.freeOfColumn;
  std::vector<int>& freeCountOfRow = s.freeCountOfRow;
  std::vector<int>& freeCountOfColumn = s.freeCountOfColumn;
  std::copy(w.zerosOfRow.begin(), w.zerosOfRow.end(), freeOfRow.begin());
  std::copy(w.zerosOfColumn.begin(), w.zerosOfColumn.end(), freeOfColumn.begin());
  std::copy(w.zeroCountOfRow.begin(), w.zeroCountOfRow.end(), freeCountOfRow.begin());
  std::copy(w.zeroCountOfColumn.begin(), w.zeroCountOfColumn.end(), freeCountOfColumn.begin());
  LinesByFreeZeros& rows = s.rows;
  LinesByFreeZeros& columns = s.columns;
  rows.clear();
  columns.clear();
  for (int k = 1; k <= n; ++k) {
    rows.add(k, freeCountOfRow[std::size_t(k)]);
    columns.add(k, freeCountOfColumn[std::size_t(k)]);
  }
  auto take = [&](int i, int j) {
    rows.moveDown(i, freeCountOfRow[std::size_t(i)]--);
    columns.moveDown(j, freeCountOfColumn[std::size_t(j)]--);
    freeOfRow[std::size_t(i)] &= ~Bit(j);
    freeOfColumn[std::size_t(j)] &= ~Bit(i);
  };

  int starCount = 0;
  for (;;) {
    // The row with the fewest free zeros, the lowest on a tie; a column only with
    // strictly fewer. Then that line's highest-index free zero.
    const auto [rowCount, row] = rows.fewest();
    const auto [columnCount, column] = columns.fewest();
    if (rowCount == 0 && columnCount == 0) break;
    int i, j;
    if (rowCount != 0 && (columnCount == 0 || rowCount <= columnCount))
      i = row, j = Highest(freeOfRow[std::size_t(row)]);
    else
      j = column, i = Highest(freeOfColumn[std::size_t(column)]);

    take(i, j);
    w.star(i, j);
    ForEach(freeOfColumn[std::size_t(j)], [&](int r) { take(r, j), w.cross(r, j); });
    ForEach(freeOfRow[std::size_t(i)], [&](int c) { take(i, c), w.cross(i, c); });
    ++starCount;
  }
  return starCount;
}

// Labels as CoverZeros does: the rows without a star, the columns of crossed zeros
// in labelled rows, the rows of stars in labelled columns, in any order (the two
// labelling passes repeated until no row is added reach the same labels). When
// `exchange` is set and a labelled column has no star, the labels that reached it
// form a path alternating crossed and starred zeros from a row without a star;
// exchanging its marks gives one star more, and labelling starts again. It ends
// when no such column is reached, with the labels of the last starred set.
int LabelAndExchange(Work& w, Scratch& s, int starCount, Labels& labels, bool exchange) {
  const int n = w.n;
  std::vector<int>& labelledFrom = s.labelledFrom;  // the row whose crossed zero labelled a column
  std::vector<int>& pending = s.pending;
  for (;;) {
    labels = {};
    pending.clear();
    for (int i = 1; i <= n; ++i)
      if (w.starOfRow[std::size_t(i)] == 0) labels.rows |= Bit(i), pending.push_back(i);
    int freeColumn = 0;
    while (!pending.empty() && freeColumn == 0) {
      const int i = pending.back();
      pending.pop_back();
      LineSet reached = w.crossedOfRow[std::size_t(i)] & ~labels.columns;
      labels.columns |= reached;
      for (; reached != 0 && freeColumn == 0; reached &= reached - 1) {
        const int j = Lowest(reached);
        labelledFrom[std::size_t(j)] = i;
        const int holder = w.starOfColumn[std::size_t(j)];
        if (holder == 0) {
          if (exchange) freeColumn = j;
        } else if (!(labels.rows & Bit(holder))) {
          labels.rows |= Bit(holder);
          pending.push_back(holder);
        }
      }
    }
    if (freeColumn == 0) return starCount;
    for (int col = freeColumn;;) {
      const int row = labelledFrom[std::size_t(col)];
      const int previous = w.starOfRow[std::size_t(row)];
      w.star(row, col);
      if (previous == 0) break;
      w.cross(row, previous);
      col = previous;
    }
    ++starCount;
  }
}

// Kept out of line: the caller keeps h in memory across its calls, this scan must not.
[[gnu::noinline]] double SmallestUncovered(const Work& w, LineSet labelledRows, const std::vector<int>& uncoveredColumns) {
  static const double start = double(kHugeValue);
  double h = start;
  for (int i = 1; i <= w.n; ++i) {
    if (!(labelledRows & Bit(i))) continue;
    const double* row = w.row(i);
    for (int j : uncoveredColumns)
      if (row[j] < h) h = row[j];
  }
  return h;
}

// The adjustment written into every element; runs on a Work without offsets.
double AdjustElements(Work& w, Scratch& s, const Labels& labels) {
  const int n = w.n;
  const LineSet all = (Bit(n) - 1) << 1;
  std::vector<int>& uncoveredColumns = s.uncoveredColumns;
  std::vector<int>& labelledColumns = s.labelledColumns;
  uncoveredColumns.clear();
  labelledColumns.clear();
  ForEach(all & ~labels.columns, [&](int j) { uncoveredColumns.push_back(j); });
  ForEach(labels.columns, [&](int j) { labelledColumns.push_back(j); });
  const double h = SmallestUncovered(w, labels.rows, uncoveredColumns);
  // Uncovered elements may become zeros; those covered twice grow by h > 0 and stop
  // being zeros.
  double largest = 0;
  for (int i = 1; i <= n; ++i) {
    double* row = w.row(i);
    if (labels.rows & Bit(i)) {
      LineSet newZeros = 0;
      if (w.integral)
        for (int j : uncoveredColumns) newZeros |= LineSet((row[j] -= h) == 0) << j;
      else
        for (int j : uncoveredColumns) newZeros |= LineSet((row[j] = StoredSum(row[j], -h)) == 0) << j;
      w.addZeros(i, newZeros);
    } else {
      if (w.integral)
        for (int j : labelledColumns) largest = std::max(largest, row[j] += h);
      else
        for (int j : labelledColumns) row[j] = StoredSum(row[j], h);
    }
  }
  if (h > 0) w.removeZeros(all & ~labels.rows, labels.columns);
  if (largest >= Work::kIntegralBound) w.integral = false;
  if (w.integral) w.largest = w.largestValue();
  return h;
}

// The smallest element of the labelled rows over the unlabelled columns, each row's
// smallest in rowSmallest. The labelled columns are shifted out of reach.
double SmallestUncoveredValue(const Work& w, Scratch& s, const Labels& labels) {
  static const double start = double(kHugeValue);
  constexpr double kOutOfReach = std::numeric_limits<double>::infinity();
  const int n = w.n;
  double* shift = s.columnShift.data();
  for (int j = 1; j <= n; ++j) shift[j] = labels.columns & Bit(j) ? kOutOfReach : -w.columnOffset(j);
  double h = start;
  ForEach(labels.rows, [&](int i) {
    const double* row = w.row(i);
    // Four running minima let the compiler keep them in registers side by side.
    double m[4] = {kOutOfReach, kOutOfReach, kOutOfReach, kOutOfReach};
    int j = 1;
    for (; j + 3 <= n; j += 4)
      for (int k = 0; k < 4; ++k) m[k] = std::min(m[k], row[j + k] + shift[j + k]);
    for (; j <= n; ++j) m[0] = std::min(m[0], row[j] + shift[j]);
    const double smallest = std::min(std::min(m[0], m[1]), std::min(m[2], m[3])) - w.rowOffset(i);
    s.rowSmallest[std::size_t(i)] = smallest;
    if (smallest < h) h = smallest;
  });
  return h;
}

// The same adjustment as offsets, for integral costs: a scan of the uncovered
// elements for h and for the ones that become zeros, then O(n) for the offsets.
double Adjust(Work& w, Scratch& s, const Labels& labels) {
  if (!w.integral) return AdjustElements(w, s, labels);
  const double h = SmallestUncoveredValue(w, s, labels);
  // Only while every element stays an integer below the bound, the offsets hold the
  // values the element-wise steps give; otherwise those steps run on the elements.
  if (!(h >= 0 && w.largest + h < Work::kIntegralBound) || !w.offsetsCanGrowBy(h)) {
    w.foldOffsets();
    return AdjustElements(w, s, labels);
  }
  const int n = w.n;
  const double* shift = s.columnShift.data();
  ForEach(labels.rows, [&](int i) {
    if (s.rowSmallest[std::size_t(i)] != h) return;
    const double* row = w.row(i);
    const double target = h + w.rowOffset(i);
    LineSet newZeros = 0;
    for (int j = 1; j <= n; ++j) newZeros |= LineSet(row[j] + shift[j] == target) << j;
    w.addZeros(i, newZeros);
  });
  if (h > 0) w.removeZeros(((Bit(n) - 1) << 1) & ~labels.rows, labels.columns);
  w.offsetBy(labels.rows, labels.columns, h);
  w.largest += h;
  return h;
}

ZeroCover ToCover(int n, const Labels& labels) {
  ZeroCover cover{std::vector<bool>(std::size_t(n + 1)), std::vector<bool>(std::size_t(n + 1))};
  for (int k = 1; k <= n; ++k) {
    cover.labelledRows[std::size_t(k)] = (labels.rows & Bit(k)) != 0;
    cover.labelledColumns[std::size_t(k)] = (labels.columns & Bit(k)) != 0;
  }
  return cover;
}

Labels FromCover(int n, const ZeroCover& cover) {
  Labels labels;
  for (int k = 1; k <= n; ++k) {
    if (cover.labelledRows[std::size_t(k)]) labels.rows |= Bit(k);
    if (cover.labelledColumns[std::size_t(k)]) labels.columns |= Bit(k);
  }
  return labels;
}

}  // namespace

std::string_view MarkText(Mark mark) {
  switch (mark) {
    case Mark::Starred: return "1";
    case Mark::Crossed: return "0";
    case Mark::None: break;
  }
  return "";
}

void ReduceRowsAndColumns(int n, Matrix<Real6>& costs) {
  Work w(n, costs);
  Reduce(w);
  w.copyCostsTo(costs);
}

int StarZeros(int n, const Matrix<Real6>& costs, Matrix<Mark>& marks) {
  Work w(n, costs);
  Scratch s(n);
  const int starCount = Star(w, s);
  marks = w.marks();
  return starCount;
}

int CompleteStarredZeros(int n, const Matrix<Real6>& costs, Matrix<Mark>& marks, int starCount) {
  Work w(n, costs);
  Scratch s(n);
  w.takeMarks(marks);
  Labels labels;
  starCount = LabelAndExchange(w, s, starCount, labels, true);
  marks = w.marks();
  return starCount;
}

ZeroCover CoverZeros(int n, const Matrix<Mark>& marks) {
  Work w(n);
  Scratch s(n);
  w.takeMarks(marks);
  Labels labels;
  LabelAndExchange(w, s, 0, labels, false);
  return ToCover(n, labels);
}

Extended AdjustUncovered(int n, const ZeroCover& cover, Matrix<Real6>& costs) {
  Work w(n, costs);
  Scratch s(n);
  if (w.integral) w.largest = w.largestValue();
  const double h = Adjust(w, s, FromCover(n, cover));
  w.copyCostsTo(costs);
  return h;
}

AssignmentMarks SolveAssignment(int n, Matrix<Real6>& costs) {
  assert(costs.rows() > n && costs.cols() > n);
  Work w(n, costs);
  Scratch s(n);
  AssignmentMarks result;
  Labels labels;
  const LineSet allColumns = (Bit(n) - 1) << 1;
  Reduce(w);
  result.starCount = Star(w, s);
  while (result.starCount < n) {
    LabelAndExchange(w, s, result.starCount, labels, false);  // the covering lines
    // Every column labelled leaves nothing uncovered: the greedy starring stalled
    // short of what the zeros allow. Exchanges along alternating paths then complete
    // the starred set; the labelling of the completed set leaves its covering
    // behind. Otherwise the covering step is taken as the method writes it. Its
    // progress is certain only with fewer than n covering lines (the unlabelled rows
    // and the labelled columns), so after n * n steps an exchange also comes first
    // whenever the lines are n or more: every later adjustment then raises the
    // reduced total.
    const bool stalled = (labels.columns & allColumns) == allColumns;
    const bool noGain = std::popcount(labels.columns) >= std::popcount(labels.rows);
    if (stalled || (noGain && result.coveringSteps >= n * n)) {
      const int greedy = result.starCount;
      result.starCount = LabelAndExchange(w, s, greedy, labels, true);
      result.exchanges += result.starCount - greedy;
      if (result.starCount == n) break;
    }
    // Some column is unlabelled, so some element is uncovered and the adjustment
    // makes a new zero.
    [[maybe_unused]] const double h = Adjust(w, s, labels);
    assert(h < double(kHugeValue));
    ++result.coveringSteps;
    result.starCount = Star(w, s);
  }
  w.copyCostsTo(costs);
  result.marks = w.marks();
  return result;
}

}  // namespace nodra::assignment

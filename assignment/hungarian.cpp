#include "assignment/hungarian.h"

#include <algorithm>
#include <cassert>

#include "assignment/real6_as_double.h"

namespace nodra::assignment {

namespace {

// The solver's state during one solution: the costs as doubles (exactly the Real6
// values, see real6_as_double.h), the marks and where the stars are.
class Work {
 public:
  explicit Work(int n)
      : n(n), marks(n + 1, n + 1, Mark::None), starOfRow(std::size_t(n + 1)),
        starOfColumn(std::size_t(n + 1)), cost_(std::size_t(n + 1) * std::size_t(n + 1)) {}

  Work(int n, const Matrix<Real6>& costs) : Work(n) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) at(i, j) = Real6ToDouble(costs(i, j));
  }

  void copyCostsTo(Matrix<Real6>& costs) const {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) costs(i, j) = DoubleToReal6(at(i, j));
  }

  void takeMarks(const Matrix<Mark>& from) {
    std::fill(starOfRow.begin(), starOfRow.end(), 0);
    std::fill(starOfColumn.begin(), starOfColumn.end(), 0);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        marks(i, j) = from(i, j);
        if (from(i, j) == Mark::Starred) starOfRow[std::size_t(i)] = j, starOfColumn[std::size_t(j)] = i;
      }
  }

  double& at(int i, int j) { return cost_[index(i, j)]; }
  double at(int i, int j) const { return cost_[index(i, j)]; }
  std::size_t index(int i, int j) const { return std::size_t(i) * std::size_t(n + 1) + std::size_t(j); }
  bool zero(int i, int j) const { return at(i, j) == 0; }

  void star(int i, int j) {
    marks(i, j) = Mark::Starred;
    starOfRow[std::size_t(i)] = j;
    starOfColumn[std::size_t(j)] = i;
  }

  const int n;
  Matrix<Mark> marks;
  std::vector<int> starOfRow, starOfColumn;  // 0: no star in that line

 private:
  std::vector<double> cost_;
};

void Reduce(Work& w) {
  const int n = w.n;
  for (int i = 1; i <= n; ++i) {
    int k = 1;
    for (int j = 1; j <= n; ++j)
      if (w.at(i, j) < w.at(i, k)) k = j;
    const double m = w.at(i, k);
    for (int j = 1; j <= n; ++j) w.at(i, j) = StoredSum(w.at(i, j), -m);
  }
  for (int j = 1; j <= n; ++j) {
    int k = 1;
    for (int i = 1; i <= n; ++i)
      if (w.at(i, j) < w.at(k, j)) k = i;
    const double m = w.at(k, j);
    for (int i = 1; i <= n; ++i) w.at(i, j) = StoredSum(w.at(i, j), -m);
  }
}

int Star(Work& w) {
  const int n = w.n;
  // The zeros of every line, in increasing index, and how many of them are free.
  const std::size_t stride = std::size_t(n + 1);
  std::vector<int> zerosOfRow(stride * stride), zerosOfColumn(stride * stride);
  std::vector<int> zeroCountOfRow(stride, 0), zeroCountOfColumn(stride, 0);
  std::vector<int> freeInRow(stride, 0), freeInColumn(stride, 0);
  int freeTotal = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      w.marks(i, j) = Mark::None;
      if (!w.zero(i, j)) continue;
      zerosOfRow[std::size_t(i) * stride + std::size_t(zeroCountOfRow[std::size_t(i)]++)] = j;
      zerosOfColumn[std::size_t(j) * stride + std::size_t(zeroCountOfColumn[std::size_t(j)]++)] = i;
      ++freeInRow[std::size_t(i)], ++freeInColumn[std::size_t(j)], ++freeTotal;
    }
  std::fill(w.starOfRow.begin(), w.starOfRow.end(), 0);
  std::fill(w.starOfColumn.begin(), w.starOfColumn.end(), 0);
  auto take = [&](int i, int j, Mark mark) {
    w.marks(i, j) = mark;
    --freeInRow[std::size_t(i)], --freeInColumn[std::size_t(j)], --freeTotal;
  };

  int starCount = 0;
  do {
    int best = n + 1, line = 0;
    bool lineIsRow = false;
    for (int i = 1; i <= n; ++i)
      if (int c = freeInRow[std::size_t(i)]; c > 0 && c < best) best = c, line = i, lineIsRow = true;
    for (int j = 1; j <= n; ++j)
      if (int c = freeInColumn[std::size_t(j)]; c > 0 && c < best) best = c, line = j, lineIsRow = false;
    if (line == 0) break;

    // The highest-index free zero of the chosen line.
    const int* zeros = (lineIsRow ? zerosOfRow : zerosOfColumn).data() + std::size_t(line) * stride;
    int k = (lineIsRow ? zeroCountOfRow : zeroCountOfColumn)[std::size_t(line)] - 1;
    auto freeAt = [&](int other) {
      return lineIsRow ? w.marks(line, other) == Mark::None : w.marks(other, line) == Mark::None;
    };
    while (!freeAt(zeros[k])) --k;
    const int row = lineIsRow ? line : zeros[k], col = lineIsRow ? zeros[k] : line;

    take(row, col, Mark::Starred);
    w.star(row, col);
    // Cross the free zeros of its column, then of its row.
    for (int t = 0; t < zeroCountOfColumn[std::size_t(col)]; ++t)
      if (int i = zerosOfColumn[std::size_t(col) * stride + std::size_t(t)]; w.marks(i, col) == Mark::None)
        take(i, col, Mark::Crossed);
    for (int t = 0; t < zeroCountOfRow[std::size_t(row)]; ++t)
      if (int j = zerosOfRow[std::size_t(row) * stride + std::size_t(t)]; w.marks(row, j) == Mark::None)
        take(row, j, Mark::Crossed);
    ++starCount;
  } while (freeTotal > 0);
  return starCount;
}

// Labels as CoverZeros does: the rows without a star, the columns of crossed zeros
// in labelled rows, the rows of stars in labelled columns, in any order (the two
// labelling passes repeated until no row is added reach the same labels). When a
// labelled column has no star, the path of labels that reached it alternates crossed
// and starred zeros from a row without a star: exchanging its marks gives one star
// more. Labelling then starts again; it ends when no such column is reached, and the
// labels are then the covering of the last starred set. Returns the number of stars.
int LabelAndExchange(Work& w, int starCount, ZeroCover& cover, bool exchange) {
  const int n = w.n;
  std::vector<int> labelledFrom(std::size_t(n + 1));  // the row whose crossed zero labelled a column
  std::vector<int> pending;
  pending.reserve(std::size_t(n));
  for (;;) {
    cover.labelledRows.assign(std::size_t(n + 1), false);
    cover.labelledColumns.assign(std::size_t(n + 1), false);
    pending.clear();
    for (int i = 1; i <= n; ++i)
      if (w.starOfRow[std::size_t(i)] == 0) cover.labelledRows[std::size_t(i)] = true, pending.push_back(i);
    int freeColumn = 0;
    while (!pending.empty() && freeColumn == 0) {
      const int i = pending.back();
      pending.pop_back();
      for (int j = 1; j <= n; ++j) {
        if (w.marks(i, j) != Mark::Crossed || cover.labelledColumns[std::size_t(j)]) continue;
        cover.labelledColumns[std::size_t(j)] = true;
        labelledFrom[std::size_t(j)] = i;
        const int holder = w.starOfColumn[std::size_t(j)];
        if (holder == 0) {
          if (exchange) {
            freeColumn = j;
            break;
          }
          continue;
        }
        if (!cover.labelledRows[std::size_t(holder)]) {
          cover.labelledRows[std::size_t(holder)] = true;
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
      w.marks(row, previous) = Mark::Crossed;
      col = previous;
    }
    ++starCount;
  }
}

double Adjust(Work& w, const ZeroCover& cover) {
  const int n = w.n;
  double h = double(RoundToReal6(1.7e38L));
  for (int i = 1; i <= n; ++i) {
    if (!cover.labelledRows[std::size_t(i)]) continue;
    for (int j = 1; j <= n; ++j)
      if (!cover.labelledColumns[std::size_t(j)] && h > w.at(i, j)) h = w.at(i, j);
  }
  for (int i = 1; i <= n; ++i) {
    const bool rowLabelled = cover.labelledRows[std::size_t(i)];
    for (int j = 1; j <= n; ++j) {
      if (rowLabelled == bool(cover.labelledColumns[std::size_t(j)])) continue;  // covered once
      w.at(i, j) = StoredSum(w.at(i, j), rowLabelled ? -h : h);
    }
  }
  return h;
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
  const int starCount = Star(w);
  marks = w.marks;
  return starCount;
}

int CompleteStarredZeros(int n, const Matrix<Real6>& costs, Matrix<Mark>& marks, int starCount) {
  Work w(n, costs);
  w.takeMarks(marks);
  ZeroCover cover;
  starCount = LabelAndExchange(w, starCount, cover, true);
  marks = w.marks;
  return starCount;
}

ZeroCover CoverZeros(int n, const Matrix<Mark>& marks) {
  Work w(n);
  w.takeMarks(marks);
  ZeroCover cover;
  LabelAndExchange(w, 0, cover, false);
  return cover;
}

Extended AdjustUncovered(int n, const ZeroCover& cover, Matrix<Real6>& costs) {
  Work w(n, costs);
  const double h = Adjust(w, cover);
  w.copyCostsTo(costs);
  return h;
}

AssignmentMarks SolveAssignment(int n, Matrix<Real6>& costs) {
  assert(n >= 1 && costs.rows() > n && costs.cols() > n);
  Work w(n, costs);
  AssignmentMarks result;
  ZeroCover cover;
  // The labelling that completes the starred set leaves the covering of the
  // completed set behind.
  auto star = [&] {
    const int greedy = Star(w);
    result.starCount = greedy < n ? LabelAndExchange(w, greedy, cover, true) : greedy;
    result.exchanges += result.starCount - greedy;
  };
  Reduce(w);
  star();
  while (result.starCount < n) {
    // With as many stars as the zeros allow, the covering lines are fewer than n,
    // so some element is uncovered and the adjustment makes a new zero.
    [[maybe_unused]] const double h = Adjust(w, cover);
    assert(h < double(RoundToReal6(1.7e38L)));
    ++result.coveringSteps;
    star();
  }
  w.copyCostsTo(costs);
  result.marks = std::move(w.marks);
  return result;
}

}  // namespace nodra::assignment

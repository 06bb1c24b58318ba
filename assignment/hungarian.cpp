#include "assignment/hungarian.h"

#include <cassert>

namespace nodra::assignment {

namespace {

// A stored zero: the exponent byte 0 means the value 0, whatever the other bytes.
bool IsZero(const Real6& value) { return value.bytes()[0] == 0; }

Matrix<std::uint8_t> ZeroPattern(int n, const Matrix<Real6>& costs) {
  Matrix<std::uint8_t> zero(n + 1, n + 1, 0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) zero(i, j) = IsZero(costs(i, j));
  return zero;
}

// The column of the star of each row and the row of the star of each column (0: none).
struct StarPlaces {
  std::vector<int> columnOfRow, rowOfColumn;
  StarPlaces(int n, const Matrix<Mark>& marks) : columnOfRow(n + 1, 0), rowOfColumn(n + 1, 0) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (marks(i, j) == Mark::Starred) {
          columnOfRow[i] = j;
          rowOfColumn[j] = i;
        }
  }
};

// Free zeros of each line while the stars are placed.
class FreeZeroCounts {
 public:
  FreeZeroCounts(int n, const Matrix<std::uint8_t>& zero) : inRow_(n + 1, 0), inColumn_(n + 1, 0) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (zero(i, j)) {
          ++inRow_[i];
          ++inColumn_[j];
          ++total_;
        }
  }
  int inRow(int i) const { return inRow_[i]; }
  int inColumn(int j) const { return inColumn_[j]; }
  int total() const { return total_; }
  void take(int i, int j) {
    --inRow_[i];
    --inColumn_[j];
    --total_;
  }

 private:
  std::vector<int> inRow_, inColumn_;
  int total_ = 0;
};

// Kuhn's augmentation from `row`: finds a crossed zero whose column is free or whose
// column's star can move on, and exchanges the marks along that path.
bool ExchangeFrom(int row, int n, const Matrix<std::uint8_t>& zero, Matrix<Mark>& marks, StarPlaces& stars,
                  std::vector<bool>& visitedColumn) {
  for (int j = 1; j <= n; ++j) {
    if (!zero(row, j) || marks(row, j) != Mark::Crossed || visitedColumn[j]) continue;
    visitedColumn[j] = true;
    int holder = stars.rowOfColumn[j];
    if (holder != 0 && !ExchangeFrom(holder, n, zero, marks, stars, visitedColumn)) continue;
    if (int old = stars.columnOfRow[row]; old != 0) marks(row, old) = Mark::Crossed;
    marks(row, j) = Mark::Starred;
    stars.columnOfRow[row] = j;
    stars.rowOfColumn[j] = row;
    return true;
  }
  return false;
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
  for (int i = 1; i <= n; ++i) {
    int k = 1;
    for (int j = 1; j <= n; ++j)
      if (Extended(costs(i, j)) < Extended(costs(i, k))) k = j;
    const Extended m = costs(i, k);
    for (int j = 1; j <= n; ++j) costs(i, j) = costs(i, j) - m;
  }
  for (int j = 1; j <= n; ++j) {
    int k = 1;
    for (int i = 1; i <= n; ++i)
      if (Extended(costs(i, j)) < Extended(costs(k, j))) k = i;
    const Extended m = costs(k, j);
    for (int i = 1; i <= n; ++i) costs(i, j) = costs(i, j) - m;
  }
}

int StarZeros(int n, const Matrix<Real6>& costs, Matrix<Mark>& marks) {
  marks = Matrix<Mark>(n + 1, n + 1, Mark::None);
  const Matrix<std::uint8_t> zero = ZeroPattern(n, costs);
  FreeZeroCounts free(n, zero);
  auto cross = [&](int i, int j) {
    if (zero(i, j) && marks(i, j) == Mark::None) {
      marks(i, j) = Mark::Crossed;
      free.take(i, j);
    }
  };

  int starCount = 0;
  do {
    int best = n + 1, line = 0;
    bool lineIsRow = false;
    for (int i = 1; i <= n; ++i)
      if (int c = free.inRow(i); c > 0 && c < best) best = c, line = i, lineIsRow = true;
    for (int j = 1; j <= n; ++j)
      if (int c = free.inColumn(j); c > 0 && c < best) best = c, line = j, lineIsRow = false;
    if (line == 0) break;

    int row = line, col = line;  // the highest-index free zero of the chosen line
    for (int k = n; k >= 1; --k) {
      const int i = lineIsRow ? line : k, j = lineIsRow ? k : line;
      if (zero(i, j) && marks(i, j) == Mark::None) {
        row = i, col = j;
        break;
      }
    }
    marks(row, col) = Mark::Starred;
    free.take(row, col);
    for (int i = 1; i <= n; ++i) cross(i, col);
    for (int j = 1; j <= n; ++j) cross(row, j);
    ++starCount;
  } while (free.total() > 0);
  return starCount;
}

int CompleteStarredZeros(int n, const Matrix<Real6>& costs, Matrix<Mark>& marks, int starCount) {
  if (starCount >= n) return starCount;
  const Matrix<std::uint8_t> zero = ZeroPattern(n, costs);
  StarPlaces stars(n, marks);
  std::vector<bool> visitedColumn(n + 1);
  for (int i = 1; i <= n && starCount < n; ++i) {
    if (stars.columnOfRow[i] != 0) continue;
    visitedColumn.assign(n + 1, false);
    if (ExchangeFrom(i, n, zero, marks, stars, visitedColumn)) ++starCount;
  }
  return starCount;
}

ZeroCover CoverZeros(int n, const Matrix<Mark>& marks) {
  ZeroCover cover{std::vector<bool>(n + 1, false), std::vector<bool>(n + 1, false)};
  const StarPlaces stars(n, marks);
  std::vector<int> pending;  // labelled rows whose crossed zeros are still to follow
  for (int i = 1; i <= n; ++i)
    if (stars.columnOfRow[i] == 0) {
      cover.labelledRows[i] = true;
      pending.push_back(i);
    }
  // The closure of the two labelling passes, reached row by row.
  while (!pending.empty()) {
    const int i = pending.back();
    pending.pop_back();
    for (int j = 1; j <= n; ++j) {
      if (marks(i, j) != Mark::Crossed || cover.labelledColumns[j]) continue;
      cover.labelledColumns[j] = true;
      if (int holder = stars.rowOfColumn[j]; holder != 0 && !cover.labelledRows[holder]) {
        cover.labelledRows[holder] = true;
        pending.push_back(holder);
      }
    }
  }
  return cover;
}

Extended AdjustUncovered(int n, const ZeroCover& cover, Matrix<Real6>& costs) {
  Real6 h = 1.7e38L;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (cover.uncovered(i, j) && Extended(h) > Extended(costs(i, j))) h = costs(i, j);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (cover.uncovered(i, j))
        costs(i, j) = costs(i, j) - h;
      else if (cover.coveredTwice(i, j))
        costs(i, j) = costs(i, j) + h;
    }
  return h;
}

AssignmentMarks SolveAssignment(int n, Matrix<Real6>& costs) {
  assert(n >= 1 && costs.rows() > n && costs.cols() > n);
  AssignmentMarks result;
  auto star = [&] {
    const int greedy = StarZeros(n, costs, result.marks);
    result.starCount = CompleteStarredZeros(n, costs, result.marks, greedy);
    result.exchanges += result.starCount - greedy;
  };
  ReduceRowsAndColumns(n, costs);
  star();
  while (result.starCount < n) {
    AdjustUncovered(n, CoverZeros(n, result.marks), costs);
    ++result.coveringSteps;
    star();
  }
  return result;
}

}  // namespace nodra::assignment

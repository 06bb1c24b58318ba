/*
 * Carries out the steps of the Hungarian method one at a time on a matrix of whole units, where a
 * zero is tested exactly. The functions keep no state: the matrix, the stars (the column for each
 * row, 0 for none) and the lines pass between them, with index 0 unused. A full step goes from
 * stars through CompleteStars to LabellingLines, then SmallestUncovered, whose value goes with the
 * same lines into AdjustByLines. Only the greedy starring is delegated to HungarianMethod; the
 * exchanges and labels are worked out here by scanning the matrix.
 */
#include "assignment/practice_zeros.h"

#include <algorithm>
#include <limits>

#include "assignment/hungarian.h"

namespace nodra::assignment {

// Index 0 is passed over; the test for an empty vector keeps the start from lying beyond the end.
int StarCount(const Stars& stars) {
  return int(std::count_if(stars.begin() + (stars.empty() ? 0 : 1), stars.end(), [](int j) { return j != 0; }));
}

// Expects at most one star per column; with two, the later row would replace the earlier one.
Stars StarOfColumn(int n, const Stars& stars) {
  Stars ofColumn(std::size_t(n + 1), 0);
  for (int i = 1; i <= n; ++i)
    if (stars[std::size_t(i)] != 0) ofColumn[std::size_t(stars[std::size_t(i)])] = i;
  return ofColumn;
}

int CoverLines::count() const {
  return int(std::count(rows.begin(), rows.end(), 1) + std::count(columns.begin(), columns.end(), 1));
}

// Calls star() without reduce(), so the zeros of m are starred as they stand. The starring is
// greedy and may hold fewer stars than the zeros allow.
Stars MethodStars(int n, const UnitMatrix& m) {
  Matrix<Real6> costs(n + 1, n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) costs(i, j) = Extended(m(i, j));
  HungarianMethod method(n, costs);
  method.star();
  Stars stars(std::size_t(n + 1), 0);
  for (int i = 1; i <= n; ++i) stars[std::size_t(i)] = method.starInRow(i);
  return stars;
}

// Finding none does not prove the stars are as many as possible. With zeros at (1,1), (1,2), (2,1)
// and a star at (1,1) no zero is free, yet an exchange gives two stars.
std::optional<std::pair<int, int>> FreeZero(int n, const UnitMatrix& m, const Stars& stars) {
  const Stars ofColumn = StarOfColumn(n, stars);
  for (int i = 1; i <= n; ++i) {
    if (stars[std::size_t(i)] != 0) continue;
    for (int j = 1; j <= n; ++j)
      if (m(i, j) == 0 && ofColumn[std::size_t(j)] == 0) return std::make_pair(i, j);
  }
  return std::nullopt;
}

namespace {

// One exchange as HungarianMethod::exchangeAlongPath makes it: the rows taken from
// a stack, the columns a row reaches in increasing order. False when no path exists.
bool ExchangeOnce(int n, const UnitMatrix& m, Stars& stars, Stars& ofColumn, ExchangePath& path) {
  std::vector<char> rowLabelled(std::size_t(n + 1), 0), columnLabelled(std::size_t(n + 1), 0);
  std::vector<int> labelledFrom(std::size_t(n + 1), 0), pending, reached;
  for (int i = 1; i <= n; ++i)
    if (stars[std::size_t(i)] == 0) rowLabelled[std::size_t(i)] = 1, pending.push_back(i);
  int freeColumn = 0;
  while (!pending.empty() && freeColumn == 0) {
    const int i = pending.back();
    pending.pop_back();
    reached.clear();
    for (int j = 1; j <= n; ++j)
      if (m(i, j) == 0 && stars[std::size_t(i)] != j && columnLabelled[std::size_t(j)] == 0) reached.push_back(j);
    for (int j : reached) columnLabelled[std::size_t(j)] = 1;
    for (int j : reached) {
      // A column is labelled once, so it keeps one source row and the walk back cannot loop.
      labelledFrom[std::size_t(j)] = i;
      const int holder = ofColumn[std::size_t(j)];
      if (holder == 0) {
        freeColumn = j;
        break;
      }
      if (rowLabelled[std::size_t(holder)] == 0) rowLabelled[std::size_t(holder)] = 1, pending.push_back(holder);
    }
  }
  // Stars are still untouched here. With no path left, the zeros allow no larger set.
  if (freeColumn == 0) return false;
  path.clear();
  // Walks back from the free column to a row without a star. With the zeros of the FreeZero
  // example, column 2 was reached from row 1 and column 1 from row 2: row 1 moves its star to
  // column 2, then row 2 takes column 1, and the reversed path is (2,1), (1,1), (1,2).
  for (int col = freeColumn;;) {
    const int row = labelledFrom[std::size_t(col)];
    const int previous = stars[std::size_t(row)];
    stars[std::size_t(row)] = col;
    ofColumn[std::size_t(col)] = row;
    path.emplace_back(row, col);
    if (previous == 0) break;
    path.emplace_back(row, previous);
    col = previous;
  }
  std::reverse(path.begin(), path.end());
  return true;
}

}  // namespace

// Each exchange gains exactly one star, so the loop ends within n rounds. The paths must be
// replayed in order, since each starts from the stars the previous one left.
std::vector<ExchangePath> CompleteStars(int n, const UnitMatrix& m, Stars& stars) {
  std::vector<ExchangePath> paths;
  Stars ofColumn = StarOfColumn(n, stars);
  ExchangePath path;
  while (ExchangeOnce(n, m, stars, ofColumn, path)) paths.push_back(path);
  return paths;
}

CoverLines LabellingLines(int n, const UnitMatrix& m, const Stars& stars) {
  const Stars ofColumn = StarOfColumn(n, stars);
  std::vector<char> rowLabelled(std::size_t(n + 1), 0), columnLabelled(std::size_t(n + 1), 0);
  std::vector<int> pending;
  for (int i = 1; i <= n; ++i)
    if (stars[std::size_t(i)] == 0) rowLabelled[std::size_t(i)] = 1, pending.push_back(i);
  while (!pending.empty()) {
    const int i = pending.back();
    pending.pop_back();
    for (int j = 1; j <= n; ++j) {
      if (m(i, j) != 0 || stars[std::size_t(i)] == j || columnLabelled[std::size_t(j)] != 0) continue;
      columnLabelled[std::size_t(j)] = 1;
      const int holder = ofColumn[std::size_t(j)];
      // A labelled column without a star is passed over here, not exchanged. The lines still cover
      // all zeros, but only after CompleteStars does their number equal the number of stars.
      if (holder != 0 && rowLabelled[std::size_t(holder)] == 0)
        rowLabelled[std::size_t(holder)] = 1, pending.push_back(holder);
    }
  }
  CoverLines lines{std::vector<char>(std::size_t(n + 1), 0), std::vector<char>(std::size_t(n + 1), 0)};
  for (int k = 1; k <= n; ++k) {
    // Rows are inverted and columns are not: zeros at (1,1) and (2,1) with a star at (1,1) label
    // both rows and column 1, leaving that column as the single line.
    lines.rows[std::size_t(k)] = rowLabelled[std::size_t(k)] == 0 ? 1 : 0;
    lines.columns[std::size_t(k)] = columnLabelled[std::size_t(k)];
  }
  return lines;
}

std::optional<std::pair<int, int>> UncoveredZero(int n, const UnitMatrix& m, const CoverLines& lines) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (m(i, j) == 0 && lines.uncovered(i, j)) return std::make_pair(i, j);
  return std::nullopt;
}

// The strict comparison keeps the first of equal elements in row order. When nothing is uncovered
// the result is the largest 64-bit value at place 0, 0, which must not be used as h.
Smallest SmallestUncovered(int n, const UnitMatrix& m, const CoverLines& lines) {
  Smallest s{std::numeric_limits<std::int64_t>::max(), 0, 0};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (lines.uncovered(i, j) && m(i, j) < s.value) s = {m(i, j), i, j};
  return s;
}

// Amounts to taking h from each row without a line and adding it to each column with one, so all
// assignments change in total by the same amount and the best ones stay best. With h the smallest
// uncovered element, that element becomes 0 and none turns negative.
void AdjustByLines(int n, UnitMatrix& m, const CoverLines& lines, std::int64_t h) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (lines.uncovered(i, j)) m(i, j) -= h;
      if (lines.coveredTwice(i, j)) m(i, j) += h;
    }
}

}  // namespace nodra::assignment

#pragma once
// The zeros of a reduced assignment matrix as the practice of the Hungarian method
// reasons about them: whole numbers of the costs' common unit, so that every
// comparison is exact. A set of marked zeros is one zero per row at most and one per
// column at most; every other zero counts as crossed. The method's own moves on
// them (its greedy starring, the exchanges along alternating paths, the labelling)
// are reproduced here for any set the student may have marked.
//
//   UnitMatrix m = ...;                                 // (n + 1) x (n + 1), indices 1..n
//   Stars stars = MethodStars(n, m);                   // the method's starring
//   std::vector<ExchangePath> paths = CompleteStars(n, m, stars);
//   CoverLines lines = LabellingLines(n, m, stars);    // the fewest lines once complete
//
// Running time: O(n^2) for a check or the labelling, O(n^3) for the completion.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "assignment/hungarian_trace.h"
#include "workspace/matrix.h"

namespace nodra::assignment {

using UnitMatrix = Matrix<std::int64_t>;

// starOfRow[i]: the column of row i's marked zero, 0 for none; indices 1..n.
using Stars = std::vector<int>;

int StarCount(const Stars& stars);
Stars StarOfColumn(int n, const Stars& stars);

// Covering lines: rows[i], columns[j] true for a covering line; indices 1..n.
struct CoverLines {
  std::vector<char> rows, columns;
  int count() const;
  bool uncovered(int i, int j) const { return rows[std::size_t(i)] == 0 && columns[std::size_t(j)] == 0; }
  bool coveredTwice(int i, int j) const { return rows[std::size_t(i)] != 0 && columns[std::size_t(j)] != 0; }
  bool operator==(const CoverLines&) const = default;
};

// The starring of HungarianMethod::star() on m: the line with the fewest free zeros,
// its highest-index free zero.
Stars MethodStars(int n, const UnitMatrix& m);

// A zero that no marked zero shares a row or a column with: it could be marked too.
std::optional<std::pair<int, int>> FreeZero(int n, const UnitMatrix& m, const Stars& stars);

// Exchanges marks along alternating paths, as the method does when its labelling
// reaches every column, until no more zeros can be marked; returns the paths, each
// from the row without a mark to the column without one.
std::vector<ExchangePath> CompleteStars(int n, const UnitMatrix& m, Stars& stars);

// The method's labelling: the rows without a marked zero, then the columns of
// crossed zeros in labelled rows and the rows of marked zeros in labelled columns;
// the covering lines are the unlabelled rows and the labelled columns.
CoverLines LabellingLines(int n, const UnitMatrix& m, const Stars& stars);

// A zero the lines leave uncovered, the first row by row.
std::optional<std::pair<int, int>> UncoveredZero(int n, const UnitMatrix& m, const CoverLines& lines);

// The smallest uncovered element and its first place row by row; lines must leave
// some element uncovered.
struct Smallest {
  std::int64_t value = 0;
  int row = 0, column = 0;
};
Smallest SmallestUncovered(int n, const UnitMatrix& m, const CoverLines& lines);

// h subtracted from every uncovered element and added where two lines cross.
void AdjustByLines(int n, UnitMatrix& m, const CoverLines& lines, std::int64_t h);

}  // namespace nodra::assignment

#pragma once
// Least-cost assignment on a square cost matrix, by the Hungarian method in its
// classroom form: given n x n non-negative or arbitrary costs c[i][j], choose one
// element in every row and every column (a permutation) with the least total cost.
// Rows and columns are reduced by their smallest elements, zeros are starred greedily
// (always in the line with the fewest free zeros), and when fewer than n zeros are
// starred the zeros are covered by labelling and the smallest uncovered element is
// moved. Where the greedy starring stalls (the labelling labels every column, so
// nothing is uncovered), the starred set is first completed by exchanges along
// alternating paths.
//
//   Matrix<Real6> costs(n + 1, n + 1);                 // indices 1..n, 0 unused
//   AssignmentMarks result = SolveAssignment(n, costs);  // costs are consumed
//   if (result.marks(i, j) == Mark::Starred) { /* server i takes task j */ }
//
// Running time: O(n^2) per starring, labelling and adjustment, plus O(n^2) per star
// gained by an exchange (at most n/2 per starring: greedy starring finds at least
// half of what fits). An adjustment with fewer than n covering lines raises the
// reduced total by h times the excess of labelled rows over labelled columns; after
// n^2 adjustments only such ones are taken (an exchange comes first otherwise). The
// number of adjustments depends on the costs, in practice a few per missing star.
// At n = 50: well under a millisecond for random costs, about 2.5 ms for costs
// i * j (1176 adjustments). n lies in 1..63.
//
// Arithmetic is extended precision and every stored element is rounded to Real6;
// a zero is an element exactly equal to 0, comparisons read the stored values.
#include <cstdint>
#include <string_view>
#include <vector>

#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::assignment {

// The mark of one element: a starred zero is an assigned pair, a crossed zero one
// that a star in its row or column excludes.
enum class Mark : std::uint8_t { None, Starred, Crossed };

// The text a mark shows in the solution grid: "", "1" or "0".
std::string_view MarkText(Mark mark);

struct AssignmentMarks {
  Matrix<Mark> marks;  // (n + 1) x (n + 1), indices 1..n
  int starCount = 0;
  int coveringSteps = 0;  // rounds of CoverZeros and AdjustUncovered
  int exchanges = 0;      // stars gained by CompleteStarredZeros over greedy starring
};

// The labels of one covering step. The covering lines are the unlabelled rows and
// the labelled columns.
struct ZeroCover {
  std::vector<bool> labelledRows;     // indices 1..n
  std::vector<bool> labelledColumns;  // indices 1..n
  bool uncovered(int row, int col) const { return labelledRows[row] && !labelledColumns[col]; }
  bool coveredTwice(int row, int col) const { return !labelledRows[row] && labelledColumns[col]; }
};

// Solves the n x n problem held in costs(1..n, 1..n); costs are changed in place.
// On return starCount == n and marks hold exactly one Starred per row and column.
AssignmentMarks SolveAssignment(int n, Matrix<Real6>& costs);

// The steps of SolveAssignment, in their order.

// Subtracts from every row, then from every column, its first smallest element.
void ReduceRowsAndColumns(int n, Matrix<Real6>& costs);

// Clears the marks and stars zeros one by one: the line with the fewest free zeros
// (rows first on a tie, a column only with strictly fewer), its highest-index free
// zero; then crosses the free zeros of that zero's column and then of its row.
// Returns the number of stars.
int StarZeros(int n, const Matrix<Real6>& costs, Matrix<Mark>& marks);

// Makes the starred set as large as the zeros allow: while a row without a star
// reaches a column without a star by a path that alternates crossed and starred
// zeros, the zeros of that path exchange their marks. Returns the number of stars.
// (Greedy starring alone can stop short, and the covering then leaves nothing
// uncovered, so the method would make no progress.)
int CompleteStarredZeros(int n, const Matrix<Real6>& costs, Matrix<Mark>& marks, int starCount);

// Labels the rows without a star, then in turn the columns with a crossed zero in a
// labelled row and the rows with a star in a labelled column, until nothing changes.
ZeroCover CoverZeros(int n, const Matrix<Mark>& marks);

// Subtracts the smallest uncovered element from every uncovered element and adds it
// to every element covered twice. Returns that smallest element.
Extended AdjustUncovered(int n, const ZeroCover& cover, Matrix<Real6>& costs);

}  // namespace nodra::assignment

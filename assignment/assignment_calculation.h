#pragma once
// The Calculate command of the assignment window without the window: prepares the
// square cost matrix from the grid, solves it, checks the forbidden pairs and gives
// the solution marks, the total in the units typed and its text for the value label.
//
//   AssignmentOutcome out = CalculateAssignment({servers, tasks, Objective::Minimize, cell});
//   if (out.status == AssignmentStatus::Optimal)
//     FillSolutionGrid(out, costosCols, costosRows, cell, setSolutionCell);
//
// Running time: that of SolveAssignment, at most twice (see CalculateAssignment).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "assignment/assignment_input.h"
#include "assignment/hungarian.h"
#include "workspace/matrix.h"
#include "workspace/messages.h"
#include "workspace/real6.h"

namespace nodra::assignment {

struct AssignmentProblem {
  int servers = 0;  // rows of the grid's data area
  int tasks = 0;    // columns of the grid's data area
  Objective objective = Objective::Minimize;
  CellText cell;    // the cost grid, (column, row) from 0
};

enum class AssignmentStatus {
  Optimal,      // marks, total and valueText hold the assignment
  Infeasible,   // every assignment uses a forbidden pair: kInfeasibleMessage, kNoSolutionCaption
  SizeRefused,  // a size outside 2..50: sizeRefusal says which field and its message
};

struct AssignmentOutcome {
  AssignmentStatus status = AssignmentStatus::Optimal;
  std::optional<SizeRefusal> sizeRefusal;
  int n = 0;               // the square's size, max(servers, tasks)
  Matrix<Mark> marks;      // (n + 1) x (n + 1), indices 1..n; one star per row and column
  Extended total = 0;      // sum of the entered values of the starred pairs, as stored
  std::string valueText;   // the value label's text
  // The penalties of the preparation let a forbidden pair win although an assignment
  // without one exists; the problem was solved again with a dominating penalty.
  bool penaltyRaised = false;

  // The solution grid's text for server `row`, task `col` (1..n): "1" or "0".
  std::string_view solutionText(int col, int row) const {
    return marks(row, col) == Mark::Starred ? "1" : "0";
  }
};

// Refuses sizes outside 2..50 before reading anything; otherwise prepares, solves,
// and when the assignment found uses a forbidden pair solves once more with costs in
// which a forbidden pair costs more than any feasible assignment; infeasible only when
// that assignment still uses one. Throws RunTimeError on a Real6 overflow.
AssignmentOutcome CalculateAssignment(const AssignmentProblem& problem);

// The steps of CalculateAssignment after the solver.

// Some starred pair of the n x n square is forbidden (entered value below 0).
bool UsesForbiddenPair(int n, const Matrix<Mark>& marks, const Matrix<Real6>& enteredCosts);

// Costs in which every feasible assignment is cheaper than every one with a forbidden
// pair: the allowed values shifted to 0..S (costs less the smallest allowed cost, or
// the largest allowed benefit less the benefit), and 2 n S + 1 for a forbidden pair;
// all halved as often as that penalty needs to fit in a stored real.
Matrix<Real6> DominatingPenaltyCosts(Objective objective, int n, const Matrix<Real6>& enteredCosts);

// The entered values of the starred pairs, added row by row and stored after each addition.
Extended AssignmentTotal(int n, const Matrix<Mark>& marks, const Matrix<Real6>& enteredCosts);

// Eight characters at least: no decimals for a whole total, two otherwise.
std::string FormatAssignmentValue(Extended total);

using SetCellText = std::function<void(int col, int row, const std::string& text)>;

// Writes the solution grid of an optimal outcome: row 0 a copy of the cost grid's row 0
// (corner and task labels), then column 0 a copy of its column 0 (server labels), then
// for every column and within it every row of the square "1" or "0". Cells of dummy
// rows or columns lie beyond the solution grid's counts, as in the cost grid.
void FillSolutionGrid(const AssignmentOutcome& outcome, int costGridColumns, int costGridRows,
                      const CellText& costCell, const SetCellText& setSolutionCell);

}  // namespace nodra::assignment

/*
 * Takes an assignment problem from grid cells to marks, total and text. CalculateAssignment
 * prepares and solves a square matrix and, if a starred pair is forbidden, solves once more with
 * the costs of DominatingPenaltyCosts. The total comes from the entered values, so neither shifts
 * nor penalties reach it. FillSolutionGrid then writes the marks as cell texts.
 */
#include "assignment/assignment_calculation.h"

#include <cmath>

#include "assignment/assignment_preparation.h"
#include "workspace/numbers.h"

namespace nodra::assignment {

bool UsesForbiddenPair(int n, const Matrix<Mark>& marks, const Matrix<Real6>& enteredCosts) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (marks(i, j) == Mark::Starred && IsForbidden(enteredCosts, i, j)) return true;
  return false;
}

// For n = 2 and allowed costs from 3 to 8, the spread is 5 and the penalty 2 * 2 * 5 + 1 = 21,
// while two allowed pairs cost at most 10. When maximizing, benefit 8 becomes cost 0 and benefit 3
// becomes 5.
Matrix<Real6> DominatingPenaltyCosts(Objective objective, int n, const Matrix<Real6>& enteredCosts) {
  // With no allowed pair, low and high stay 0 and every pair costs 1, so the second solution still
  // uses forbidden pairs.
  bool anyAllowed = false;
  Extended low = 0, high = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (IsForbidden(enteredCosts, i, j)) continue;
      const Extended v = enteredCosts(i, j);
      if (!anyAllowed || v < low) low = v;
      if (!anyAllowed || v > high) high = v;
      anyAllowed = true;
    }
  // A feasible assignment costs at most n S (a little more after rounding); a
  // forbidden pair alone costs twice that and one more. When that penalty would not
  // fit in a stored real, every cost is halved until it does: halving is exact, so
  // the totals keep their order.
  const Real6 spread = high - low;
  Extended scale = 1;
  while (2.0L * n * Extended(spread) * scale + 1.0L > kReal6Max / 2) scale /= 2;
  const Real6 penalty = 2.0L * n * Extended(spread) * scale + 1.0L;
  Matrix<Real6> costs(n + 1, n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (IsForbidden(enteredCosts, i, j))
        costs(i, j) = penalty;
      else if (objective == Objective::Minimize)
        costs(i, j) = (Extended(enteredCosts(i, j)) - low) * scale;
      else
        costs(i, j) = (high - Extended(enteredCosts(i, j))) * scale;
    }
  return costs;
}

Extended AssignmentTotal(int n, const Matrix<Mark>& marks, const Matrix<Real6>& enteredCosts) {
  // The running sum is a Real6, so it is rounded after each addition; one rounding at the end
  // could give a different last digit.
  Real6 total = 0.0L;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (marks(i, j) == Mark::Starred) total = total + enteredCosts(i, j);
  return total;
}

std::string FormatAssignmentValue(Extended total) {
  const bool whole = std::floor(total) == total;
  return FormatFixed(total, 8, whole ? 0 : 2);
}

AssignmentOutcome CalculateAssignment(const AssignmentProblem& problem) {
  AssignmentOutcome out;
  if (auto refusal = CheckAssignmentSizes(problem.tasks, problem.servers)) {
    out.status = AssignmentStatus::SizeRefused;
    out.sizeRefusal = std::move(refusal);
    return out;
  }
  PreparedAssignment p =
      PrepareAssignment(problem.servers, problem.tasks, problem.objective, problem.cell);
  out.n = p.n;
  out.marks = SolveAssignment(p.n, p.workCosts).marks;
  if (UsesForbiddenPair(p.n, out.marks, p.enteredCosts)) {
    Matrix<Real6> costs = DominatingPenaltyCosts(problem.objective, p.n, p.enteredCosts);
    out.marks = SolveAssignment(p.n, costs).marks;
    out.penaltyRaised = true;
    // Here a forbidden pair costs more than any whole assignment without one, so finding one again
    // proves that no such assignment exists. The total and its text keep their defaults.
    if (UsesForbiddenPair(p.n, out.marks, p.enteredCosts)) {
      out.status = AssignmentStatus::Infeasible;
      return out;
    }
  }
  out.total = AssignmentTotal(p.n, out.marks, p.enteredCosts);
  out.valueText = FormatAssignmentValue(out.total);
  return out;
}

void FillSolutionGrid(const AssignmentOutcome& outcome, int costGridColumns, int costGridRows,
                      const CellText& costCell, const SetCellText& setSolutionCell) {
  // Both label loops write the corner, with the same text. The last loops cover the whole square:
  // 3 servers and 5 tasks give n = 5, so rows 4 and 5 are dummies.
  for (int c = 0; c < costGridColumns; ++c) setSolutionCell(c, 0, costCell(c, 0));
  for (int r = 0; r < costGridRows; ++r) setSolutionCell(0, r, costCell(0, r));
  for (int j = 1; j <= outcome.n; ++j)
    for (int i = 1; i <= outcome.n; ++i)
      setSolutionCell(j, i, std::string(outcome.solutionText(j, i)));
}

}  // namespace nodra::assignment

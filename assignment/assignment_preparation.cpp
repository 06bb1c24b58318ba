/*
 * Copies the problem into a square padded with zeros and then changes the work costs in place,
 * leaving the entered ones alone. The penalty comes before the turn from benefits to costs,
 * because the turn makes the lowest benefit the dearest cost, which is how a forbidden pair ends
 * up expensive.
 */
#include "assignment/assignment_preparation.h"

#include <algorithm>

#include "assignment/real6_as_double.h"

namespace nodra::assignment {

PreparedAssignment StoreCosts(const AssignmentProblem& problem) {
  PreparedAssignment p;
  p.n = std::max(problem.servers, problem.tasks);
  p.enteredCosts = Matrix<Real6>(p.n + 1, p.n + 1);
  p.workCosts = Matrix<Real6>(p.n + 1, p.n + 1);
  for (int i = 1; i <= problem.servers; ++i)
    for (int j = 1; j <= problem.tasks; ++j) {
      p.enteredCosts(i, j) = problem.values(i, j);
      if (IsForbidden(p.enteredCosts, i, j)) p.hasForbidden = true;
      p.workCosts(i, j) = p.enteredCosts(i, j);
    }
  return p;
}

void PenalizeForbidden(Objective objective, int n, const Matrix<Real6>& enteredCosts, Matrix<Real6>& workCosts) {
  if (objective == Objective::Minimize) {
    Real6 m = 0.0L;
    // Forbidden cells still hold their negative value here, so they cannot become the maximum.
    // Costs 4 and 7 give a penalty of 107.
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (Real6ToDouble(workCosts(i, j)) > Real6ToDouble(m)) m = workCosts(i, j);
    const Real6 penalty = m + 100.0L;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (IsForbidden(enteredCosts, i, j)) workCosts(i, j) = penalty;
    return;
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (IsForbidden(enteredCosts, i, j))
        workCosts(i, j) = 0.0L;
      else
        workCosts(i, j) = workCosts(i, j) + 1.0L;
    }
}

void BenefitsToCosts(int n, Matrix<Real6>& workCosts) {
  // Taken after the penalty step: benefits 5 and 8 beside a forbidden pair have become 6, 9 and 0,
  // and now turn into costs 3, 0 and 9.
  Real6 m = 0.0L;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (Real6ToDouble(workCosts(i, j)) > Real6ToDouble(m)) m = workCosts(i, j);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) workCosts(i, j) = m - workCosts(i, j);
}

PreparedAssignment PrepareAssignment(const AssignmentProblem& problem) {
  PreparedAssignment p = StoreCosts(problem);
  if (p.hasForbidden) PenalizeForbidden(problem.objective, p.n, p.enteredCosts, p.workCosts);
  if (problem.objective == Objective::Maximize) BenefitsToCosts(p.n, p.workCosts);
  return p;
}

}  // namespace nodra::assignment

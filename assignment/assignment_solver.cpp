/*
 * Solves the problem on the prepared costs and checks the assignment against the entered ones. If
 * it uses a forbidden pair, the costs are rebuilt with a dominating penalty and solved once more,
 * and that second answer is final. The total is added from the entered values, so penalties and
 * conversions do not enter it.
 */
#include "assignment/assignment_solver.h"

#include "assignment/assignment_preparation.h"
#include "assignment/hungarian.h"
#include "assignment/real6_as_double.h"

namespace nodra::assignment {

namespace {

// Runs the method to its end and copies its starred zeros, one for each row. Index 0 of the vector
// is unused.
std::vector<int> AssignedTasks(const Matrix<Real6>& costs, int n, HungarianTrace* trace) {
  HungarianMethod method(n, costs, trace);
  method.run();
  std::vector<int> taskOf(std::size_t(n + 1));
  for (int i = 1; i <= n; ++i) taskOf[std::size_t(i)] = method.starInRow(i);
  return taskOf;
}

}  // namespace

bool UsesForbiddenPair(int n, const std::vector<int>& taskOf, const Matrix<Real6>& enteredCosts) {
  for (int i = 1; i <= n; ++i)
    if (IsForbidden(enteredCosts, i, taskOf[std::size_t(i)])) return true;
  return false;
}

Matrix<Real6> DominatingPenaltyCosts(Objective objective, int n, const Matrix<Real6>& enteredCosts) {
  bool anyAllowed = false;
  double low = 0, high = 0;  // stored values, exactly
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (IsForbidden(enteredCosts, i, j)) continue;
      const double v = Real6ToDouble(enteredCosts(i, j));
      if (!anyAllowed || v < low) low = v;
      if (!anyAllowed || v > high) high = v;
      anyAllowed = true;
    }
  // A feasible assignment costs at most n S (a little more after rounding); a
  // forbidden pair alone costs twice that and one more. When that penalty would not
  // fit in a stored real, every cost is halved until it does: halving is exact, so
  // the totals keep their order.
  const Real6 spread = Extended(high) - Extended(low);
  // With n = 2 and allowed costs from 2 to 5, the spread is 3 and the penalty 2 * 2 * 3 + 1 = 13,
  // while two allowed pairs cost at most 6. If all allowed costs are equal, the spread is 0 and
  // the penalty still 1.
  Extended scale = 1;
  while (2.0L * n * Extended(spread) * scale + 1.0L > kReal6Max / 2) scale /= 2;
  const Real6 penalty = 2.0L * n * Extended(spread) * scale + 1.0L;
  Matrix<Real6> costs(n + 1, n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (IsForbidden(enteredCosts, i, j))
        costs(i, j) = penalty;
      else if (objective == Objective::Minimize)
        costs(i, j) = (Extended(enteredCosts(i, j)) - Extended(low)) * scale;
      else
        costs(i, j) = (Extended(high) - Extended(enteredCosts(i, j))) * scale;
    }
  return costs;
}

Extended AssignmentTotal(int n, const std::vector<int>& taskOf, const Matrix<Real6>& enteredCosts) {
  // The sum is a Real6, so it is rounded after each addition and may depend on the row order.
  Real6 total = 0.0L;
  for (int i = 1; i <= n; ++i) total = total + enteredCosts(i, taskOf[std::size_t(i)]);
  return total;
}

AssignmentResult SolveAssignment(const AssignmentProblem& problem, AssignmentTrace* trace) {
  const PreparedAssignment p = PrepareAssignment(problem);
  AssignmentResult r;
  r.n = p.n;
  r.taskOf = AssignedTasks(p.workCosts, p.n, trace ? &trace->first : nullptr);
  if (UsesForbiddenPair(p.n, r.taskOf, p.enteredCosts)) {
    // emplace creates the second trace only when a second solve happens; its presence tells the
    // steps that there was one.
    HungarianTrace* second = trace ? &trace->second.emplace() : nullptr;
    r.taskOf = AssignedTasks(DominatingPenaltyCosts(problem.objective, p.n, p.enteredCosts), p.n, second);
    r.penaltyRaised = true;
    if (UsesForbiddenPair(p.n, r.taskOf, p.enteredCosts)) {
      r.status = AssignmentStatus::Infeasible;
      // Returns before the total is computed: it stays 0, while taskOf still holds the last
      // assignment.
      return r;
    }
  }
  r.total = AssignmentTotal(p.n, r.taskOf, p.enteredCosts);
  return r;
}

}  // namespace nodra::assignment

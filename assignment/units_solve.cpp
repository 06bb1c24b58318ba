/*
 * Solves an assignment problem on costs counted as whole numbers of one decimal unit, so the
 * stored reals add no rounding. Entered costs become working costs, the method runs on these, and
 * a result that uses a forbidden pair leads to a second run with a larger penalty. Each early
 * return leaves exact false, with the result possibly half filled, so exact must be read first.
 */
#include "assignment/units_solve.h"

#include <cmath>
#include <string>

#include "assignment/hungarian.h"

namespace nodra::assignment {

namespace {

// Whole numbers below this stay exact through the method's sums (an element of the
// method never exceeds a few times the largest working cost).
constexpr Extended kExactLimit = 1LL << 34;

std::vector<int> AssignedTasks(const Matrix<Real6>& costs, int n, HungarianTrace* trace) {
  HungarianMethod method(n, costs, trace);
  method.run();
  std::vector<int> taskOf(std::size_t(n + 1));
  for (int i = 1; i <= n; ++i) taskOf[std::size_t(i)] = method.starInRow(i);
  return taskOf;
}

// The bound tightens with n: at n = 10 an element must stay below 2^34 / 10, about 1.7 thousand
// million.
bool Whole(const Matrix<Real6>& m, int n, Extended limit) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const Extended x = m(i, j);
      if (x != std::trunc(x) || std::fabs(x) * n >= limit) return false;
    }
  return true;
}

}  // namespace

std::string UnitsSolve::decimal(Extended units) const { return typed.decimal(BigInteger(std::int64_t(units))); }

UnitsSolve SolveInUnits(const AssignmentProblem& problem, const TypedCosts& typed) {
  UnitsSolve s;
  s.typed = typed;
  const int n = typed.n;
  if (typed.scale < -9) return s;
  // A scale of -1 gives unit 10, so 0.4 is held as 4; a scale of 0 or more leaves unit 1.
  for (int k = typed.scale; k < 0; ++k) s.unit *= 10;
  const Extended unit = Extended(s.unit);
  // The entered costs in units; a forbidden pair -1 as the window enters it.
  PreparedAssignment& p = s.prepared;
  p.n = n;
  p.enteredCosts = Matrix<Real6>(n + 1, n + 1);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (!typed.allowed(i, j)) {
        p.enteredCosts(i, j) = -1.0L;
        p.hasForbidden = true;
        continue;
      }
      const std::string digits = typed.units(i, j).toString();
      // Tested before the conversion, so stold never meets a number beyond its range.
      if (digits.size() > 12) return s;
      const Extended x = std::stold(digits);
      if (std::fabs(x) >= kExactLimit / 4) return s;
      p.enteredCosts(i, j) = x;
    }
  // The window's preparation, its 100 and its 1 counted in units.
  p.workCosts = p.enteredCosts;
  if (p.hasForbidden) {
    if (problem.objective == Objective::Minimize) {
      // With unit 10 and a largest cost of 25, a forbidden pair costs 25 + 1000 = 1025.
      Extended largest = 0;
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) largest = std::max<Extended>(largest, p.workCosts(i, j));
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
          if (!typed.allowed(i, j)) p.workCosts(i, j) = largest + 100 * unit;
    } else {
      // The added unit keeps an allowed benefit of 0 apart from a forbidden pair's 0.
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
          p.workCosts(i, j) = typed.allowed(i, j) ? Real6(Extended(p.workCosts(i, j)) + unit) : Real6(0.0L);
    }
  }
  if (problem.objective == Objective::Maximize) BenefitsToCosts(n, p.workCosts);
  if (!Whole(p.workCosts, n, kExactLimit)) return s;
  s.result.n = n;
  s.result.taskOf = AssignedTasks(p.workCosts, n, &s.trace.first);
  if (UsesForbiddenPair(n, s.result.taskOf, p.enteredCosts)) {
    s.secondCosts = DominatingPenaltyCosts(problem.objective, n, p.enteredCosts);
    if (!Whole(s.secondCosts, n, kExactLimit)) return s;
    s.result.taskOf = AssignedTasks(s.secondCosts, n, &s.trace.second.emplace());
    s.result.penaltyRaised = true;
    // An infeasible outcome still counts as exact.
    if (UsesForbiddenPair(n, s.result.taskOf, p.enteredCosts)) s.result.status = AssignmentStatus::Infeasible;
  }
  s.exact = true;
  return s;
}

}  // namespace nodra::assignment

#pragma once
// The assignment problem solved: the square cost matrix is prepared (dummies,
// penalties for the forbidden pairs, benefits turned into costs), the Hungarian
// method finds an assignment of least working cost, and the verdict follows: when
// that assignment uses a forbidden pair, the problem is solved once more with costs
// in which a forbidden pair costs more than any assignment without one; it is
// infeasible only when that assignment still uses one.
//
//   AssignmentResult r = SolveAssignment(problem);           // or with &trace
//   if (r.status == AssignmentStatus::Optimal) { int t = r.taskOf[i]; /* server i */ }
//
// Running time: that of the Hungarian method, at most twice.
#include <optional>
#include <vector>

#include "assignment/assignment_input.h"
#include "assignment/hungarian_trace.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::assignment {

enum class AssignmentStatus {
  Optimal,     // taskOf and total hold the assignment
  Infeasible,  // every assignment uses a forbidden pair
};

struct AssignmentResult {
  AssignmentStatus status = AssignmentStatus::Optimal;
  int n = 0;                // the square's size, max(servers, tasks)
  std::vector<int> taskOf;  // indices 1..n: the column assigned to row i (dummies included)
  Extended total = 0;       // sum of the entered values of the assigned pairs, as stored
  // The penalties of the preparation let a forbidden pair win although an assignment
  // without one may exist; the problem was solved again with a dominating penalty.
  bool penaltyRaised = false;
};

// What the method did in each solve, for the steps of the solution.
struct AssignmentTrace {
  HungarianTrace first;
  std::optional<HungarianTrace> second;  // the solve with the dominating penalty
};

// Throws RunTimeError on a Real6 overflow. A trace, when given, receives what the
// method did; the result is the same.
AssignmentResult SolveAssignment(const AssignmentProblem& problem, AssignmentTrace* trace = nullptr);

// The parts of the verdict.

// Some assigned pair of the n x n square is forbidden (entered value below 0).
bool UsesForbiddenPair(int n, const std::vector<int>& taskOf, const Matrix<Real6>& enteredCosts);

// Costs in which every feasible assignment is cheaper than every one with a forbidden
// pair: the allowed values shifted to 0..S (costs less the smallest allowed cost, or
// the largest allowed benefit less the benefit), and 2 n S + 1 for a forbidden pair;
// all halved as often as that penalty needs to fit in a stored real.
Matrix<Real6> DominatingPenaltyCosts(Objective objective, int n, const Matrix<Real6>& enteredCosts);

// The entered values of the assigned pairs, added row by row and stored after each addition.
Extended AssignmentTotal(int n, const std::vector<int>& taskOf, const Matrix<Real6>& enteredCosts);

}  // namespace nodra::assignment

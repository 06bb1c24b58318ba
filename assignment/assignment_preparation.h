#pragma once
// Turns the problem read from the assignment grid into the square cost matrix the
// Hungarian method works on. With R servers (rows) and T tasks (columns) the square
// has n = max(R, T); the missing rows or columns are dummies of cost 0. A cell that
// is not a number is a forbidden pair, entered as -1; forbidden pairs get a penalty,
// and benefits to maximise are turned into costs to minimise.
//
//   PreparedAssignment p = PrepareAssignment(problem);
//   HungarianMethod method(p.n, p.workCosts);
//   // p.enteredCosts keeps the values as typed, for the total and the check.
//
// Running time: O(n^2) for each step.
#include "assignment/assignment_input.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::assignment {

struct PreparedAssignment {
  int n = 0;                   // the square's size, max(servers, tasks)
  Matrix<Real6> enteredCosts;  // (n + 1) x (n + 1), indices 1..n: as read, -1 when not a number
  Matrix<Real6> workCosts;     // what the method works on
  // Some pair is forbidden: a cell that is not a number, or a negative number, which
  // only a problem file can bring (typing refuses it).
  bool hasForbidden = false;
};

// A pair is forbidden when its entered value is below 0: read from the stored
// bytes, a sign on a value that is not 0.
inline bool IsForbidden(const Matrix<Real6>& enteredCosts, int i, int j) {
  const Real6::Bytes& b = enteredCosts(i, j).bytes();
  return b[0] != 0 && (b[5] & 0x80) != 0;
}

// Stores the problem's values as reals in the square, the dummies 0; the work costs
// start as a copy. Throws RunTimeError "Floating point overflow" for a value beyond
// the stored range (only a problem file can hold one).
PreparedAssignment StoreCosts(const AssignmentProblem& problem);

// Minimising: a forbidden pair costs the largest cost plus 100. Maximising: a
// forbidden pair gets benefit 0 and every other element one more.
void PenalizeForbidden(Objective objective, int n, const Matrix<Real6>& enteredCosts, Matrix<Real6>& workCosts);

// Benefit b becomes cost max - b, so the largest benefit costs 0.
void BenefitsToCosts(int n, Matrix<Real6>& workCosts);

// StoreCosts, then PenalizeForbidden when a pair is forbidden, then BenefitsToCosts
// when maximising.
PreparedAssignment PrepareAssignment(const AssignmentProblem& problem);

}  // namespace nodra::assignment

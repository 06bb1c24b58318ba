#pragma once
// The assignment problem solved as the window solves it (preparation, Hungarian method,
// second solve with a dominating penalty), but on the costs as typed counted in their
// common decimal unit (TypedCosts): every element is then a whole number, which the
// stored reals hold exactly, so every reduction, smallest uncovered element and
// adjustment is exact, and a step shows it as the decimal it is.
//
//   UnitsSolve s = SolveInUnits(problem, ReadTypedCosts(problem));
//   if (s.exact) s.decimal(s.prepared.workCosts(1, 2));   // "0.4", not "0.39999999999"
#include <string>

#include "assignment/assignment_input.h"
#include "assignment/assignment_preparation.h"
#include "assignment/assignment_solver.h"
#include "assignment/dual_prices.h"

namespace nodra::assignment {

struct UnitsSolve {
  bool exact = false;           // false when the units do not all fit the stored reals' whole numbers
  std::int64_t unit = 1;        // units in 1 (10^-scale of the typed costs)
  PreparedAssignment prepared;  // entered and working costs in units
  AssignmentResult result;
  AssignmentTrace trace;
  Matrix<Real6> secondCosts;  // the second solve's costs, when there was one
  TypedCosts typed;

  // A whole number of units as its decimal: "0.4", "-12.5".
  std::string decimal(Extended units) const;
};

UnitsSolve SolveInUnits(const AssignmentProblem& problem, const TypedCosts& typed);

}  // namespace nodra::assignment

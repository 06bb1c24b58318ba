#pragma once
// The stepping-stone method as the steps show it: every number the shortest decimal
// of its stored value, all on one decimal scale, so that potentials, u + v - G, θ and
// totals are exact decimals; the perturbation ε symbolic (a basic cell keeps a
// multiple of ε, shown as 0). A forbidden route costs the window's penalty (its working
// cost G) or, when that does not keep the plan off it, one forbidden unit M. It starts
// at the north-west corner and records every pivot as the window's method does.
//
//   DecimalRun d = RunDecimalMethod(problem, ForbiddenCost::Penalty);
//   if (d.exact) for (const PivotRecord& p : d.run.pivots) ...   // values exact at d.scale
#include <string>
#include <vector>

#include "transport/exact_numbers.h"
#include "transport/transport_problem.h"
#include "transport/transport_trace.h"
#include "workspace/matrix.h"

namespace nodra::transport {

struct DecimalRun {
  bool exact = false;          // false when some number has no decimal on a common scale
  int scale = 0;               // every value of the run is a whole number of 10^-scale
  MethodRun run;               // kind Exact, from the corner
  Matrix<Extended> shipments;  // [1..m][1..n], the perturbation dropped
  // Ties for θ: per pivot, the giving routes other than the leaving one whose amount
  // (ε dropped) equals θ and so stay basic at 0.
  std::vector<std::vector<Route>> tiedWithLeaving;
  std::string penalty;  // the forbidden routes' working cost, exactly: "107.69"
};

enum class ForbiddenCost {
  Penalty,  // the working cost G the window gives it (run kind Stored)
  M,        // a forbidden unit, dearer than any sum of costs (run kind Exact)
};

DecimalRun RunDecimalMethod(const TransportProblem& problem, ForbiddenCost forbidden);

// The problem's numbers on one decimal scale: the amounts (a dummy's the exact
// difference of the totals) and the working costs, a forbidden route's the penalty or
// one forbidden unit.
struct DecimalData {
  bool exact = false;                  // false when some number has no decimal on a common scale
  int scale = 0;                       // every value a whole number of 10^-scale
  std::vector<Int128> supply, demand;  // [1..m], [1..n]
  Matrix<ExactCost> G;                 // [1..m][1..n]
  std::string penalty;                 // the forbidden routes' working cost, exactly
};
DecimalData ReadDecimalData(const TransportProblem& problem, ForbiddenCost forbidden);

// Units of 10^-scale as a number.
Extended UnitsValue(Int128 units, int scale);

// Whether the plan of a run ships a positive amount over a forbidden route.
bool ShipsOverForbidden(const DecimalRun& run, const TransportProblem& problem);

// The shortest decimal that stores as x: "0.1", "-2.5", "108.7".
std::string ShortestDecimal(const Real6& x);

// The total of a plan (amounts [1..m][1..n]) with the costs as typed, in exact
// decimals: "10735.6"; empty when some number has no decimal on a common scale.
std::string ExactPlanTotal(const TransportProblem& problem, const Matrix<Extended>& amounts);

// x (a value of the run) as the decimal it is: its nearest whole number of 10^-scale.
Extended OnScale(Extended x, int scale);

}  // namespace nodra::transport

#pragma once
// The proof that a transportation plan is optimal, in exact decimals of the costs as
// typed, so that every equality holds exactly as printed: potentials u (origins)
// and v (destinations) with u[1] = 0 and u + v = c on every basic route, a forbidden
// basic route costing a penalty above every cost; the plan is optimal when every
// other allowed route has reduced cost c - u - v >= 0 (<= 0 when maximising), and the
// supplies times u plus the demands times v then give its total.
//
//   OptimalityProof proof = ProveOptimality(solved, solution, finalTableau);
//   if (proof.exact) TypedDecimals::TextAtScale(proof.potential[1], proof.scale);   // "0"
//
// Running time: O(m n) sums, after reading the texts.
#include <optional>
#include <vector>

#include "transport/transport_solver.h"
#include "transport/transport_steps.h"
#include "transport/transport_trace.h"
#include "workspace/math/typed_decimals.h"
#include "workspace/matrix.h"

namespace nodra::transport {

struct OptimalityProof {
  bool exact = false;                         // false when some text is not exact or the basis does not join every line
  int scale = 0;                              // the potentials count units of 10^-scale
  std::vector<DecimalUnits> potential;        // [1..m + n]: u, then v
  bool optimal = false;                       // no allowed route has a reduced cost of the wrong sign
  std::optional<Route> alternative;           // a non-basic allowed route of reduced cost 0
  std::vector<Route> zeroReduced;             // every non-basic allowed route of reduced cost 0, by rows
  Matrix<DecimalUnits> reduced;               // [1..m][1..n]: c - u - v of the non-basic allowed routes, else 0
  bool sumsKnown = false;                     // both totals below fit 128 bits
  DecimalUnits dualTotal = 0, planTotal = 0;  // at scale 2 * scale
};

// The plan of `solution` on the basic routes of `final`.
OptimalityProof ProveOptimality(const SolvedTransportProblem& problem, const TransportSolution& solution,
                                const Tableau& final);

}  // namespace nodra::transport

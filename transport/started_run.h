#pragma once
// The stepping-stone method as the steps show it from the start a course chooses
// (least cost, Vogel, Russell; transport/start_rules.h): every number on the problem's
// decimal scale, as the north-west corner's steps count (transport/decimal_run.h), and
// the degenerate routes of the start kept basic by an infinitesimal of their own
// (transport/lex_amount.h), so that the start is exactly the rule's, zeros included.
// A forbidden route costs the window's penalty; when the plan that penalty gives
// still ships over one, the method goes on from that plan's basis with every
// forbidden unit costing M.
//
//   StartedRuns r = RunFromStart(problem, StartRule::Vogel);
//   if (r.exact) for (const StartAllocation& a : r.start.allocations) ...   // then r.runs' pivots
#include <string>
#include <vector>

#include "transport/exact_numbers.h"
#include "transport/start_rules.h"
#include "transport/transport_problem.h"
#include "transport/transport_trace.h"
#include "workspace/matrix.h"

namespace nodra::transport {

// What the start did, for its steps.
struct StartTrace {
  StartRule rule = StartRule::NorthWestCorner;
  int scale = 0;                       // every number below a whole number of 10^-scale
  Matrix<ExactCost> cost;              // the working costs the rule compares (a forbidden route: the penalty)
  std::vector<Int128> supply, demand;  // [1..m], [1..n], a dummy's the difference of the totals
  std::vector<StartAllocation> allocations;
};

struct StartedRuns {
  bool exact = false;  // false when some number has no decimal on a common scale
  StartTrace start;
  std::vector<MethodRun> runs;                        // from the start; then with M from its last basis
  std::vector<std::vector<std::vector<Route>>> ties;  // [run][pivot]: giving routes left basic at 0
  Matrix<Extended> shipments;                         // the final plan, [1..m][1..n]
  std::string penalty;                                // the forbidden routes' working cost, exactly
};

StartedRuns RunFromStart(const TransportProblem& problem, StartRule rule);

}  // namespace nodra::transport

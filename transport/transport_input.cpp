/*
 * Turns the costs grid's texts into a balanced problem with working costs to minimise. The order
 * matters: ReadAmounts settles m and n with any dummy, so the amount check and ReadCosts cover the
 * dummy too, and PrepareWorkingCosts then changes only G, leaving C as read. A run-time error
 * raised on the way becomes the Overflow status instead of leaving ReadTransport.
 */
#include "transport/transport_input.h"

#include <algorithm>
#include <cmath>

#include "workspace/numbers.h"
#include "workspace/run_time_error.h"

namespace nodra::transport {

// The counts include two rows and two columns that are not routes, so 50 rows mean 48 origins.
// Both sizes are checked even when the first is refused, so one call can report both.
std::vector<SizeRefusal> CheckTransportSizes(int rowCount, int colCount) {
  std::vector<SizeRefusal> refusals;
  if (auto refusal = CheckSize(rowCount - 2, kOriginRange)) refusals.push_back(*refusal);
  if (auto refusal = CheckSize(colCount - 2, kDestinationRange)) refusals.push_back(*refusal);
  return refusals;
}

void ReadAmounts(const CellReader& cell, int origins, int destinations, TransportProblem& problem) {
  int m = origins;
  int n = destinations;
  std::vector<Real6> supply(m + 2);  // room for a dummy
  std::vector<Real6> demand(n + 2);
  // What the stores to Real6 changed, summed up: totals apart by no more than that
  // are equal amounts typed in decimals (0.1 + 0.6 against 0.2 + 0.5), not a
  // difference a dummy should take.
  Extended storeError = 0;
  auto store = [&storeError](Extended x) {
    Real6 stored = x;
    // Adds magnitudes, so errors of opposite sign cannot cancel and understate how far the totals
    // may have drifted.
    storeError += std::fabs(x - Extended(stored));
    return stored;
  };
  Real6 totalSupply = 0;
  Real6 totalDemand = 0;
  for (int i = 1; i <= m; ++i) {
    supply[i] = store(ParseNumber(cell(0, RouteRow(i))).value);
    totalSupply = store(totalSupply + supply[i]);
  }
  for (int j = 1; j <= n; ++j) {
    demand[j] = store(ParseNumber(cell(RouteCol(j), 0)).value);
    totalDemand = store(totalDemand + demand[j]);
  }
  problem.dummy = Dummy::None;
  // Supplies 30 + 50 against demands 20 + 40 are 20 apart with no store error, so a third
  // destination takes 20. Totals within the error keep their own values and may still differ
  // slightly.
  const bool apart = std::fabs(Extended(totalSupply) - Extended(totalDemand)) > storeError;
  if (apart && totalSupply > totalDemand) {
    ++n;
    demand[n] = totalSupply - totalDemand;
    totalDemand = totalSupply;
    problem.dummy = Dummy::Destination;
  } else if (apart && totalSupply < totalDemand) {
    ++m;
    supply[m] = totalDemand - totalSupply;
    totalSupply = totalDemand;
    problem.dummy = Dummy::Origin;
  }
  // Drops the spare slot when no dummy used it, so the last index is m or n.
  supply.resize(m + 1);
  demand.resize(n + 1);
  problem.m = m;
  problem.n = n;
  problem.supply = std::move(supply);
  problem.demand = std::move(demand);
  problem.totalSupply = totalSupply;
  problem.totalDemand = totalDemand;
}

// One amount of 0 or less fails the whole check, so an unreadable amount, counted as 0, stops the
// read before any cost is looked at.
bool AmountsPositive(const TransportProblem& problem) {
  bool positive = true;
  for (int i = 1; i <= problem.m; ++i) positive = positive && problem.supply[i] > 0;
  for (int j = 1; j <= problem.n; ++j) positive = positive && problem.demand[j] > 0;
  return positive;
}

void ReadCosts(const CellReader& cell, TransportProblem& problem, std::vector<CellWrite>& marks) {
  const int m = problem.m;
  const int n = problem.n;
  problem.C = Matrix<Real6>(m + 1, n + 1);
  problem.G = Matrix<Real6>(m + 1, n + 1);
  problem.forbidden = Matrix<std::uint8_t>(m + 1, n + 1);
  problem.anyForbidden = false;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= n; ++j) {
      const std::string& text = cell(RouteCol(j), RouteRow(i));
      NumberParse parsed = ParseNumber(text);
      if (parsed.ok) {
        problem.C(i, j) = parsed.value;
      } else {
        // A typed -1 gives the same C, so only the forbidden matrix tells the two apart.
        problem.C(i, j) = -1;
        problem.forbidden(i, j) = 1;
        problem.anyForbidden = true;
        if (text != kForbiddenMark) marks.push_back({RouteCol(j), RouteRow(i), kForbiddenMark});
      }
      problem.G(i, j) = problem.C(i, j);
    }
  }
}

void PrepareWorkingCosts(TransportProblem& problem) {
  const int m = problem.m;
  const int n = problem.n;
  Matrix<Real6>& G = problem.G;
  // Negating comes first because the penalty below must be measured against the costs the solver
  // will see.
  if (problem.objective == Objective::Maximize)
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j) G(i, j) = -Extended(G(i, j));
  if (!problem.anyForbidden) return;
  // The forbidden routes are the grid's "x" cells, not the negative costs: a negative
  // cost loaded from a file is an ordinary, very cheap route.
  Extended largest = 0;  // a stored value, or 0
  // Forbidden cells still hold their placeholder here and take part. Minimising 5 and 8 gives a
  // largest of 8 and a penalty of 108; maximising them gives -5 and -8, but the placeholder -1 has
  // become 1, so the penalty is 101.
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) largest = std::max(largest, G(i, j).load());
  const Real6 forbiddenCost = largest + 100;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (problem.forbidden(i, j)) G(i, j) = forbiddenCost;
}

TransportInput ReadTransport(const CellReader& cell, int rowCount, int colCount, Objective objective) {
  TransportInput input;
  input.refusals = CheckTransportSizes(rowCount, colCount);
  if (!input.refusals.empty()) {
    input.status = InputStatus::SizeRefused;
    return input;
  }
  TransportProblem& problem = input.problem;
  problem.objective = objective;
  // The input lives outside the try, so marks gathered before a cost overflows are still returned.
  try {
    ReadAmounts(cell, rowCount - 2, colCount - 2, problem);
    if (!AmountsPositive(problem)) {
      input.status = InputStatus::MissingAmounts;
      return input;
    }
    ReadCosts(cell, problem, input.forbiddenMarks);
    // When minimising without forbidden routes, G already equals C and needs no change.
    if (problem.anyForbidden || problem.objective == Objective::Maximize) PrepareWorkingCosts(problem);
  } catch (const RunTimeError& overflow) {
    input.status = InputStatus::Overflow;
    input.overflowMessage = overflow.what();
    return input;
  }
  input.status = InputStatus::Ready;
  return input;
}

}  // namespace nodra::transport

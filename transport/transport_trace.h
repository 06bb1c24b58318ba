#pragma once
// What the stepping-stone method did on one Calculate, when asked: the start of each
// run (the stored method, then the exact one when it went on), and per pivot only
// what changed (the potentials computed again, the entering route and its reduced
// cost, the loop, the amount moved, the leaving route). A tableau is rebuilt from it.
//
//   TransportTrace trace;
//   SolveTransport(problem, {}, &trace);
//   for (const MethodRun& run : trace.runs) for (const PivotRecord& p : run.pivots) ...
#include <cstdint>
#include <utility>
#include <vector>

#include "transport/transport_solver.h"
#include "workspace/real6.h"

namespace nodra::transport {

using Route = std::pair<int, int>;  // (origin i, destination j), from 1

// A potential: node 1..m is u of row i, node m + j is v of column j. Its value is
// `forbidden` forbidden units plus `value` (forbidden units count only in the exact
// method, whose costs put them before any number).
struct PotentialRecord {
  int node = 0;
  std::int64_t forbidden = 0;
  Extended value = 0;
};

struct PivotRecord {
  std::vector<PotentialRecord> potentials;  // computed by the test before the pivot
  Route entering{0, 0};
  std::int64_t reducedForbidden = 0;  // the entering route's u + v - G
  Extended reduced = 0;
  std::vector<Route> loop;  // from the entering route (excluded): giving, receiving, ...
  Extended theta = 0;       // the amount moved, its perturbation dropped
  Route leaving{0, 0};
};

struct BasicAmount {
  Route route;
  Extended amount = 0;  // its perturbation dropped
};

enum class MethodKind {
  Stored,  // Real6 amounts and costs
  Exact,   // exact amounts, symbolic perturbation, forbidden routes counted first
};

struct MethodRun {
  MethodKind kind = MethodKind::Stored;
  bool fromCorner = true;  // else from the stored method's last basis
  // The steps' runs count in decimals: every value is a whole number of 10^-decimalScale
  // (-1: binary values, the window's runs).
  int decimalScale = -1;
  std::vector<BasicAmount> start;  // the basic routes and amounts it started from
  std::vector<PivotRecord> pivots;
  // The potentials computed by its last test (the optimal one, when it ended so).
  std::vector<PotentialRecord> lastPotentials;
  bool endedOptimal = false;
};

struct TransportTrace {
  std::vector<MethodRun> runs;
};

}  // namespace nodra::transport

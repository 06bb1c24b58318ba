#pragma once
// Maximum flow from node 1 (the source) to node n (the sink) of a network given
// by its n x n arc capacities, by the labelling method with backward labelling.
//
//   FlowProblem p{n, Matrix<Real6>(n + 1, n + 1)}; // 1-based: row and column 0 unused
//   p.capacity(1, 2) = Extended(7);                // arc 1 -> 2 carries at most 7
//   MaxFlowResult r = SolveMaxFlow(p);             // r.flow(1, 2) == 7, r.value == 7
//   MaxFlowTrace trace;  SolveMaxFlow(p, &trace);  // and every augmentation, if asked
//
// Method. A node is labelled from a labelled node i along an arc i -> j with spare
// capacity, or back along an arc j -> i that carries flow (for at most that flow);
// labelling the sink gives an augmenting path, and pushing along it first cancels
// flow on the reverse arc. Labels follow the scan order of the hand method: the
// lowest-numbered reachable node first, labelled from the lowest-numbered
// labelled node that reaches it. The search runs in two rounds:
//   1. forward labelling only, in that scan order (so the sink, the highest
//      number, is labelled after every other reachable node). Spare capacity
//      only shrinks in this round and each path fills an arc for good; flow that
//      ran both ways on a pair is then netted. A network that this round already
//      solves shows the flows a student finds by hand with the labelling method.
//   2. shortest augmenting paths (fewest arcs: labelled layer by layer, ties in
//      the same scan order) with backward labelling, until no path remains.
// The source offers kFlowInfinity (1.7E37) to each path; a path of larger
// capacities is simply used again.
//
// Running time: round 1 uses at most m paths that fill an arc, round 2 is
// Edmonds-Karp with O(n m) such paths, and since every capacity is below 2^127
// (10.01 x 1.7E37) at most 11 (n - 1) further paths are cut to kFlowInfinity.
// Each labelling costs O(n^2) on the capacity matrix (bit masks of up to 64
// nodes), so the whole is O(n^3 m), O(n^5) for a dense network: the Edmonds-Karp
// bound O(n m^2) on a matrix, whatever the capacity values.
//
// Amounts are exact decimals (ExactDecimal): each capacity is taken as the shortest
// decimal that stores as its Real6, the 0.1 the student typed. Residuals and
// flows are exact sums of them, so a full arc has exactly nothing left,
// conservation holds exactly, and decimal capacities give the flows of decimal
// arithmetic, never remainders of binary rounding. Each flow is stored to Real6
// once, at the end, as if typed; it never exceeds its arc's capacity, and a flow
// that fills an arc equals its capacity. Negative capacities and the diagonal are
// never used; no flow enters node 1 or leaves node n.
#include "flow/max_flow_trace.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"
#include "workspace/reserved_values.h"

namespace nodra::flow {

// The amount the source can give along a labelling path: 1.7E37 stored as Real6.
inline const Real6 kFlowInfinity = Real6(kLargeValue);

// Node count the solver accepts (the bit masks hold 64 nodes).
inline constexpr int kMaxFlowSolverNodes = 64;

// A network: n nodes, node 1 the source and node n the sink.
struct FlowProblem {
  int n = 0;
  Matrix<Real6> capacity;  // 1-based, (n + 1) x (n + 1): capacity(i, j) of the arc i -> j
};

struct MaxFlowResult {
  // (n + 1) x (n + 1), 1-based like the capacities: flow(i, j) is the net flow on
  // the arc i -> j; at most one of flow(i, j) and flow(j, i) is positive.
  Matrix<Real6> flow;
  // The exact value (the flow leaving node 1), correctly rounded to extended.
  Extended value = 0;
  // Augmenting paths used, of both rounds.
  int augmentations = 0;
};

// n in 2..kMaxFlowSolverNodes; `capacity` at least (n + 1) x (n + 1), capacity(i, j)
// the capacity of the arc from node i to node j (1-based, row and column 0 ignored).
// With `trace`, it is filled with what each augmentation did (max_flow_trace.h);
// the result is the same with or without it.
MaxFlowResult SolveMaxFlow(int n, const Matrix<Real6>& capacity, MaxFlowTrace* trace = nullptr);
inline MaxFlowResult SolveMaxFlow(const FlowProblem& problem, MaxFlowTrace* trace = nullptr) {
  return SolveMaxFlow(problem.n, problem.capacity, trace);
}

// Edmonds-Karp alone: round 2 from the zero flow, every path a shortest one in arcs
// (labelled layer by layer, in node order, forward and backward). The same value;
// the flows may be another maximum flow. The steps of `camino-mas-corto` use it.
MaxFlowResult SolveMaxFlowByShortestPaths(int n, const Matrix<Real6>& capacity, MaxFlowTrace* trace = nullptr);

}  // namespace nodra::flow

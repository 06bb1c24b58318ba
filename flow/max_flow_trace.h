#pragma once
// What the maximum-flow solver did, step by step, when asked for it: every
// augmenting path with the labels that found it, the netting of opposing flows
// between the two rounds, and the last labelling, which no longer reaches the
// sink and so gives the minimum cut. Only what changed is kept (paths, labels,
// amounts); the flow on every arc after any augmentation is rebuilt from them.
//
//   MaxFlowTrace trace;
//   MaxFlowResult r = SolveMaxFlow(problem, &trace);   // the same result as without
//   for (const Augmentation& a : trace.augmentations) ... a.path, a.amount, a.value
//   trace.cutSide                                       // S: the nodes still labelled
#include <vector>

#include "workspace/math/exact_decimal.h"
#include "workspace/matrix.h"

namespace nodra::flow {

// A labelled node: labelled from `from` (0 for the source itself) along the arc
// from -> node with spare capacity (`forward`), or backward, against the arc
// node -> from that carries flow (`backward`), or both: the push then first returns
// that flow and sends the rest on from -> node. `amount` is what can reach the node
// along its labels (the source offers kFlowInfinity).
struct FlowNodeLabel {
  int node = 0;
  int from = 0;
  bool backward = false;
  ExactDecimal amount;
  bool forward = true;
};

// "+" (spare capacity only), "−" (returned flow only) or "−+" (both: the flow of
// node -> from is returned first, the rest goes on from -> node).
inline const char* LabelSign(const FlowNodeLabel& l) { return !l.backward ? "+" : l.forward ? "−+" : "−"; }

// One arc of an augmenting path, from -> to in the path's direction. The push
// first takes back flow from the arc to -> from (`cancelled`), then sends the
// rest on from -> to (`forward`). An arc is used backward when it cancels flow.
struct FlowPathArc {
  int from = 0;
  int to = 0;
  ExactDecimal cancelled;
  ExactDecimal forward;
  bool backward() const { return cancelled.isPositive(); }
};

struct Augmentation {
  int round = 1;                      // 1 forward labelling only, 2 shortest paths
  std::vector<FlowNodeLabel> labels;  // in the order the nodes were labelled, source first
  std::vector<FlowPathArc> path;      // source to sink
  ExactDecimal amount;                // sent along the path
  ExactDecimal value;                 // the flow's value after it
};

// Flow that ran both ways between nodes i < j at the end of round 1: `amount`
// (the smaller of the two flows) was taken off both arcs, keeping the net flow.
struct FlowNetting {
  int i = 0;
  int j = 0;
  ExactDecimal amount;
};

struct MaxFlowTrace {
  std::vector<Augmentation> augmentations;  // of both rounds, in order
  int firstRoundAugmentations = 0;          // the first ones, of round 1
  std::vector<FlowNetting> netting;         // between the rounds, pairs in row order
  std::vector<FlowNodeLabel> finalLabels;   // the last labelling, which misses the sink
  std::vector<int> cutSide;                 // S: the nodes of finalLabels, ascending
  bool shortestPathsOnly = false;           // Edmonds-Karp alone: round 2 from the zero flow
};

// The flow on every arc of an n-node network after the first k augmentations,
// rebuilt from their paths; `netted` applies the netting that ends round 1 once
// round 1 is over. (n + 1) x (n + 1), 1-based.
Matrix<ExactDecimal> ReplayFlows(const MaxFlowTrace& trace, int n, int k, bool netted);

}  // namespace nodra::flow

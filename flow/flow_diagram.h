#pragma once
// The maximum-flow network as the diagram window draws it: the nodes from the
// first (the origin, on the left) to the last (the destination, on the right),
// and every arc of capacity above 0.
//
//   NetworkDiagram typed = TypedFlowDiagram(problem, labels);          // "3" on each arc
//   NetworkDiagram final = SolvedFlowDiagram(problem, labels, trace, -1);  // "2/3", S and the cut
//
// Solved, every arc reads "flujo/capacidad" and is drawn thicker as it carries
// more, a full arc marked saturated. The final solution (step -1, or the steps'
// last step, "Corte mínimo") shades the side S of the minimum cut and marks the
// cut's arcs; step 0 ("Red inicial") has no flow yet; step K (1..K of the
// augmentations) shows the flows after augmentation K, its path and the labels
// that found it.
#include "flow/flow_report.h"
#include "flow/max_flow.h"
#include "flow/max_flow_trace.h"
#include "workspace/network_diagram.h"

namespace nodra::flow {

NetworkDiagram TypedFlowDiagram(const FlowProblem& problem, const FlowLabels& labels);

// `trace` is what SolveMaxFlow(problem, &trace) recorded; `step` as the steps
// document counts its steps, -1 for the final solution.
NetworkDiagram SolvedFlowDiagram(const FlowProblem& problem, const FlowLabels& labels, const MaxFlowTrace& trace,
                                 int step);

}  // namespace nodra::flow

#pragma once
// The steps of a maximum-flow calculation as a student follows them: the
// network, one step per augmenting path (its labels, the path and its amount,
// the flows after it) and the minimum cut that proves the flow maximal.
//
//   MaxFlowTrace trace;
//   SolveMaxFlow(problem, &trace);
//   StepsDocument doc = BuildFlowSteps(problem, labels, std::move(trace));
//   doc.stepTitle(1);   // "Iteración 1: A → C → B → E"
//
// Titles: "Red inicial", "Iteración K: <path>" for each augmentation K (counted
// from 1 over both rounds), "Corte mínimo". A step's tables are built only when
// the step is asked for, from the trace: flows are replayed from its paths.
#include "flow/flow_report.h"
#include "flow/max_flow.h"
#include "flow/max_flow_trace.h"
#include "workspace/steps_document.h"

namespace nodra::flow {

// `trace` is what SolveMaxFlow(problem, &trace) recorded; node k is called
// labels.rows[k], as the grid's row labels show it.
StepsDocument BuildFlowSteps(const FlowProblem& problem, const FlowLabels& labels, MaxFlowTrace trace);

}  // namespace nodra::flow

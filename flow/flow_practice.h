#pragma once
// Practice of the maximum flow: the student finds each augmenting path, then (a
// question of its own) the amount it carries, and at the end the minimum cut (the
// set S) and its capacity.
//
//   auto engine = MakeFlowPractice(problem, labels, FlowPracticeMethod::Labelling);
//   engine->question().text;        // "¿Qué camino aumentante sigue? ..."
//   engine->check("A C B E");       // Right: any path with room; the method's is named
//   engine->check("1");             // its amount: the least room along the student's path
//
// Any path from the source to the sink with room on every arc (forward capacity
// left, or flow to send back) is right, and the practice goes on from it: the
// later paths are the method's from the flow it leaves. The method's paths are
// those of its steps: the labelling method labels forward in node order first
// (round 1), nets the flows that ran both ways, then takes shortest paths that may
// return flow (round 2); Edmonds and Karp take shortest paths from the start. Any
// minimum cut is right (S holds the source, not the sink, and its capacity is the
// flow's value). Amounts are exact decimals, as the steps show them.
#include <memory>

#include "flow/flow_report.h"
#include "flow/max_flow.h"
#include "workspace/practice.h"

namespace nodra::flow {

enum class FlowPracticeMethod {
  Labelling,      // "etiquetado": the two rounds of SolveMaxFlow
  ShortestPaths,  // "camino-mas-corto": SolveMaxFlowByShortestPaths
};

// `labels.rows[k]` names node k, as in the steps.
std::unique_ptr<PracticeEngine> MakeFlowPractice(const FlowProblem& problem, const FlowLabels& labels,
                                                 FlowPracticeMethod method);

}  // namespace nodra::flow

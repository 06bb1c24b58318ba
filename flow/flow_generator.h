#pragma once
// Random maximum-flow networks worth solving: every arc present with the options'
// share and a capacity of their range, and always a path of arcs from the first
// node to the last, so the maximum flow is never zero.
//
//   RandomProblemOptions o = DefaultRandomProblemOptions(RandomProblemKind::Flow);
//   o.seed = 7;
//   std::optional<GeneratedProblem> p = GenerateFlowProblem(o);   // nnodos and the capacity cells
//
// With a trait (retroceso) the network is drawn again within the seed's sequence
// until some augmenting path returns flow; nothing when no draw of
// kRandomTraitDraws does.
#include <optional>

#include "flow/flow_input.h"
#include "workspace/random_problem.h"

namespace nodra::flow {

inline constexpr RandomProblemLimits kFlowRandomLimits{int(kFlowNodeRange.min), int(kFlowNodeRange.max),
                                                       int(kFlowNodeRange.min), int(kFlowNodeRange.max)};

// The options must pass CheckRandomProblemOptions with kFlowRandomLimits.
std::optional<GeneratedProblem> GenerateFlowProblem(const RandomProblemOptions& options);

}  // namespace nodra::flow

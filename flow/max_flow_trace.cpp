/*
 * Rebuilds the arc flows by replaying the recorded pushes in order; when asked, the netting is
 * subtracted exactly once.
 */
#include "flow/max_flow_trace.h"

namespace nodra::flow {

Matrix<ExactDecimal> ReplayFlows(const MaxFlowTrace& trace, int n, int k, bool netted) {
  Matrix<ExactDecimal> flow(n + 1, n + 1);
  auto net = [&] {
    for (const FlowNetting& pair : trace.netting) {
      flow(pair.i, pair.j) -= pair.amount;
      flow(pair.j, pair.i) -= pair.amount;
    }
  };
  for (int a = 1; a <= k; ++a) {
    // With 3 first-round paths, the netting is applied just before path 4, so round 2 pushes start
    // from netted flows.
    if (netted && a == trace.firstRoundAugmentations + 1) net();
    for (const FlowPathArc& arc : trace.augmentations[std::size_t(a - 1)].path) {
      flow(arc.to, arc.from) -= arc.cancelled;
      flow(arc.from, arc.to) += arc.forward;
    }
  }
  if (netted && k <= trace.firstRoundAugmentations) net();
  return flow;
}

}  // namespace nodra::flow

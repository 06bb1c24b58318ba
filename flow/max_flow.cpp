#include "flow/max_flow.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

#include "flow/exact_decimal.h"

namespace nodra::flow {

namespace {

using NodeSet = std::uint64_t;  // bit i - 1 stands for node i

NodeSet Bit(int node) { return NodeSet{1} << (node - 1); }
int LowestNode(NodeSet set) { return std::countr_zero(set) + 1; }

class Network {
 public:
  Network(int n, const Matrix<Real6>& capacity)
      : n_(n), spare_(n + 1, n + 1), flow_(n + 1, n + 1), label_(n + 1), delta_(n + 1),
        spareOutOf_(n + 1, 0), spareInto_(n + 1, 0), flowOutOf_(n + 1, 0), flowInto_(n + 1, 0) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (i != j) {
          spare_(i, j) = ExactDecimal::FromReal6(capacity(i, j));  // negative -> 0
          updateMasks(i, j);
        }
  }

  // Round 1: forward labelling in scan order; flow may run both ways on a pair
  // until the round ends, so spare capacity only ever shrinks.
  void augmentForwardOnly() {
    while (labelForward()) {
      for (int k = n_; k != 1; k = label_[k]) {
        const int p = label_[k];
        spare_(p, k) -= delta_[n_];
        flow_(p, k) += delta_[n_];
        updateMasks(p, k);
      }
      ++augmentations_;
    }
    cancelOpposingFlows();
  }

  // Round 2: shortest augmenting paths with backward labelling.
  void augmentShortestPaths() {
    while (labelShortest()) {
      const ExactDecimal d = delta_[n_];
      for (int k = n_; k != 1; k = label_[k]) push(label_[k], k, d);
      ++augmentations_;
    }
  }

  MaxFlowResult result() const {
    MaxFlowResult r;
    r.flow = Matrix<Real6>(n_ + 1, n_ + 1);
    ExactDecimal value;
    for (int i = 1; i <= n_; ++i)
      for (int j = 1; j <= n_; ++j)
        if (flow_(i, j).isPositive()) r.flow(i, j) = flow_(i, j).toReal6();
    for (int j = 2; j <= n_; ++j) value += flow_(1, j);
    r.value = value.toExtended();
    r.augmentations = augmentations_;
    return r;
  }

 private:
  void resetLabels() {
    label_[1] = 0;
    delta_[1] = infinity_;
    for (int i = 2; i <= n_; ++i) label_[i] = -1;
  }

  void labelFrom(int i, int j, const ExactDecimal& available) {
    label_[j] = i;
    delta_[j] = Min(delta_[i], available);
  }

  // Labels the lowest-numbered node reachable from a labelled node, from the
  // lowest-numbered labelled node, until the sink is labelled (true) or nothing
  // more can be (false).
  bool labelForward() {
    resetLabels();
    NodeSet labelled = Bit(1);
    NodeSet reach = spareOutOf_[1];
    for (;;) {
      const NodeSet candidates = reach & ~labelled;
      if (candidates == 0) return false;
      const int j = LowestNode(candidates);
      const int i = LowestNode(spareInto_[j] & labelled);
      labelFrom(i, j, spare_(i, j));
      if (j == n_) return true;
      labelled |= Bit(j);
      reach |= spareOutOf_[j];
    }
  }

  // Labels layer by layer from the source: each layer takes, lowest-numbered
  // first, every unlabelled node reachable from the previous layer, labelled from
  // the lowest-numbered node of that layer that reaches it.
  bool labelShortest() {
    resetLabels();
    NodeSet labelled = Bit(1);
    NodeSet layer = Bit(1);
    const NodeSet all = n_ == 64 ? ~NodeSet{0} : (NodeSet{1} << n_) - 1;
    while (layer != 0) {
      NodeSet reach = 0;
      for (NodeSet s = layer; s != 0; s &= s - 1) reach |= residualOutOf(LowestNode(s));
      NodeSet next = reach & all & ~labelled;
      for (NodeSet s = next; s != 0; s &= s - 1) {
        const int j = LowestNode(s);
        const int i = LowestNode(residualInto(j) & layer);
        labelFrom(i, j, spare_(i, j) + flow_(j, i));
      }
      if (next & Bit(n_)) return true;
      labelled |= next;
      layer = next;
    }
    return false;
  }

  // Sends d from p to k: first back along the flow of k -> p, the rest on p -> k.
  void push(int p, int k, const ExactDecimal& d) {
    const ExactDecimal cancelled = Min(d, flow_(k, p));
    if (cancelled.isPositive()) {
      flow_(k, p) -= cancelled;
      spare_(k, p) += cancelled;
    }
    const ExactDecimal forward = d - cancelled;
    if (forward.isPositive()) {
      spare_(p, k) -= forward;
      flow_(p, k) += forward;
    }
    updateMasks(p, k);
    updateMasks(k, p);
  }

  void cancelOpposingFlows() {
    for (int i = 1; i <= n_; ++i)
      for (int j = i + 1; j <= n_; ++j) {
        const ExactDecimal both = Min(flow_(i, j), flow_(j, i));
        if (both.isZero()) continue;
        flow_(i, j) -= both;
        flow_(j, i) -= both;
        spare_(i, j) += both;
        spare_(j, i) += both;
        updateMasks(i, j);
        updateMasks(j, i);
      }
  }

  // The nodes j that i reaches: spare capacity on i -> j, or flow on j -> i.
  NodeSet residualOutOf(int i) const { return spareOutOf_[i] | flowInto_[i]; }
  // The nodes i that reach j: spare capacity on i -> j, or flow on j -> i.
  NodeSet residualInto(int j) const { return spareInto_[j] | flowOutOf_[j]; }

  void updateMasks(int i, int j) {
    setBit(spareOutOf_[i], j, spare_(i, j).isPositive());
    setBit(spareInto_[j], i, spare_(i, j).isPositive());
    setBit(flowOutOf_[i], j, flow_(i, j).isPositive());
    setBit(flowInto_[j], i, flow_(i, j).isPositive());
  }
  static void setBit(NodeSet& set, int node, bool on) {
    if (on)
      set |= Bit(node);
    else
      set &= ~Bit(node);
  }

  int n_;
  const ExactDecimal infinity_ = ExactDecimal::FromReal6(kFlowInfinity);
  Matrix<ExactDecimal> spare_;  // capacity left on the arc i -> j
  Matrix<ExactDecimal> flow_;   // flow on the arc i -> j
  std::vector<int> label_;     // 0 source, -1 unlabelled, else the node labelled from
  std::vector<ExactDecimal> delta_;
  // Per node, the other ends of its arcs with spare capacity or with flow.
  std::vector<NodeSet> spareOutOf_, spareInto_, flowOutOf_, flowInto_;
  int augmentations_ = 0;
};

}  // namespace

MaxFlowResult SolveMaxFlow(int n, const Matrix<Real6>& capacity) {
  assert(n >= 2 && n <= kMaxFlowSolverNodes);
  assert(capacity.rows() > n && capacity.cols() > n);
  Network network(n, capacity);
  network.augmentForwardOnly();
  network.augmentShortestPaths();
  return network.result();
}

}  // namespace nodra::flow

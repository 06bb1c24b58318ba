#include "flow/max_flow.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

#include "flow/max_flow_trace.h"
#include "workspace/math/exact_decimal.h"

namespace nodra::flow {

namespace {

using NodeSet = std::uint64_t;  // bit i - 1 stands for node i

NodeSet Bit(int node) { return NodeSet{1} << (node - 1); }
int LowestNode(NodeSet set) { return std::countr_zero(set) + 1; }

class Network {
 public:
  Network(int n, const Matrix<Real6>& capacity, MaxFlowTrace* trace)
      : n_(n),
        trace_(trace),
        capacity_(capacity),
        spare_(n + 1, n + 1),
        flow_(n + 1, n + 1),
        label_(n + 1),
        batchLabelled_(n),
        batchReach_(n),
        batchNodes_(n),
        nodeBatch_(n + 1),
        labelledBefore_(n + 1),
        converted_(n + 1, 0),
        spareOutOf_(n + 1, 0),
        spareInto_(n + 1, 0),
        flowOutOf_(n + 1, 0),
        flowInto_(n + 1, 0) {
    for (int i = 1; i <= n; ++i) {
      converted_[i] = Bit(i);  // the diagonal stays 0
      for (int j = 1; j <= n; ++j)
        if (i != j && IsPositive(capacity(i, j))) {
          spareOutOf_[i] |= Bit(j);
          spareInto_[j] |= Bit(i);
        }
    }
  }

  // Round 1: forward labelling in scan order; flow may run both ways on a pair
  // until the round ends, so spare capacity only ever shrinks.
  void augmentForwardOnly() {
    auto available = [this](int p, int k) -> const ExactDecimal& { return spare(p, k); };
    while (labelForward()) {
      const ExactDecimal d = pathAmount(available);
      if (trace_) traceAugmentation(1, d, available);
      for (int k = n_; k != 1; k = label_[k]) {
        const int p = label_[k];
        spare_(p, k) -= d;  // converted: on the path, its amount was read
        flow_(p, k) += d;
        notePushedForward(p, k);
        if (trace_) nextTracedArc() = {p, k, {}, d};
      }
      ++augmentations_;
    }
    if (trace_) trace_->firstRoundAugmentations = augmentations_;
    cancelOpposingFlows();
  }

  // Round 2: shortest augmenting paths with backward labelling.
  void augmentShortestPaths() {
    auto available = [this](int p, int k) { return spare(p, k) + flow_(k, p); };
    while (labelShortest()) {
      const ExactDecimal d = pathAmount(available);
      if (trace_) traceAugmentation(2, d, available);
      for (int k = n_; k != 1; k = label_[k]) push(label_[k], k, d);
      ++augmentations_;
    }
    if (trace_) traceCut(available);
  }

  MaxFlowResult result() const {
    MaxFlowResult r;
    r.flow = Matrix<Real6>(n_ + 1, n_ + 1);
    ExactDecimal value;
    // Only the arcs that carry flow. A full arc carries exactly its capacity (the
    // capacity left and the flow always add up to it), and that stores back as
    // the capacity: no conversion needed.
    for (int i = 1; i <= n_; ++i)
      for (NodeSet s = flowOutOf_[i]; s != 0; s &= s - 1) {
        const int j = LowestNode(s);
        r.flow(i, j) = spare_(i, j).isZero() ? capacity_(i, j) : flow_(i, j).toReal6();
      }
    for (int j = 2; j <= n_; ++j) value += flow_(1, j);
    r.value = value.toExtended();
    r.augmentations = augmentations_;
    return r;
  }

 private:
  void resetLabels() {
    label_[1] = 0;
    for (int i = 2; i <= n_; ++i) label_[i] = -1;
    if (trace_) order_.assign(1, 1);
  }

  // The labels as the trace shows them: in labelling order, each with what can
  // reach it (computed here, for the trace only).
  template <class Available>
  std::vector<FlowNodeLabel> tracedLabels(int round, const Available& available) {
    std::vector<FlowNodeLabel> labels;
    std::vector<ExactDecimal> amount(std::size_t(n_) + 1);
    for (int j : order_) {
      FlowNodeLabel l;
      l.node = j;
      if (j == 1) {
        l.amount = infinity_;
      } else {
        l.from = label_[j];
        l.backward = round == 2 && flow_(j, l.from).isPositive();
        l.forward = !l.backward || spare(l.from, j).isPositive();
        l.amount = Min(amount[std::size_t(l.from)], available(l.from, j));
      }
      amount[std::size_t(j)] = l.amount;
      labels.push_back(l);
    }
    return labels;
  }

  template <class Available>
  void traceAugmentation(int round, const ExactDecimal& d, const Available& available) {
    Augmentation a;
    a.round = round;
    a.labels = tracedLabels(round, available);
    a.amount = d;
    tracedValue_ += d;
    a.value = tracedValue_;
    int arcs = 0;
    for (int k = n_; k != 1; k = label_[k]) ++arcs;
    a.path.resize(std::size_t(arcs));
    tracedArcs_ = std::size_t(arcs);
    trace_->augmentations.push_back(std::move(a));
  }

  // The next arc of the path being traced: the pushes run from the sink back to
  // the source, so the path fills from its end.
  FlowPathArc& nextTracedArc() { return trace_->augmentations.back().path[--tracedArcs_]; }

  template <class Available>
  void traceCut(const Available& available) {
    trace_->finalLabels = tracedLabels(2, available);
    trace_->cutSide.clear();
    for (int i = 1; i <= n_; ++i)
      if (label_[i] >= 0) trace_->cutSide.push_back(i);
  }

  // The amount the labels give the sink: the least of what the source offers and
  // of `available(p, k)` on each arc of the path. The same as carrying the
  // amount along from label to label, computed only for the path found.
  template <class Available>
  ExactDecimal pathAmount(const Available& available) {
    ExactDecimal d = infinity_;
    for (int k = n_; k != 1; k = label_[k]) d = Min(d, available(label_[k], k));
    return d;
  }

  // Labels the lowest-numbered node reachable from a labelled node, from the
  // lowest-numbered labelled node that reaches it, until the sink is labelled
  // (true) or nothing more can be (false).
  //
  // The scan runs in batches: the nodes reachable so far are labelled in
  // ascending order, until one comes after a node that the batch itself newly
  // reaches, which must be labelled first; a new batch starts there. The order
  // is that of labelling one node at a time, found without waiting on each
  // node's arcs before taking the next.
  //
  // The scan keeps its state before each batch, and an augmentation changes it
  // only from the batch that labelled the tail of an arc the path filled (before
  // that the arc was not yet reachable): the next scan resumes there, with the
  // labels it would have found from the start.
  bool labelForward() {
    int batch = resumeBatch_;
    NodeSet labelled = batch == 0 ? Bit(1) : batchLabelled_[std::size_t(batch)];
    NodeSet reach = batch == 0 ? spareOutOf_[1] : batchReach_[std::size_t(batch)];
    for (;; ++batch) {
      const NodeSet candidates = reach & ~labelled;
      if (candidates == 0) return false;
      NodeSet taken = 0;
      NodeSet grown = reach;
      for (NodeSet rest = candidates; rest != 0; rest &= rest - 1) {
        const NodeSet next = rest & -rest;
        const NodeSet newlyReached = grown & ~reach & ~labelled;
        if (taken != 0 && (newlyReached & (next - 1)) != 0) break;
        const int j = LowestNode(rest);
        labelledBefore_[std::size_t(j)] = labelled | taken;
        taken |= next;
        grown |= spareOutOf_[j];
        nodeBatch_[std::size_t(j)] = batch;
      }
      batchLabelled_[std::size_t(batch)] = labelled;
      batchReach_[std::size_t(batch)] = reach;
      batchNodes_[std::size_t(batch)] = taken;
      if ((taken & Bit(n_)) != 0) break;  // the sink, the highest number, comes last
      labelled |= taken;
      reach = grown;
    }
    // Who labelled whom, for the path only (every labelled node when traced): the
    // lowest-numbered node labelled before it that reaches it.
    auto labelFrom = [this](int j) { label_[j] = LowestNode(spareInto_[j] & labelledBefore_[std::size_t(j)]); };
    if (trace_) {
      order_.assign(1, 1);
      for (int b = 0; b <= batch; ++b)
        for (NodeSet s = batchNodes_[std::size_t(b)]; s != 0; s &= s - 1) {
          order_.push_back(LowestNode(s));
          labelFrom(LowestNode(s));
        }
    } else {
      label_[1] = 0;
      for (int k = n_; k != 1; k = label_[k]) labelFrom(k);
    }
    resumeBatch_ = batch;  // the sink's batch, unless a filled arc moves it earlier
    return true;
  }

  // After a round-1 push along p -> k: the arc carries flow (the amount is
  // positive), and if it is now full, the scan changes from the batch that
  // labelled p on.
  void notePushedForward(int p, int k) {
    assert((converted_[p] & Bit(k)) != 0);
    flowOutOf_[p] |= Bit(k);
    flowInto_[k] |= Bit(p);
    if (spare_(p, k).isPositive()) return;
    spareOutOf_[p] &= ~Bit(k);
    spareInto_[k] &= ~Bit(p);
    resumeBatch_ = p == 1 ? 0 : std::min(resumeBatch_, nodeBatch_[std::size_t(p)]);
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
        label_[j] = i;
        if (trace_) order_.push_back(j);
      }
      if (next & Bit(n_)) return true;
      labelled |= next;
      layer = next;
    }
    return false;
  }

  // Sends d from p to k: first back along the flow of k -> p, the rest on p -> k.
  void push(int p, int k, const ExactDecimal& d) {
    // Both arcs are converted: p -> k had its amount read, and k -> p carries
    // flow wherever some is cancelled.
    assert((converted_[p] & Bit(k)) != 0);
    const ExactDecimal cancelled = Min(d, flow_(k, p));
    if (cancelled.isPositive()) {
      assert((converted_[k] & Bit(p)) != 0);
      flow_(k, p) -= cancelled;
      spare_(k, p) += cancelled;
    }
    const ExactDecimal forward = d - cancelled;
    if (forward.isPositive()) {
      spare_(p, k) -= forward;
      flow_(p, k) += forward;
    }
    if (trace_) nextTracedArc() = {p, k, cancelled, forward};
    updateMasks(p, k);
    updateMasks(k, p);
  }

  void cancelOpposingFlows() {
    for (int i = 1; i <= n_; ++i)
      for (int j = i + 1; j <= n_; ++j) {
        const ExactDecimal both = Min(flow_(i, j), flow_(j, i));
        if (both.isZero()) continue;
        if (trace_) trace_->netting.push_back({i, j, both});
        flow_(i, j) -= both;
        flow_(j, i) -= both;
        spare(i, j) += both;
        spare(j, i) += both;
        updateMasks(i, j);
        updateMasks(j, i);
      }
  }

  // The nodes j that i reaches: spare capacity on i -> j, or flow on j -> i.
  NodeSet residualOutOf(int i) const { return spareOutOf_[i] | flowInto_[i]; }
  // The nodes i that reach j: spare capacity on i -> j, or flow on j -> i.
  NodeSet residualInto(int j) const { return spareInto_[j] | flowOutOf_[j]; }

  void updateMasks(int i, int j) {
    const bool spareLeft = spare(i, j).isPositive();
    setBit(spareOutOf_[i], j, spareLeft);
    setBit(spareInto_[j], i, spareLeft);
    const bool flowing = flow_(i, j).isPositive();
    setBit(flowOutOf_[i], j, flowing);
    setBit(flowInto_[j], i, flowing);
  }
  // The capacity left on i -> j. It is the arc's capacity as an exact decimal
  // until the arc is first on a path, and converted only then: most arcs of a
  // dense network never are, and the conversion is the dearest step of all.
  ExactDecimal& spare(int i, int j) {
    if ((converted_[i] & Bit(j)) == 0) {
      converted_[i] |= Bit(j);
      spare_(i, j) = ExactDecimal::FromReal6(capacity_(i, j));  // negative -> 0
    }
    return spare_(i, j);
  }
  static bool IsPositive(const Real6& x) { return x.bytes()[0] != 0 && (x.bytes()[5] & 0x80u) == 0; }

  static void setBit(NodeSet& set, int node, bool on) { set = (set & ~Bit(node)) | (NodeSet{on} << (node - 1)); }

  int n_;
  MaxFlowTrace* trace_;     // null when not asked for
  std::vector<int> order_;  // traced only: the nodes in the order labelled
  ExactDecimal tracedValue_;
  std::size_t tracedArcs_ = 0;  // arcs of the traced path not yet pushed
  const ExactDecimal infinity_ = ExactDecimal::FromReal6(kFlowInfinity);
  const Matrix<Real6>& capacity_;
  Matrix<ExactDecimal> spare_;  // capacity left on the arc i -> j, where converted_
  Matrix<ExactDecimal> flow_;   // flow on the arc i -> j
  std::vector<int> label_;      // 0 source, -1 unlabelled, else the node labelled from
  // Round 1's scan, batch by batch: the labelled nodes and their reach before it,
  // and the nodes it labelled; per node, the batch that labelled it and the nodes
  // labelled before it.
  std::vector<NodeSet> batchLabelled_, batchReach_, batchNodes_;
  std::vector<int> nodeBatch_;
  std::vector<NodeSet> labelledBefore_;
  int resumeBatch_ = 0;
  std::vector<NodeSet> converted_;  // per node i, the j whose spare_(i, j) is set
  // Per node, the other ends of its arcs with spare capacity or with flow.
  std::vector<NodeSet> spareOutOf_, spareInto_, flowOutOf_, flowInto_;
  int augmentations_ = 0;
};

}  // namespace

MaxFlowResult SolveMaxFlow(int n, const Matrix<Real6>& capacity, MaxFlowTrace* trace) {
  assert(n >= 2 && n <= kMaxFlowSolverNodes);
  assert(capacity.rows() > n && capacity.cols() > n);
  if (trace) *trace = MaxFlowTrace{};
  Network network(n, capacity, trace);
  network.augmentForwardOnly();
  network.augmentShortestPaths();
  return network.result();
}

MaxFlowResult SolveMaxFlowByShortestPaths(int n, const Matrix<Real6>& capacity, MaxFlowTrace* trace) {
  assert(n >= 2 && n <= kMaxFlowSolverNodes);
  assert(capacity.rows() > n && capacity.cols() > n);
  if (trace) {
    *trace = MaxFlowTrace{};
    trace->shortestPathsOnly = true;
  }
  Network network(n, capacity, trace);
  network.augmentShortestPaths();
  return network.result();
}

}  // namespace nodra::flow

#pragma once
// Writes what a run of the stepping-stone method does into a MethodRun
// (transport/transport_trace.h): its start, the potentials of each test, each pivot.
#include <functional>
#include <utility>
#include <vector>

#include "transport/stepping_stone.h"
#include "transport/transport_trace.h"

namespace nodra::transport {

// Writes what a run of the method does into its MethodRun, when one is asked for.
template <class Amount, class Cost>
class RunRecorder {
 public:
  using CostValue = std::function<PotentialRecord(const Cost&)>;
  using AmountValue = std::function<Extended(const Amount&)>;

  RunRecorder(MethodRun* run, const SteppingStone<Amount, Cost>& method, CostValue cost, AmountValue amount)
      : run_(run), method_(method), cost_(std::move(cost)), amount_(std::move(amount)) {}

  explicit operator bool() const { return run_ != nullptr; }

  void start(const Matrix<Amount>& X, int m, int n) {
    for (int i = 1; i <= m; ++i)
      for (int j = 1; j <= n; ++j)
        if (IsPositive(X(i, j))) run_->start.push_back({{i, j}, amount_(X(i, j))});
  }
  // After a test: the potentials it computed; the entering route when there is one.
  void tested(bool optimal) {
    std::vector<PotentialRecord> potentials;
    for (int node : method_.changedPotentials()) {
      PotentialRecord p = cost_(node <= m() ? method_.u(node) : method_.v(node - m()));
      p.node = node;
      potentials.push_back(p);
    }
    run_->lastPotentials = potentials;
    run_->endedOptimal = optimal;
    if (optimal) return;
    pending_ = PivotRecord{};
    pending_.potentials = std::move(potentials);
    pending_.entering = {method_.enteringRow(), method_.enteringCol()};
    PotentialRecord reduced = cost_(method_.enteringReducedCost());
    pending_.reducedForbidden = reduced.forbidden;
    pending_.reduced = reduced.value;
  }
  void pivoted() {
    pending_.loop = method_.loop();
    pending_.theta = amount_(method_.theta());
    pending_.leaving = method_.leavingRoute();
    run_->pivots.push_back(std::move(pending_));
  }

 private:
  int m() const { return method_.rows(); }

  MethodRun* run_;
  const SteppingStone<Amount, Cost>& method_;
  CostValue cost_;
  AmountValue amount_;
  PivotRecord pending_;
};

}  // namespace nodra::transport

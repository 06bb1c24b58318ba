#pragma once
// The stepping-stone method as a practice walks it, one question at a time, in exact
// decimals as the steps count (transport/decimal_run.h): the numbers of the problem on
// one decimal scale, the start's allocations (any start rule), and a tableau that
// computes the potentials, u + v - G, the loop of any entering route, θ and the routes
// that may leave, and pivots on the route the student chose. The method's own choices are the
// steps': the largest positive u + v - G (the first by rows among equals) enters, and
// the giving route whose perturbed amount is θ leaves.
//
//   PracticeNumbers numbers = ReadPracticeNumbers(problem);
//   PracticeTableau t(problem.m, problem.n, &numbers.penaltyCost);
//   for (const StartChoice& c : StartOf(StartRule::Vogel, numbers, problem.m, problem.n)) t.place(c.cell, c.amount);
//   t.findPotentials();
//   if (std::optional<Route> e = t.bestEntering()) t.pivot(*e, t.loopOf(*e), t.methodLeaving(t.loopOf(*e)));
//
// Running time: the potentials, the best entering route and a loop O(m n); a pivot
// O((m + n)^2) (each amount carries up to m + n - 1 infinitesimals).
#include <optional>
#include <string>
#include <vector>

#include "transport/exact_numbers.h"
#include "transport/perturbed_amount.h"
#include "transport/start_rules.h"
#include "transport/transport_problem.h"
#include "transport/transport_trace.h"
#include "workspace/matrix.h"

namespace nodra::transport {

// The problem's numbers as the steps count them: whole numbers of 10^-scale.
struct PracticeNumbers {
  bool exact = false;                  // false when some number has no decimal on a common scale
  int scale = 0;                       // the unit 10^-scale
  std::vector<Int128> supply, demand;  // [1..m], [1..n]; a dummy's the exact difference of the totals
  Matrix<ExactCost> penaltyCost;       // working costs, a forbidden route the window's penalty
  Matrix<ExactCost> mCost;             // working costs, a forbidden route one forbidden unit M
  std::string penalty;                 // the penalty, exactly: "107.69"
};
PracticeNumbers ReadPracticeNumbers(const TransportProblem& problem);

// Units of 10^-scale as the steps' runs hold them.
Extended PracticeValue(Int128 units, int scale);

// One allocation of a start: the route the rule takes, what its row and its column
// still had then, and what it gets (its infinitesimals included).
struct StartChoice {
  Route cell{0, 0};
  Int128 supplyLeft = 0, demandLeft = 0;
  PerturbedAmount amount;
};
// The north-west corner with the steps' perturbation: m + n - 1 allocations.
std::vector<StartChoice> NorthWestStart(const PracticeNumbers& numbers, int m, int n);
// The allocations of a start rule (transport/start_rules.h) as the steps count them:
// the corner's perturbation, or for another start one infinitesimal per start route.
std::vector<StartChoice> StartOf(StartRule rule, const PracticeNumbers& numbers, int m, int n);

// What a plan costs in the terms of the steps' total line (transport/transport_steps.h:
// Total), exactly: forbidden units at the scale, values at twice the scale.
struct PlanTotal {
  Int128 forbidden = 0;     // units shipped over forbidden routes that cost M
  Int128 value = 0;         // the allowed routes' working cost
  Int128 penalty = 0;       // the penalty paid on forbidden routes that cost it
  Int128 penaltyUnits = 0;  // the units it is paid on
};

class PracticeTableau {
 public:
  PracticeTableau(int m, int n, const Matrix<ExactCost>* cost);

  int rows() const { return m_; }
  int cols() const { return n_; }
  void setCost(const Matrix<ExactCost>* cost) { cost_ = cost; }
  const ExactCost& cost(int i, int j) const { return (*cost_)(i, j); }

  // Makes `cell` basic with `amount`.
  void place(Route cell, const PerturbedAmount& amount);
  bool basic(int i, int j) const { return basic_(i, j) != 0; }
  const PerturbedAmount& amount(int i, int j) const { return amount_(i, j); }
  std::vector<Route> basis() const;

  // u of row 1 is 0 and u + v = G on every basic route; false when the basic routes
  // do not join every row and column.
  bool findPotentials();
  // Node 1..m is u of row i, node m + j v of column j.
  const ExactCost& potential(int node) const { return potential_[std::size_t(node)]; }
  // The basic routes in the order the potentials follow from them, from row 1.
  const std::vector<Route>& potentialOrder() const { return order_; }
  // u + v - G of a route.
  ExactCost reduced(int i, int j) const;
  // The route the method takes in: the largest positive u + v - G, the first by rows
  // among equals; none when the plan is optimal.
  std::optional<Route> bestEntering() const;

  // The loop `entering` closes with the basis, from the basic route in its column:
  // giving, receiving, ... (the entering route excluded).
  std::vector<Route> loopOf(Route entering) const;
  // The smallest perturbed amount on a giving route of `loop`, and its route.
  PerturbedAmount theta(const std::vector<Route>& loop) const;
  Route methodLeaving(const std::vector<Route>& loop) const;
  // The giving routes whose amount, infinitesimals dropped, is θ's: any may leave.
  std::vector<Route> leavingTies(const std::vector<Route>& loop) const;
  // Moves the amount of `leaving` (a giving route of `loop`) around the loop; it
  // leaves, `entering` joins. When another giving route would be left at 0 exactly,
  // the basis is perturbed again (one infinitesimal per basic route); true then.
  bool pivot(Route entering, const std::vector<Route>& loop, Route leaving);

  // The plan's total as the steps' total line counts it; `forbiddenIsM`: a forbidden
  // route costs M (else its penalty).
  PlanTotal total(const TransportProblem& problem, bool forbiddenIsM) const;

 private:
  int m_, n_;
  const Matrix<ExactCost>* cost_;
  Matrix<std::uint8_t> basic_;
  Matrix<PerturbedAmount> amount_;
  std::vector<ExactCost> potential_;
  std::vector<Route> order_;
};

}  // namespace nodra::transport

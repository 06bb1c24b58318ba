/*
 * Carries the stepping-stone method one step at a time for a student, in exact integer amounts and
 * costs. The problem is first read into units of one decimal scale, and a start rule turns these
 * into an ordered list of allocations. On a tableau holding such a basis, findPotentials must run
 * before reduced costs are asked for; bestEntering then offers a route, loopOf finds its loop, and
 * theta, leavingTies and pivot work on that loop. A pivot changes the basis but not the
 * potentials, so they have to be found again after it.
 */
#include "transport/practice_method.h"

#include <algorithm>
#include <cmath>

#include "transport/decimal_run.h"
#include "workspace/exact_powers_of_ten.h"

namespace nodra::transport {

PracticeNumbers ReadPracticeNumbers(const TransportProblem& p) {
  PracticeNumbers out;
  DecimalData data = ReadDecimalData(p, ForbiddenCost::Penalty);
  if (!data.exact) return out;
  out.scale = data.scale;
  out.supply = std::move(data.supply);
  out.demand = std::move(data.demand);
  // The penalty costs are copied before the next line moves the matrix away, so these two lines
  // cannot change places.
  out.penaltyCost = data.G;
  out.mCost = std::move(data.G);
  // One forbidden unit is compared before the value, so {1, 0} is dearer than a cost without
  // forbidden units, however large its value.
  for (int i = 1; i <= p.m; ++i)
    for (int j = 1; j <= p.n; ++j)
      if (p.forbidden(i, j)) out.mCost(i, j) = {1, 0};
  out.penalty = std::move(data.penalty);
  out.exact = true;
  return out;
}

// The division is the last step, so 1077 units at scale 1 give 107.7. Powers beyond the table come
// from std::pow.
Extended PracticeValue(Int128 units, int scale) {
  if (scale <= kMaxExactPowerOfTen) return static_cast<Extended>(units) / kExactPowersOfTen[std::size_t(scale)];
  return static_cast<Extended>(units) / std::pow(10.0L, Extended(scale));
}

std::vector<StartChoice> StartOf(StartRule rule, const PracticeNumbers& numbers, int m, int n) {
  if (rule == StartRule::NorthWestCorner) return NorthWestStart(numbers, m, n);
  // Start route k holds its amount and ε_k, as the steps of the other starts count.
  std::vector<StartChoice> choices;
  // The state runs beside the finished list of allocations to recover what each row and column
  // still had. Its amounts are read before apply, so a choice shows what was left when it was
  // made.
  StartState state(numbers.supply, numbers.demand, m, n);
  for (const StartAllocation& a : RunStartRule(rule, numbers.penaltyCost, numbers.supply, numbers.demand, m, n)) {
    StartChoice c{a.cell,
                  state.supplyLeft[std::size_t(a.cell.first)],
                  state.demandLeft[std::size_t(a.cell.second)],
                  {a.amount, {}}};
    c.amount.epsilons.assign(choices.size() + 1, 0);
    c.amount.epsilons.back() = 1;
    state.apply(a);
    choices.push_back(std::move(c));
  }
  return choices;
}

// With supplies 5, 5 and demands 5, 5 the amounts start as 5 + ε, 5 + ε and 5, 5 + 2ε. Route (1,1)
// takes 5, (1,2) takes the ε left in row 1, and (2,2) takes 5 + ε. The tie at 5 thus still yields
// m + n - 1 = 3 basic routes, one of them shown as 0.
std::vector<StartChoice> NorthWestStart(const PracticeNumbers& numbers, int m, int n) {
  // ε on every supply, m ε on the last demand, as the window's method perturbs.
  std::vector<PerturbedAmount> a(std::size_t(m + 1)), b(std::size_t(n + 1));
  for (int i = 1; i <= m; ++i) a[std::size_t(i)] = {numbers.supply[std::size_t(i)], {1}};
  for (int j = 1; j <= n; ++j) b[std::size_t(j)] = {numbers.demand[std::size_t(j)], {}};
  b[std::size_t(n)].epsilons = {m};
  std::vector<StartChoice> choices;
  int p = 1, q = 1;
  while (p <= m && q <= n) {
    PerturbedAmount& left = a[std::size_t(p)];
    PerturbedAmount& right = b[std::size_t(q)];
    // The choice copies both remainders before the subtractions below change them through the
    // references.
    StartChoice c{{p, q}, left.value, right.value, left >= right ? right : left};
    left = left - c.amount;
    right = right - c.amount;
    choices.push_back(std::move(c));
    if (IsPositive(left))
      ++q;
    else
      ++p;
  }
  return choices;
}

// Sizes are one larger than m, n and m + n because rows, columns and nodes count from 1.
PracticeTableau::PracticeTableau(int m, int n, const Matrix<ExactCost>* cost)
    : m_(m), n_(n), cost_(cost), basic_(m + 1, n + 1), amount_(m + 1, n + 1), potential_(std::size_t(m + n + 1)) {}

void PracticeTableau::place(Route cell, const PerturbedAmount& amount) {
  basic_(cell.first, cell.second) = 1;
  amount_(cell.first, cell.second) = amount;
}

std::vector<Route> PracticeTableau::basis() const {
  std::vector<Route> routes;
  for (int i = 1; i <= m_; ++i)
    for (int j = 1; j <= n_; ++j)
      if (basic_(i, j)) routes.emplace_back(i, j);
  return routes;
}

// Walks the basic routes breadth first from origin 1, whose potential is 0; destinations are nodes
// m + 1 onwards. Basic costs 4 at (1,1) and 6 at (2,1) give v1 = 4 and then u2 = 2. order_ keeps
// the routes in the order they were used. On false, unreached nodes still hold whatever potential
// they had before.
bool PracticeTableau::findPotentials() {
  std::vector<std::uint8_t> known(std::size_t(m_ + n_ + 1));
  std::vector<int> queue{1};
  known[1] = 1;
  potential_[1] = {};
  order_.clear();
  for (std::size_t k = 0; k < queue.size(); ++k) {
    const int node = queue[k];
    if (node <= m_) {
      for (int j = 1; j <= n_; ++j)
        if (basic_(node, j) && !known[std::size_t(m_ + j)]) {
          potential_[std::size_t(m_ + j)] = cost(node, j) - potential_[std::size_t(node)];
          known[std::size_t(m_ + j)] = 1;
          queue.push_back(m_ + j);
          order_.emplace_back(node, j);
        }
    } else {
      const int j = node - m_;
      for (int i = 1; i <= m_; ++i)
        if (basic_(i, j) && !known[std::size_t(i)]) {
          potential_[std::size_t(i)] = cost(i, j) - potential_[std::size_t(node)];
          known[std::size_t(i)] = 1;
          queue.push_back(i);
          order_.emplace_back(i, j);
        }
    }
  }
  return int(queue.size()) == m_ + n_;
}

// The sign is u + v - c, so a positive result is the saving per unit shipped over the route.
ExactCost PracticeTableau::reduced(int i, int j) const {
  return (potential_[std::size_t(i)] + potential_[std::size_t(m_ + j)]) - cost(i, j);
}

// The strict comparison keeps the first route by rows among equal savings. No result means that no
// route outside the basis would lower the cost.
std::optional<Route> PracticeTableau::bestEntering() const {
  std::optional<Route> best;
  ExactCost largest{};
  for (int i = 1; i <= m_; ++i)
    for (int j = 1; j <= n_; ++j) {
      if (basic_(i, j)) continue;
      const ExactCost r = reduced(i, j);
      if (IsPositive(r) && (!best || r > largest)) best = Route{i, j}, largest = r;
    }
  return best;
}

// For entering (2,1) and basis (1,1), (1,2), (2,2) the loop is (1,1), (1,2), (2,2). The entering
// route itself is left out, so even places give and odd places receive. The loop is empty when the
// basis does not join the entering row and column.
std::vector<Route> PracticeTableau::loopOf(Route entering) const {
  // Breadth first from the entering column over the basic routes to the entering row.
  std::vector<int> parent(std::size_t(m_ + n_ + 1), 0);
  std::vector<int> queue{m_ + entering.second};
  // In parent, 0 means not reached and -1 marks the root, which works because nodes count from 1.
  parent[std::size_t(m_ + entering.second)] = -1;
  for (std::size_t k = 0; k < queue.size() && !parent[std::size_t(entering.first)]; ++k) {
    const int node = queue[k];
    if (node <= m_) {
      for (int j = 1; j <= n_; ++j)
        if (basic_(node, j) && !parent[std::size_t(m_ + j)])
          parent[std::size_t(m_ + j)] = node, queue.push_back(m_ + j);
    } else {
      for (int i = 1; i <= m_; ++i)
        if (basic_(i, node - m_) && !parent[std::size_t(i)]) parent[std::size_t(i)] = node, queue.push_back(i);
    }
  }
  std::vector<Route> loop;
  if (!parent[std::size_t(entering.first)]) return loop;
  for (int node = entering.first; parent[std::size_t(node)] != -1; node = parent[std::size_t(node)]) {
    const int from = parent[std::size_t(node)];
    loop.push_back(node <= m_ ? Route{node, from - m_} : Route{from, node - m_});
  }
  // The walk back began at the entering row; reversing it puts the giving route of the entering
  // column at place 0.
  std::reverse(loop.begin(), loop.end());
  return loop;
}

PerturbedAmount PracticeTableau::theta(const std::vector<Route>& loop) const {
  const Route leaving = methodLeaving(loop);
  return amount_(leaving.first, leaving.second);
}

// The loop must not be empty. Only even places are compared, since the smallest giving amount is
// the most that can move without a route going below 0.
Route PracticeTableau::methodLeaving(const std::vector<Route>& loop) const {
  Route best = loop.front();
  for (std::size_t k = 2; k < loop.size(); k += 2)
    if (amount_(loop[k].first, loop[k].second) < amount_(best.first, best.second)) best = loop[k];
  return best;
}

// Ties compare the value alone: 5 and 5 + ε_1 both show 5, so both are offered, the method's own
// choice included.
std::vector<Route> PracticeTableau::leavingTies(const std::vector<Route>& loop) const {
  const Int128 value = theta(loop).value;
  std::vector<Route> ties;
  for (std::size_t k = 0; k < loop.size(); k += 2)
    if (amount_(loop[k].first, loop[k].second).value == value) ties.push_back(loop[k]);
  return ties;
}

// The leaving route should come from leavingTies; a larger amount would push another giving route
// below 0 in value.
bool PracticeTableau::pivot(Route entering, const std::vector<Route>& loop, Route leaving) {
  // This has to be a copy, because the loop below reduces the leaving route's own amount to 0.
  const PerturbedAmount moved = amount_(leaving.first, leaving.second);
  place(entering, amount_(entering.first, entering.second) + moved);
  bool lost = false;
  for (std::size_t k = 0; k < loop.size(); ++k) {
    PerturbedAmount& x = amount_(loop[k].first, loop[k].second);
    x = k % 2 ? x + moved : x - moved;
    // If 5 + ε_1 leaves while another route gives from 5, that one ends at -ε_1, which is no
    // longer a positive amount.
    if (loop[k] != leaving && !IsPositive(x)) lost = true;
  }
  basic_(leaving.first, leaving.second) = 0;
  amount_(leaving.first, leaving.second) = {};
  if (!lost) return false;
  // Another route reached 0 with the one the student let leave: one infinitesimal per
  // basic route, so that every one of them holds a positive amount again.
  std::size_t k = 0;
  for (int i = 1; i <= m_; ++i)
    for (int j = 1; j <= n_; ++j) {
      if (!basic_(i, j)) continue;
      PerturbedAmount& x = amount_(i, j);
      // Only the infinitesimals are replaced; the values the student sees stay as they are.
      x.epsilons.assign(k + 1, 0);
      x.epsilons[k++] = 1;
    }
  return true;
}

// Infinitesimals are dropped, and since amounts and costs are both in units of 10^-scale, their
// products are at twice the scale. At scale 0, 3 units over a route of penalty 107 add 321 to
// penalty and 3 to penaltyUnits, or just 3 to forbidden when M is used.
PlanTotal PracticeTableau::total(const TransportProblem& problem, bool forbiddenIsM) const {
  PlanTotal t;
  for (int i = 1; i <= m_; ++i)
    for (int j = 1; j <= n_; ++j) {
      if (!basic_(i, j)) continue;
      const Int128 x = amount_(i, j).value;
      if (problem.forbidden(i, j)) {
        if (forbiddenIsM) {
          t.forbidden += x;
        } else {
          t.penalty += x * cost(i, j).value;
          t.penaltyUnits += x;
        }
        continue;
      }
      t.value += x * cost(i, j).value;
    }
  return t;
}

}  // namespace nodra::transport

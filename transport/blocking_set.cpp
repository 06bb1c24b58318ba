#include "transport/blocking_set.h"

#include <algorithm>
#include <utility>

#include "transport/exact_numbers.h"
#include "workspace/math/bipartite_flow.h"

namespace nodra::transport {

namespace {

// Supplies and demands in the exact units of the method, perturbation dropped.
struct Units {
  std::vector<Int128> supply, demand;
};

Units ExactUnits(const TransportProblem& p) {
  ScaledAmounts scaled = ScaleAmounts(p);
  Units u{std::vector<Int128>(std::size_t(p.m + 1)), std::vector<Int128>(std::size_t(p.n + 1))};
  for (int i = 1; i <= p.m; ++i) u.supply[i] = scaled.supply[i].value;
  for (int j = 1; j <= p.n; ++j) u.demand[j] = scaled.demand[j].value;
  return u;
}

// The origins a maximum flow from the supplies cannot empty, and those they reach
// through routes and cancelled flows: their allowed destinations are all reached and
// saturated.
std::vector<int> ReachedOrigins(const TransportProblem& p, const Units& units) {
  Matrix<unsigned char> allowed(p.m + 1, p.n + 1);
  for (int i = 1; i <= p.m; ++i)
    for (int j = 1; j <= p.n; ++j) allowed(i, j) = !p.forbidden(i, j);
  const BipartiteFlow<Int128> flow(units.supply, units.demand, std::move(allowed));
  return flow.reachedFrom(flow.unemptied());
}

struct Candidate {
  std::vector<int> members, partners;
  Int128 amount = 0, partnersAmount = 0;
};

// Partners of the members through allowed routes; `rows`: members are origins.
Candidate Evaluate(const TransportProblem& p, const Units& u, const std::vector<int>& members, bool rows) {
  Candidate c;
  c.members = members;
  const int others = rows ? p.n : p.m;
  for (int k : members) c.amount += rows ? u.supply[k] : u.demand[k];
  for (int o = 1; o <= others; ++o) {
    bool linked = false;
    for (int k : members) linked = linked || !(rows ? p.forbidden(k, o) : p.forbidden(o, k));
    if (!linked) continue;
    c.partners.push_back(o);
    c.partnersAmount += rows ? u.demand[o] : u.supply[o];
  }
  return c;
}

// Drops members one at a time, the last first, while the rest still blocks, until
// none can go.
Candidate Minimal(const TransportProblem& p, const Units& u, std::vector<int> members, bool rows) {
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (std::size_t k = members.size(); k-- > 0 && members.size() > 1;) {
      std::vector<int> rest = members;
      rest.erase(rest.begin() + std::ptrdiff_t(k));
      Candidate c = Evaluate(p, u, rest, rows);
      if (c.amount > c.partnersAmount) {
        members = std::move(rest);
        dropped = true;
        break;
      }
    }
  }
  return Evaluate(p, u, members, rows);
}

}  // namespace

BlockingSet FindBlockingSet(const TransportProblem& p) {
  const Units u = ExactUnits(p);
  std::vector<int> origins = ReachedOrigins(p, u);
  BlockingSet result;
  Candidate byOrigins = Evaluate(p, u, origins, true);
  if (origins.empty() || byOrigins.amount <= byOrigins.partnersAmount) return result;
  // The destinations no reached origin may serve cannot get their demand from the others.
  std::vector<int> destinations;
  for (int j = 1; j <= p.n; ++j)
    if (std::find(byOrigins.partners.begin(), byOrigins.partners.end(), j) == byOrigins.partners.end())
      destinations.push_back(j);
  byOrigins = Minimal(p, u, origins, true);
  Candidate chosen = byOrigins;
  bool rows = true;
  if (!destinations.empty()) {
    Candidate c = Evaluate(p, u, destinations, false);
    if (c.amount > c.partnersAmount) {
      Candidate byDestinations = Minimal(p, u, destinations, false);
      if (byDestinations.members.size() < byOrigins.members.size()) chosen = byDestinations, rows = false;
    }
  }
  ScaledAmounts scaled = ScaleAmounts(p);
  result.found = true;
  result.origins = rows;
  result.members = chosen.members;
  result.partners = chosen.partners;
  result.amount = AmountValue({chosen.amount, 0}, scaled.exponent);
  result.partnersAmount = AmountValue({chosen.partnersAmount, 0}, scaled.exponent);
  return result;
}

}  // namespace nodra::transport

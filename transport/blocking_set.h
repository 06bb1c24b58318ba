#pragma once
// Why a transportation problem has no plan that avoids its forbidden routes: a set
// of origins whose allowed destinations cannot take all they supply, or a set of
// destinations whose allowed origins cannot give all they demand, as small as no
// member can be dropped (the smaller of the two kinds).
//
//   BlockingSet b = FindBlockingSet(problem);   // problem infeasible
//   // b.origins ? "origins b.members supply b.amount, their partners take b.partnersAmount" : ...
//
// Running time: a maximum flow on the routes (BipartiteFlow), then O((m + n) m n) to
// drop members.
#include <vector>

#include "transport/transport_problem.h"

namespace nodra::transport {

struct BlockingSet {
  bool found = false;
  bool origins = true;          // else destinations
  std::vector<int> members;     // 1..m or 1..n, increasing
  std::vector<int> partners;    // the allowed routes' other ends
  Extended amount = 0;          // the members' total supply (demand)
  Extended partnersAmount = 0;  // the partners' total demand (supply)
};

BlockingSet FindBlockingSet(const TransportProblem& problem);

}  // namespace nodra::transport

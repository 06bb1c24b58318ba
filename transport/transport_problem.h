#pragma once
// The balanced transportation problem one Calculate works on: m origins with their
// supplies, n destinations with their demands (a dummy included when the totals
// differed), the unit costs as typed and the working costs the solver minimises.
// Vectors and matrices count from 1; index 0 is unused.
#include <cstdint>
#include <vector>

#include "workspace/matrix.h"
#include "workspace/objective.h"
#include "workspace/real6.h"

namespace nodra::transport {

enum class Dummy {
  None,
  Destination,  // destination n takes the supply that is not sent
  Origin,       // origin m supplies the demand that is not met
};

struct TransportProblem {
  int m = 0;  // origins, the dummy included
  int n = 0;  // destinations, the dummy included
  Dummy dummy = Dummy::None;
  std::vector<Real6> supply;  // [1..m]
  std::vector<Real6> demand;  // [1..n]
  Real6 totalSupply;
  Real6 totalDemand;
  Matrix<Real6> C;                 // [1..m][1..n]: cost (benefit) as typed, -1 on a forbidden route
  Matrix<Real6> G;                 // [1..m][1..n]: working cost, always minimised
  Matrix<std::uint8_t> forbidden;  // [1..m][1..n]: 1 where the grid reads "x"
  bool anyForbidden = false;
  Objective objective = Objective::Minimize;
};

}  // namespace nodra::transport

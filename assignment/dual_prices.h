#pragma once
// Dual prices that prove an assignment optimal, in the costs as typed and in exact
// decimal arithmetic, so that every equality holds exactly as printed: one price u
// per row and v per column with u[i] + v[j] <= cost(i, j) on every allowed pair
// (>= when maximising), equal on every assigned pair; their sum is then the total,
// and no assignment can do better.
//
//   TypedCosts costs = ReadTypedCosts(problem);          // the n x n square, dummies 0
//   DualPrices prices = ComputeDualPrices(costs, objective, result.taskOf);
//   std::string u1 = costs.decimal(prices.u[1]);         // "2.5"
//
// The prices are shortest distances in the graph of exchanges (row k -> row i,
// weight cost(i, task of k) - cost(k, task of k)), by Bellman-Ford: O(n^3) sums.
#include <string>
#include <string_view>
#include <vector>

#include "assignment/assignment_input.h"
#include "workspace/math/big_integer.h"
#include "workspace/math/decimal_text.h"
#include "workspace/matrix.h"

namespace nodra::assignment {

// The costs of the square as typed, exactly: each an integer count of 10^scale.
struct TypedCosts {
  int n = 0;
  int scale = 0;                  // the common unit is 10^scale, scale <= 0
  Matrix<BigInteger> units;       // (n + 1) x (n + 1), indices 1..n; dummies 0
  Matrix<unsigned char> allowed;  // 0 for a forbidden pair
  // A count of the common unit written as a decimal: "-12.5", "0", "100".
  std::string decimal(const BigInteger& units) const;
};

// A cost as typed, as an exact decimal: ParseDecimalText's reading with trailing
// zeros moved into the exponent, so that the common unit is no finer than the costs
// need ("2.50" is 25 x 10^-1); zero for a text that is not a number.
DecimalText ReadDecimalText(std::string_view text);

TypedCosts ReadTypedCosts(const AssignmentProblem& problem);

struct DualPrices {
  // False when no such prices exist: the assignment is optimal only in the stored
  // costs (their rounding to the stored reals decided it), not in the costs as typed.
  bool found = false;
  std::vector<BigInteger> u, v;  // indices 1..n, in the costs' common unit
  BigInteger total;              // the assigned costs' sum, equal to the sum of u and v
};

// taskOf: indices 1..n, the column assigned to each row, a permutation over allowed pairs.
DualPrices ComputeDualPrices(const TypedCosts& costs, Objective objective, const std::vector<int>& taskOf);

}  // namespace nodra::assignment

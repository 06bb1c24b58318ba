#pragma once
// Exact numbers for the stepping-stone method when stored reals cannot carry it.
//
// Amounts are integers in units of 2^exponent (128 bits) plus a symbolic multiple of
// the perturbation epsilon, compared value first: every basic solution of the
// perturbed problem is then non-degenerate, whatever the size of the amounts.
// Costs are integers in units of 2^exponent with the number of forbidden units in
// front: a plan that ships less over forbidden routes is always cheaper.
//
//   ScaledAmounts a = ScaleAmounts(supply, demand, m, n);   // exactly balanced
//   Matrix<ExactCost> G = ExactCosts(problem);
//   Extended x = AmountValue(X(i, j), a.exponent);
#include <compare>
#include <cstdint>
#include <vector>

#include "transport/transport_problem.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::transport {

using Int128 = __int128;

struct ScaledAmount {
  Int128 value = 0;
  std::int64_t epsilons = 0;

  friend ScaledAmount operator+(ScaledAmount a, ScaledAmount b) { return {a.value + b.value, a.epsilons + b.epsilons}; }
  friend ScaledAmount operator-(ScaledAmount a, ScaledAmount b) { return {a.value - b.value, a.epsilons - b.epsilons}; }
  friend bool operator==(const ScaledAmount&, const ScaledAmount&) = default;
  friend std::strong_ordering operator<=>(const ScaledAmount& a, const ScaledAmount& b) {
    if (a.value != b.value) return a.value < b.value ? std::strong_ordering::less : std::strong_ordering::greater;
    return a.epsilons <=> b.epsilons;
  }
};
inline bool IsPositive(const ScaledAmount& a) { return a.value > 0 || (a.value == 0 && a.epsilons > 0); }

struct ExactCost {
  std::int64_t forbidden = 0;  // units shipped over forbidden routes
  Int128 value = 0;

  friend ExactCost operator+(ExactCost a, ExactCost b) { return {a.forbidden + b.forbidden, a.value + b.value}; }
  friend ExactCost operator-(ExactCost a, ExactCost b) { return {a.forbidden - b.forbidden, a.value - b.value}; }
  friend bool operator==(const ExactCost&, const ExactCost&) = default;
  friend std::strong_ordering operator<=>(const ExactCost& a, const ExactCost& b) {
    if (a.forbidden != b.forbidden) return a.forbidden <=> b.forbidden;
    if (a.value == b.value) return std::strong_ordering::equal;
    return a.value < b.value ? std::strong_ordering::less : std::strong_ordering::greater;
  }
};
inline bool IsPositive(const ExactCost& c) { return c.forbidden > 0 || (c.forbidden == 0 && c.value > 0); }
// For the scan of reduced costs: the forbidden units exactly, the value near.
inline std::int64_t ScreenTier(const ExactCost& c) { return c.forbidden; }
// A value that fits 64 bits converts in one instruction, to the same double.
inline double ScreenValue(const ExactCost& c) {
  const auto small = static_cast<std::int64_t>(c.value);
  return small == c.value ? double(small) : double(c.value);
}

// The exponent e for which every value is an integer multiple of 2^e and the largest
// stays below 2^topBits; values finer than that are rounded to it.
int CommonBinaryExponent(const std::vector<Extended>& values, int topBits);

// x / 2^exponent rounded to the nearest integer.
Int128 ToUnits(Extended x, int exponent);

struct ScaledAmounts {
  int exponent = 0;
  std::vector<ScaledAmount> supply;  // [1..m]
  std::vector<ScaledAmount> demand;  // [1..n]
};

// The supplies and demands in common units, perturbed (each supply by epsilon, the
// last demand by m epsilon) and exactly balanced: the rounding of the Real6 totals
// may leave them apart by a few units, which go to the last demand (or supply). An
// amount too small for the units keeps one unit, so none is zero.
ScaledAmounts ScaleAmounts(const TransportProblem& problem);

// The costs as typed (negated when maximising) in common units of 2^exponent (set
// when asked); a forbidden route costs one forbidden unit and nothing else.
Matrix<ExactCost> ExactCosts(const TransportProblem& problem, int* exponent = nullptr);

// The value of an amount, its perturbation dropped.
Extended AmountValue(const ScaledAmount& a, int exponent);

}  // namespace nodra::transport

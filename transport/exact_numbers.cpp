#include "transport/exact_numbers.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

namespace nodra::transport {

int CommonBinaryExponent(const std::vector<Extended>& values, int topBits) {
  int lowest = INT_MAX;
  int highest = INT_MIN;
  for (Extended x : values) {
    if (x == 0 || !std::isfinite(x)) continue;
    int e = 0;
    Extended fraction = std::frexp(std::fabs(x), &e);  // |x| = fraction 2^e, fraction in [0.5, 1)
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    lowest = std::min(lowest, e - 64 + std::countr_zero(significand));
    highest = std::max(highest, e);
  }
  if (lowest == INT_MAX) return 0;
  return std::max(lowest, highest - topBits);
}

Int128 ToUnits(Extended x, int exponent) { return static_cast<Int128>(std::round(std::ldexp(x, -exponent))); }

Extended AmountValue(const ScaledAmount& a, int exponent) {
  return std::ldexp(static_cast<Extended>(a.value), exponent);
}

namespace {

// Amounts and costs keep 110 bits: sums of up to 100 of them, potentials along a loop
// and reduced costs stay far inside 128 bits.
constexpr int kTopBits = 110;

}  // namespace

ScaledAmounts ScaleAmounts(const TransportProblem& problem) {
  const int m = problem.m;
  const int n = problem.n;
  std::vector<Extended> values;
  for (int i = 1; i <= m; ++i) values.push_back(problem.supply[i]);
  for (int j = 1; j <= n; ++j) values.push_back(problem.demand[j]);
  ScaledAmounts scaled;
  scaled.exponent = CommonBinaryExponent(values, kTopBits);
  scaled.supply.assign(m + 1, {});
  scaled.demand.assign(n + 1, {});
  Int128 totalSupply = 0;
  Int128 totalDemand = 0;
  for (int i = 1; i <= m; ++i) {
    scaled.supply[i].value = std::max<Int128>(1, ToUnits(problem.supply[i], scaled.exponent));
    totalSupply += scaled.supply[i].value;
  }
  for (int j = 1; j <= n; ++j) {
    scaled.demand[j].value = std::max<Int128>(1, ToUnits(problem.demand[j], scaled.exponent));
    totalDemand += scaled.demand[j].value;
  }
  if (totalSupply > totalDemand) scaled.demand[n].value += totalSupply - totalDemand;
  if (totalDemand > totalSupply) scaled.supply[m].value += totalDemand - totalSupply;
  for (int i = 1; i <= m; ++i) scaled.supply[i].epsilons = 1;
  scaled.demand[n].epsilons += m;
  return scaled;
}

Matrix<ExactCost> ExactCosts(const TransportProblem& problem, int* exponentOut) {
  const int m = problem.m;
  const int n = problem.n;
  std::vector<Extended> values;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j)
      if (!problem.forbidden(i, j)) values.push_back(problem.C(i, j));
  int exponent = CommonBinaryExponent(values, kTopBits);
  if (exponentOut) *exponentOut = exponent;
  Matrix<ExactCost> G(m + 1, n + 1);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      if (problem.forbidden(i, j)) {
        G(i, j).forbidden = 1;
      } else {
        Int128 units = ToUnits(problem.C(i, j), exponent);
        G(i, j).value = problem.maximise ? -units : units;
      }
    }
  return G;
}

}  // namespace nodra::transport

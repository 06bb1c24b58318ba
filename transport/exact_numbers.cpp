/*
 * Turns the amounts and costs of a transportation problem into 128-bit integers that share one
 * power of two, so that later sums and comparisons are exact. CommonBinaryExponent picks the
 * power, ToUnits converts each number with it, and AmountValue goes back. Amounts are also
 * balanced and given epsilons, while costs are signed so that smaller is better.
 */
#include "transport/exact_numbers.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

namespace nodra::transport {

namespace {

// |x| = significand / 2^63 * 2^exponent, read from the x87 format; false for zero,
// denormals, infinities and NaN.
bool Parts(Extended x, std::uint64_t& significand, int& exponent) {
  unsigned char raw[sizeof(Extended)];
  std::memcpy(raw, &x, sizeof(Extended));
  std::uint16_t signAndExponent;
  std::memcpy(&significand, raw, 8);
  std::memcpy(&signAndExponent, raw + 8, 2);
  const unsigned biased = signAndExponent & 0x7FFFu;
  exponent = int(biased) - 16383;
  // A normal x87 number has its top significand bit set explicitly; whatever fails this takes the
  // slower library route in the callers.
  return biased != 0 && biased != 0x7FFFu && (significand >> 63) != 0;
}

}  // namespace

int CommonBinaryExponent(const std::vector<Extended>& values, int topBits) {
  int lowest = INT_MAX;
  int highest = INT_MIN;
  for (Extended x : values) {
    std::uint64_t significand = 0;
    int e = 0;
    if (Parts(x, significand, e)) {
      ++e;  // |x| = (significand / 2^64) 2^e, as frexp gives it
    } else {
      if (x == 0 || !std::isfinite(x)) continue;
      Extended fraction = std::frexp(std::fabs(x), &e);  // |x| = fraction 2^e, fraction in [0.5, 1)
      significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    }
    // This is the place of the lowest set bit. For 0.75 and 5 it is -2 and 0, so the exponent is
    // -2 and the units are 3 and 20.
    lowest = std::min(lowest, e - 64 + std::countr_zero(significand));
    highest = std::max(highest, e);
  }
  if (lowest == INT_MAX) return 0;
  // When the values span more than topBits, the low bits of the small ones are given up to keep
  // the largest within range.
  return std::max(lowest, highest - topBits);
}

Int128 ToUnits(Extended x, int exponent) {
  std::uint64_t significand = 0;
  int e = 0;
  if (Parts(x, significand, e)) {
    // |x| / 2^exponent = significand 2^shift; halves round away from zero as std::round.
    const int shift = e - 63 - exponent;
    // -1 means that no shift applied. Up to 60 places, a 64-bit significand still fits in 124
    // bits; other shifts go to the floating-point line at the end.
    Int128 units = -1;
    if (shift >= 0 && shift <= 60) {
      units = static_cast<Int128>(significand) << shift;
    } else if (shift < 0 && shift > -64) {
      const int cut = -shift;
      // Adds the highest bit cut off: 2.5 with exponent 0 gives 2 + 1 = 3, and -2.5 gives -3
      // because the sign comes afterwards.
      units = static_cast<Int128>(significand >> cut) + ((significand >> (cut - 1)) & 1u);
    }
    if (units >= 0) return x < 0 ? -units : units;
  }
  return static_cast<Int128>(std::round(std::ldexp(x, -exponent)));
}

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
    // At least one unit, so a zero amount still counts as positive.
    scaled.supply[i].value = std::max<Int128>(1, ToUnits(problem.supply[i], scaled.exponent));
    totalSupply += scaled.supply[i].value;
  }
  for (int j = 1; j <= n; ++j) {
    scaled.demand[j].value = std::max<Int128>(1, ToUnits(problem.demand[j], scaled.exponent));
    totalDemand += scaled.demand[j].value;
  }
  // Rounding and the one-unit minimum can upset the balance; the last destination or last origin
  // absorbs the difference.
  if (totalSupply > totalDemand) scaled.demand[n].value += totalSupply - totalDemand;
  if (totalDemand > totalSupply) scaled.supply[m].value += totalDemand - totalSupply;
  for (int i = 1; i <= m; ++i) scaled.supply[i].epsilons = 1;
  // Matches the one epsilon of each origin, so the totals stay equal; with 3 origins the last
  // demand gets 3.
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
        // Negating turns a maximum into a minimum: profits 7 and 4 become -7 and -4, and 7 still
        // wins.
        G(i, j).value = problem.objective == Objective::Maximize ? -units : units;
      }
    }
  return G;
}

}  // namespace nodra::transport

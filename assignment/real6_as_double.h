#pragma once
// Real6 arithmetic at the speed of doubles, for the solver's inner loops. Every
// Real6 value is exactly a double (40 significant bits, exponents within
// 2^-128..2^127), so a matrix of Real6 can be held as doubles. A sum stored into a
// Real6 is the extended-precision sum rounded as the Real6 store rounds it; when the
// exact sum of two such values fits a double, the double sum is that exact sum and
// the rounding works on its bits; otherwise the extended path is taken.
//
//   double a = Real6(0.1L), b = Real6(2.3L);
//   double s = StoredSum(a, b);          // == RoundToReal6(Extended(a) + Extended(b))
//   double d = StoredSum(a, -b);         // a difference
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "workspace/real6.h"

namespace nodra::assignment {

// Rounds an exact double value as a store to Real6 does: below 2^-128 in magnitude
// it is 0; otherwise 40 significant bits, half up in magnitude (only the next lower
// bit decides); 2^127 or more after rounding fails with "Floating point overflow".
inline double StoreAsReal6(double x) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t sign = bits & 0x8000'0000'0000'0000ull;
  std::uint64_t magnitude = bits & ~0x8000'0000'0000'0000ull;
  constexpr std::uint64_t kSmallest = std::uint64_t(1023 - 128) << 52;  // 2^-128
  constexpr std::uint64_t kTooLarge = std::uint64_t(1023 + 127) << 52;  // 2^127
  if (magnitude < kSmallest) return 0.0;
  // 52 fraction bits, 39 kept: bit 12 is the next lower one. A carry out of the
  // fraction moves into the exponent, which makes the significand 1.000...
  magnitude = (magnitude + (std::uint64_t{1} << 12)) & ~((std::uint64_t{1} << 13) - 1);
  if (magnitude >= kTooLarge) throw RunTimeError(kFloatingPointOverflow);
  return std::bit_cast<double>(sign | magnitude);
}

// A Real6 value as the double of the same value, and back (exact both ways; the
// double must hold a Real6 value).
inline double Real6ToDouble(const Real6& r) { return r.asDouble(); }

inline Real6 DoubleToReal6(double x) {
  Real6::Bytes b{};
  if (x == 0) return Real6::fromBytes(b);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t fraction = (bits >> 13) & ((std::uint64_t{1} << 39) - 1);
  b[0] = std::uint8_t(int((bits >> 52) & 0x7FF) - 1023 + 129);
  for (int i = 0; i < 5; ++i) b[std::size_t(1 + i)] = std::uint8_t(fraction >> (8 * i));
  if (bits >> 63) b[5] |= 0x80;
  return Real6::fromBytes(b);
}

// The Real6 store of a + b, both values of Real6.
inline double StoredSum(double a, double b) {
  const double s = a + b;
  // Knuth's two-sum: the rounding error of s, zero exactly when s is the exact sum.
  const double bb = s - a;
  const double error = (a - (s - bb)) + (b - bb);
  if (error != 0) return double(RoundToReal6(Extended(a) + Extended(b)));
  return StoreAsReal6(s);
}

}  // namespace nodra::assignment

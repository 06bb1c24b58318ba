// The shortest decimal of a stored value, against the C library's reference
// (shortest_reference.h).
#include "workspace/math/shortest_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "workspace/numbers.h"
#include "workspace/shortest_reference.h"

namespace nodra {
namespace {

Real6 Typed(const char* text) { return Real6(ParseNumber(text).value); }

TEST(ShortestDecimal, TheNumberTyped) {
  const struct {
    Real6 stored;
    ShortestDecimal shortest;
  } cases[] = {
      {Typed("0.1"), {1, -1}},
      {Typed("22.2"), {222, -1}},
      {Typed("-56.39"), {5639, -2}},  // the magnitude
      {Typed("1500"), {1500, 0}},     // a whole number below 2^40 is itself
      {Typed("1E38"), {1, 38}},
      {Typed("3E-39"), {3, -39}},
      {Typed("1234567890123456"), {1234567890123, 3}},  // beyond a Real6's digits: what it holds
      {Real6(0.0L), {0, 0}},
      // 2^-60: the nearest 12 digits lie below, outside the narrow gap under a power
      // of two; the next 12 digits above lie inside the wider gap over it.
      {Real6(0x1p-60L), {867361737989, -30}},
      // 3132802758572 = 2^41 + ...: 3132802758570 lies half a gap below, exactly on
      // the edge, and a half rounds up to it.
      {Real6(3132802758572.0L), {313280275857, 1}},
  };
  for (const auto& c : cases) {
    ShortestDecimal shortest = ShortestDecimalOf(c.stored);
    for (; shortest.digits != 0 && shortest.digits % 10 == 0 && c.shortest.digits % 10 != 0; shortest.digits /= 10)
      ++shortest.exponent;  // the same decimal: 10 × 10^37 is 1 × 10^38
    EXPECT_EQ(shortest, c.shortest) << Extended(c.stored);
  }
}

int SignificantDigits(unsigned long long digits) {
  while (digits != 0 && digits % 10 == 0) digits /= 10;
  int count = 0;
  for (; digits != 0; digits /= 10) ++count;
  return count;
}

// Random positive Real6 values over the whole range: any fraction, a power of two
// (the bottom of a binade), or few fraction bits (short dyadic decimals and exact
// ties between two decimals).
TEST(ShortestDecimal, FewestDigitsThatStoreAlikeAndTheNearestOfThem) {
  std::mt19937_64 rng(2024);
  for (int i = 0; i < 150000; ++i) {
    std::uint64_t significand = rng() | (std::uint64_t{1} << 63);
    if (i % 8 == 0) significand = std::uint64_t{1} << 63;
    if (i % 8 == 1) significand &= ~std::uint64_t{0} << 50;
    const int exponent = int(rng() % 254) - 128;
    const Real6 x = std::ldexp(Extended(significand >> 24), exponent - 39);
    SCOPED_TRACE(::testing::Message() << std::hexfloat << Extended(x));
    const ShortestDecimal shortest = ShortestDecimalOf(x);
    ASSERT_TRUE(testing::StoresAs(shortest.digits, shortest.exponent, x));
    const testing::ReferenceDecimal reference = testing::ReferenceShortest(x);
    ASSERT_EQ(SignificantDigits(shortest.digits), reference.digits);
    ASSERT_LE(SignificantDigits(shortest.digits), 14);
    // The nearest, or at a tie the other one as near.
    const Extended distance = std::fabs(Extended(shortest.digits) * std::pow(10.0L, shortest.exponent) - Extended(x));
    ASSERT_LE(distance, reference.distance * (1 + 0x1p-40L) + Extended(x) * 0x1p-62L);
  }
}

}  // namespace
}  // namespace nodra

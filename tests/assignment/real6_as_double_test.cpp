#include "assignment/real6_as_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace nodra::assignment {
namespace {

// A random Real6 value: any sign, 40 random significant bits, exponent in a band.
Real6 RandomReal6(std::mt19937_64& rng, int lowExponent, int highExponent) {
  const std::uint64_t significand = (std::uint64_t{1} << 39) | (rng() & ((std::uint64_t{1} << 39) - 1));
  const int exponent = lowExponent + int(rng() % unsigned(highExponent - lowExponent + 1));
  const Extended x = std::ldexp(Extended(significand), exponent - 39);
  return rng() % 2 ? Real6(x) : Real6(-x);
}

TEST(Real6AsDouble, ConvertsBothWaysExactly) {
  std::mt19937_64 rng(7);
  for (int k = 0; k < 20000; ++k) {
    const Real6 r = RandomReal6(rng, -128, 126);
    const double d = Real6ToDouble(r);
    ASSERT_EQ(Extended(d), r.load());
    ASSERT_EQ(DoubleToReal6(d).bytes(), r.bytes());
  }
  EXPECT_EQ(Real6ToDouble(Real6(0.0L)), 0.0);
  EXPECT_EQ(DoubleToReal6(0.0).bytes(), Real6(0.0L).bytes());
}

TEST(Real6AsDouble, SumsRoundAsTheStoreDoes) {
  std::mt19937_64 rng(11);
  // Exponents close together (exact sums), far apart (the extended path), and at the
  // ends of the range.
  const int bands[][2] = {{0, 3}, {-5, 30}, {-40, 40}, {-128, -120}, {100, 125}};
  for (const auto& band : bands)
    for (int k = 0; k < 50000; ++k) {
      const double a = Real6ToDouble(RandomReal6(rng, band[0], band[1]));
      const double b = Real6ToDouble(RandomReal6(rng, band[0], band[1]));
      const Extended want = RoundToReal6(Extended(a) + Extended(b));
      ASSERT_EQ(Extended(StoredSum(a, b)), want) << a << " + " << b;
    }
}

TEST(Real6AsDouble, EdgesOfTheStore) {
  const double one = 1.0, ulp = std::ldexp(1.0, -39);
  struct Case {
    double a, b;
  };
  const Case cases[] = {
      {one, ulp / 2},                                               // a half rounds up in magnitude
      {-one, -ulp / 2},                                             //   also when negative
      {one, ulp / 4},                                               // below a half rounds down
      {2 - ulp, ulp / 2},                                           // the carry raises the exponent
      {std::ldexp(1.0, -128), -std::ldexp(1.0, -128) * (1 + ulp)},  // below 2^-128: 0
      {5, -5},
      {0.0, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Extended(StoredSum(c.a, c.b)), RoundToReal6(Extended(c.a) + Extended(c.b))) << c.a << " + " << c.b;
  const double largest = Real6ToDouble(Real6(kReal6Max));
  EXPECT_THROW(StoredSum(largest, largest), RunTimeError);
  EXPECT_THROW(StoredSum(largest, std::ldexp(1.0, 126 - 40)), RunTimeError);  // rounds up to 2^127
}

}  // namespace
}  // namespace nodra::assignment

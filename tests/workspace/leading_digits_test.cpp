// The quick route to the 18 leading digits against the C library's conversion:
// wherever it decides, it gives the same digits and exponent, over random
// extended and stored values, exact halves at the 18th digit, and the values
// around powers of ten where the exponent changes.
#include "workspace/leading_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "workspace/real6.h"

namespace nodra {
namespace {

std::string Text(const LeadingDigits& d) {
  return std::string(d.digits.data(), d.digits.size()) + "e" + std::to_string(d.exponent);
}

// Checks one value; returns whether the quick route decided it.
bool DigitsAlike(Extended x) {
  const LeadingDigits library = LeadingDigitsByLibrary(x);
  EXPECT_EQ(Text(LeadingDigitsOf(x)), Text(library)) << std::hexfloat << x;
  const std::optional<LeadingDigits> quick = LeadingDigitsByScaling(x);
  if (!quick) return false;
  EXPECT_EQ(Text(*quick), Text(library)) << std::hexfloat << x;
  return true;
}

Extended RandomExtended(std::mt19937_64& engine, int minExp, int maxExp) {
  const std::uint64_t significand = engine() | (std::uint64_t{1} << 63);
  const int exponent = std::uniform_int_distribution<int>(minExp, maxExp)(engine);
  const Extended x = std::ldexp(Extended(significand), exponent - 63);
  return (engine() & 1) ? -x : x;
}

TEST(LeadingDigits, QuickRouteGivesTheLibrarysDigits) {
  std::mt19937_64 engine(3);
  int quick = 0;
  const int count = 300000;
  for (int i = 0; i < count; ++i) {
    // Half of them with 40 significant bits, as the solvers keep them.
    const Extended x = i % 2 ? RandomExtended(engine, -40, 150) : Extended(Real6(RandomExtended(engine, -40, 125)));
    quick += DigitsAlike(x);
  }
  // 1E-10 .. 1E45 holds most of these, and few lie near a half.
  EXPECT_GT(quick, count * 8 / 10);
  for (int i = 0; i < 2000; ++i) DigitsAlike(RandomExtended(engine, -16000, 16000));
}

TEST(LeadingDigits, DecimalsAndIntegersAsCellsHoldThem) {
  std::mt19937_64 engine(4);
  int quick = 0;
  for (int i = 0; i < 100000; ++i) {
    const long long units = std::uniform_int_distribution<long long>(1, 10000000)(engine);
    const int places = int(engine() % 4);
    quick += DigitsAlike(Real6(units / std::pow(10.0L, places)));
    quick += DigitsAlike(Extended(units) * units);
  }
  EXPECT_GT(quick, 180000);
}

TEST(LeadingDigits, HalvesAtTheEighteenthDigitGoToTheLibrary) {
  std::mt19937_64 engine(5);
  for (int i = 0; i < 20000; ++i) {
    // 19-digit integers ending in 5, exact in extended, and 18-digit ones plus one half.
    const auto high =
        std::uniform_int_distribution<std::uint64_t>(100000000000000000ULL, 922337203685477579ULL)(engine);
    EXPECT_FALSE(DigitsAlike(Extended(high * 10 + 5)));
    const auto whole =
        std::uniform_int_distribution<std::uint64_t>(100000000000000000ULL, 144115188075855871ULL)(engine);
    EXPECT_FALSE(DigitsAlike(Extended(whole) + 0.5L));
  }
}

TEST(LeadingDigits, AroundPowersOfTen) {
  for (int k = -45; k <= 50; ++k) {
    Extended p = std::pow(10.0L, k);
    for (int step = 0; step < 4; ++step) {
      DigitsAlike(p);
      DigitsAlike(-p);
      p = std::nextafter(p, Extended(0));
    }
    p = std::pow(10.0L, k);
    for (int step = 0; step < 4; ++step) DigitsAlike(p = std::nextafter(p, Extended(INFINITY)));
    // Just below a power: the digits 99...9 that round up to the power itself.
    DigitsAlike(p * (1 - 1e-18L));
    DigitsAlike(p * (1 - 4e-18L));
    DigitsAlike(p * (1 - 6e-18L));
  }
  for (Extended x : {kReal6Max, kReal6Min, Extended(0x1p63L), Extended(0x1p64L) - 1, 1e17L, 1e18L, 0.5L, 1.5L})
    DigitsAlike(x);
}

}  // namespace
}  // namespace nodra

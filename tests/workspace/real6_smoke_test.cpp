#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "workspace/real6.h"

namespace nodra {
namespace {

TEST(Real6Store, RoundsToFortyBitsAndLoadsExactly) {
  // 0.1 = 0x1.999999999999999999...p-4: 40 bits keep 0x1.999999999a (rounded up).
  Real6 r = Extended(0.1L);
  EXPECT_EQ(r.load(), 0x1.999999999ap-4L);
  EXPECT_EQ(r.bytes()[0], 129 - 4);
  EXPECT_EQ(Real6(Extended(1) / 3).load(), 0x1.5555555556p-2L);
  EXPECT_EQ(Real6(-2.5L).load(), -2.5L);
  EXPECT_EQ(Real6(0x1.fffffffffffp0L).load(), 2.0L);  // carry into the exponent
}

TEST(Real6Store, RangeLimits) {
  EXPECT_EQ(Real6(1e-39L).load(), 0.0L);
  EXPECT_EQ(Real6(0x1p-128L).load(), 0x1p-128L);
  EXPECT_THROW(Real6(1e39L), RunTimeError);
  EXPECT_THROW(Real6(0x1p127L), RunTimeError);
  EXPECT_THROW(Real6(0x1.ffffffffffp126L), RunTimeError);  // rounds up to 2^127
  EXPECT_EQ(Real6(kReal6Max).load(), kReal6Max);
  // Below the smallest Real6, down to the extended denormals and the signed zero: all bytes zero.
  for (Extended tiny : {0x1.fffffffffffffffep-129L, -0x1p-200L, 0x1p-16445L, -0.0L})
    EXPECT_EQ(Real6(tiny).bytes(), Real6::Bytes{}) << std::hexfloat << tiny;
}

// Every six-byte pattern with a non-zero exponent byte loads as sign, 1.fraction and
// 2^(exponent - 129), and stores back to the same bytes.
TEST(Real6Store, EveryPatternLoadsItsValueAndStoresBack) {
  std::mt19937_64 rng(6);
  for (int t = 0; t < 200000; ++t) {
    const std::uint64_t bits = rng();
    Real6::Bytes b;
    for (int k = 0; k < 6; ++k) b[std::size_t(k)] = std::uint8_t(bits >> (8 * k));
    if (t < 256) b[0] = std::uint8_t(t);  // every exponent, zero and both ends among them
    const Real6 r = Real6::fromBytes(b);
    if (b[0] == 0) {
      EXPECT_EQ(r.load(), 0.0L);
      continue;
    }
    std::uint64_t fraction = 0;
    for (int k = 5; k >= 1; --k) fraction = fraction << 8 | b[std::size_t(k)];
    const bool negative = (fraction >> 39) & 1u;
    fraction &= (std::uint64_t{1} << 39) - 1;
    const Extended expected = std::ldexp(Extended((std::uint64_t{1} << 39) | fraction), int(b[0]) - 129 - 39);
    ASSERT_EQ(r.load(), negative ? -expected : expected) << t;
    ASSERT_EQ(Real6(r.load()).bytes(), b) << t;
  }
}

TEST(Real6Store, NonFiniteValuesEndTheCommand) {
  const struct {
    Extended x;
    const char* message;
  } cases[] = {{std::numeric_limits<Extended>::quiet_NaN(), kInvalidFloatingPointOperation},
               {std::numeric_limits<Extended>::infinity(), kFloatingPointOverflow},
               {-std::numeric_limits<Extended>::infinity(), kFloatingPointOverflow}};
  for (const auto& c : cases) {
    try {
      Real6 stored(c.x);
      ADD_FAILURE() << "stored " << c.x;
    } catch (const RunTimeError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_THROW(RoundToReal6(c.x), RunTimeError);
  }
}

}  // namespace
}  // namespace nodra

#include "workspace/math/exact_decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <utility>

#include "workspace/numbers.h"

namespace nodra {

void PrintTo(const ExactDecimal& a, std::ostream* os) { *os << a.toString(); }

namespace {

ExactDecimal Typed(const char* text) { return ExactDecimal::FromReal6(Real6(ParseNumber(text).value)); }

TEST(ExactDecimal, CapacitiesAreTheDecimalsTyped) {
  const struct {
    const char* typed;
    const char* decimal;
  } cases[] = {
      {"0.1", "0.1"},
      {"2.7", "2.7"},
      {"7", "7"},
      {"1e30", "1000000000000000000000000000000"},
      {"3e-39", "0.000000000000000000000000000000000000003"},
      {"1234567890123456", "1234567890123000"},  // beyond Real6 precision: the shortest that stores alike
      {"-5", "0"},
      {"0", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Typed(c.typed).toString(), c.decimal) << c.typed;
}

TEST(ExactDecimal, SumsAreExactAndStoreAsTyped) {
  const ExactDecimal sum = Typed("0.1") + Typed("0.2");
  EXPECT_EQ(sum, Typed("0.3"));
  EXPECT_EQ(sum.toReal6().bytes(), Real6(0.3L).bytes());
  EXPECT_EQ(sum.toExtended(), 0.3L);
  EXPECT_TRUE((Typed("2.7") - Typed("2.7")).isZero());
  EXPECT_EQ((Typed("2.7") - Typed("0.3")).toString(), "2.4");
  EXPECT_LT(Typed("0.3"), sum + Typed("1e-38"));
}

// A flow is stored as its decimal would be when typed, also right next to the
// point where the store rounds up.
TEST(ExactDecimal, StoredAsTypedNextToRoundingPoints) {
  std::mt19937_64 rng(11);
  for (int t = 0; t < 2000; ++t) {
    const Extended v = std::ldexp(Extended(1 + rng() % 1000000), int(rng() % 120) - 60);
    const Real6 base = v;
    // Half a unit of the base's last place, as the shortest decimal that stores alike:
    // the sum lies a hair above or below the rounding point.
    int exponent;
    std::frexp(Extended(base), &exponent);
    const ExactDecimal half = ExactDecimal::FromReal6(Real6(std::ldexp(Extended(1), exponent - 41)));
    for (const ExactDecimal& sum :
         {ExactDecimal::FromReal6(base) + half, ExactDecimal::FromReal6(base) + Typed("1e-30") + Typed("3.7")}) {
      const Real6 typed = ParseNumber(sum.toString()).value;
      ASSERT_EQ(sum.toReal6().bytes(), typed.bytes()) << sum.toString();
    }
  }
}

// Significant digits of a decimal as toString writes it: "1234000" has 4.
int SignificantDigits(const std::string& decimal) {
  std::string digits;
  for (char ch : decimal)
    if (ch != '.') digits += ch;
  const std::size_t first = digits.find_first_not_of('0'), last = digits.find_last_not_of('0');
  return first == std::string::npos ? 0 : int(last - first + 1);
}

// The decimal is the nearest of its number of digits (either one at a tie), and
// the nearest of one digit fewer never stores as the same Real6. The C library's
// correctly rounded printing is the reference.
TEST(ExactDecimal, CapacitiesTakeTheFewestDigitsThatStoreAlike) {
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-30, 30), typedDigits(1, 16);
  for (int t = 0; t < 40000; ++t) {
    // Typed with 1 to 16 significant digits, as a student or FormatNumber writes them.
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", typedDigits(rng) - 1,
                  Extended(mantissa(rng)) * std::pow(10.0L, exponent(rng)));
    const Real6 x = ParseNumber(text).value;
    const Extended v = x;
    const std::string decimal = ExactDecimal::FromReal6(x).toString();
    const int digits = SignificantDigits(decimal);
    ASSERT_GE(digits, 1) << text;
    ASSERT_LE(digits, 17) << text;
    char nearest[64];
    std::snprintf(nearest, sizeof nearest, "%.*Le", digits - 1, v);
    const Extended distance = std::fabs(std::strtold(decimal.c_str(), nullptr) - v);
    ASSERT_LE(distance, std::fabs(std::strtold(nearest, nullptr) - v) + v * 0x1p-60L) << text << " gave " << decimal;
    if (digits == 1) continue;
    char shorter[64];
    std::snprintf(shorter, sizeof shorter, "%.*Le", digits - 2, v);
    ASSERT_NE(Real6(std::strtold(shorter, nullptr)).bytes(), x.bytes())
        << text << " gave " << decimal << ", " << shorter << " stores alike";
  }
}

// Decimal digits added by hand, as at school: the reference for the sums.
std::string AddedByHand(const std::string& a, const std::string& b) {
  auto split = [](const std::string& x) {
    const std::size_t point = x.find('.');
    return point == std::string::npos ? std::pair{x, std::string()}
                                      : std::pair{x.substr(0, point), x.substr(point + 1)};
  };
  auto [ai, af] = split(a);
  auto [bi, bf] = split(b);
  const std::size_t whole = std::max(ai.size(), bi.size()), fraction = std::max(af.size(), bf.size());
  const std::string x = std::string(whole - ai.size(), '0') + ai + af + std::string(fraction - af.size(), '0');
  const std::string y = std::string(whole - bi.size(), '0') + bi + bf + std::string(fraction - bf.size(), '0');
  std::string sum(x.size(), '0');
  int carry = 0;
  for (std::size_t i = x.size(); i-- > 0;) {
    const int d = (x[i] - '0') + (y[i] - '0') + carry;
    sum[i] = char('0' + d % 10);
    carry = d / 10;
  }
  std::string integer = (carry ? "1" : "") + sum.substr(0, whole);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  std::string decimals = sum.substr(whole);
  decimals.erase(decimals.find_last_not_of('0') + 1);
  return decimals.empty() ? integer : integer + "." + decimals;
}

// Sums and differences carry and borrow across the whole width: amounts from
// 1E-38 to 1E38 (every limb), against digits added by hand.
TEST(ExactDecimal, SumsAndDifferencesCarryAcrossTheWholeWidth) {
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-38, 37);
  auto amount = [&] { return ExactDecimal::FromReal6(Real6(mantissa(rng) * std::pow(10.0L, exponent(rng)))); };
  for (int t = 0; t < 20000; ++t) {
    const ExactDecimal a = amount(), b = t % 7 == 0 ? a : amount();
    ExactDecimal sum = a;
    sum += b;
    ASSERT_EQ(sum.toString(), AddedByHand(a.toString(), b.toString())) << a.toString() << " + " << b.toString();
    ASSERT_LT(a, sum);
    ExactDecimal difference = sum;
    difference -= b;
    ASSERT_EQ(difference, a) << a.toString() << " + " << b.toString();
    ASSERT_TRUE((sum - a - b).isZero());
  }
}

// Every Real6 comes back unchanged, across the whole range, binade edges included.
TEST(ExactDecimal, EveryReal6RoundTrips) {
  std::mt19937_64 rng(7);
  auto roundTrips = [](const Real6& x) { return ExactDecimal::FromReal6(x).toReal6().bytes() == x.bytes(); };
  for (int e = 1; e <= 255; ++e) {
    for (std::uint64_t fraction : {std::uint64_t{0}, std::uint64_t{1}, (std::uint64_t{1} << 39) - 1}) {
      Real6::Bytes b{};
      b[0] = std::uint8_t(e);
      for (int i = 0; i < 5; ++i) b[1 + i] = std::uint8_t(fraction >> (8 * i));
      ASSERT_TRUE(roundTrips(Real6::fromBytes(b))) << "e " << e << " fraction " << fraction;
    }
  }
  for (int t = 0; t < 200000; ++t) {
    const std::uint64_t bits = rng();
    Real6::Bytes b{};
    b[0] = std::uint8_t(1 + bits % 255);
    for (int i = 0; i < 5; ++i) b[1 + i] = std::uint8_t(bits >> (8 + 8 * i));
    b[5] &= 0x7F;
    const Real6 x = Real6::fromBytes(b);
    ASSERT_TRUE(roundTrips(x)) << FormatNumber(x);
    // The decimal stays within the half gap to the neighbours.
    const Extended back = ExactDecimal::FromReal6(x).toExtended();
    ASSERT_LE(std::fabs(back - Extended(x)), std::ldexp(Extended(x), -40));
  }
}

}  // namespace
}  // namespace nodra

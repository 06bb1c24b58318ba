// Random extended values against references computed another way than the
// implementation: the Real6 rounding through frexpl/ldexpl arithmetic, the general
// format through integer arithmetic on the 18 leading digits (a stored value
// through the C library's shortest decimal) and a read-back of the text, the fixed
// format through 128-bit integer rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "workspace/numbers.h"
#include "workspace/real6.h"
#include "workspace/shortest_reference.h"

namespace nodra {
namespace {

class RandomExtended {
 public:
  explicit RandomExtended(unsigned seed) : engine_(seed) {}
  // A full 64-bit significand, a binary exponent in [minExp, maxExp], either sign.
  Extended next(int minExp, int maxExp) {
    std::uint64_t significand = engine_() | (std::uint64_t{1} << 63);
    // Now and then a significand whose low bits sit exactly at a rounding boundary.
    switch (engine_() % 8) {
      case 0: significand = (significand & ~((std::uint64_t{1} << 24) - 1)) | (std::uint64_t{1} << 23); break;
      case 1: significand |= (std::uint64_t{1} << 24) - 1; break;
      case 2: significand = ~std::uint64_t{0}; break;
      default: break;
    }
    const int exponent = std::uniform_int_distribution<int>(minExp, maxExp)(engine_);
    const Extended x = ldexpl(Extended(significand), exponent - 63);
    return (engine_() & 1) ? -x : x;
  }
  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

// The stored value: 40 significant bits, a half rounded up in magnitude; nullopt
// on overflow.
std::optional<Extended> ReferenceReal6(Extended x) {
  const Extended magnitude = fabsl(x);
  if (magnitude < ldexpl(1, -128)) return 0.0L;
  int exponent;
  const Extended mantissa = frexpl(magnitude, &exponent);  // [0.5, 1)
  const Extended scaled = ldexpl(mantissa, 40);            // [2^39, 2^40), exact
  Extended kept = floorl(scaled);
  if (scaled - kept >= 0.5L) kept += 1;
  const Extended stored = ldexpl(kept, exponent - 40);
  if (stored >= ldexpl(1, 127)) return std::nullopt;
  return x < 0 ? -stored : stored;
}

TEST(Real6Property, StoreRoundsToFortyBitsHalfUp) {
  RandomExtended random(20240611);
  for (int i = 0; i < 200000; ++i) {
    const Extended x = random.next(-140, 130);
    SCOPED_TRACE(::testing::Message() << std::hexfloat << x);
    const std::optional<Extended> expected = ReferenceReal6(x);
    if (!expected) {
      EXPECT_THROW(Real6{x}, RunTimeError);
      continue;
    }
    const Real6 stored(x);
    ASSERT_EQ(stored.load(), *expected);
    // The layout: a zero exponent byte means zero, and the sign sits in bit 7 of byte 5.
    if (*expected == 0) {
      EXPECT_EQ(stored.bytes(), Real6::Bytes{});
    } else {
      int exponent;
      frexpl(*expected, &exponent);
      EXPECT_EQ(stored.bytes()[0], exponent + 128);
      EXPECT_EQ((stored.bytes()[5] & 0x80) != 0, x < 0);
      EXPECT_EQ(Real6::fromBytes(stored.bytes()).load(), *expected);
    }
  }
}

// The general format by other means: the 18 digits as an integer, rounded to 15
// with integer arithmetic; the text is checked for its shape and read back.
struct ReferenceDigits {
  std::string digits;  // d1..dk, no trailing zeros
  int exponent;        // |x| = 0.d1..dk × 10^exponent
};

ReferenceDigits ReferenceFifteenDigits(Extended x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", fabsl(x));
  std::string mantissa;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') mantissa += *p;
  const int exponent10 = std::atoi(p + 1);
  unsigned long long n = std::stoull(mantissa);   // 18 digits
  unsigned long long rounded = (n + 500) / 1000;  // half up on the 16th digit
  int exponent = exponent10 + 1;
  if (rounded == 1000000000000000ULL) {
    rounded /= 10;
    ++exponent;
  }
  while (rounded % 10 == 0) rounded /= 10;
  return {std::to_string(rounded), exponent};
}

// The shapes of the two forms: -?(0|[1-9][0-9]*)(.[0-9]*[1-9])? and
// -?[1-9](.[0-9]*[1-9])?E-?[1-9][0-9]*.
bool HasShape(const std::string& text, bool exponentForm) {
  std::size_t i = 0;
  auto digit = [&](char lo) { return i < text.size() && text[i] >= lo && text[i] <= '9'; };
  if (i < text.size() && text[i] == '-') ++i;
  if (!exponentForm && i < text.size() && text[i] == '0') {
    ++i;
  } else {
    if (!digit('1')) return false;
    ++i;
    if (!exponentForm)
      while (digit('0')) ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    const std::size_t first = i;
    while (digit('0')) ++i;
    if (i == first || text[i - 1] == '0') return false;
  }
  if (exponentForm) {
    if (i >= text.size() || text[i] != 'E') return false;
    ++i;
    if (i < text.size() && text[i] == '-') ++i;
    if (!digit('1')) return false;
    while (digit('0')) ++i;
  }
  return i == text.size();
}

// The digits a text has, without the zeros before the first and after the last
// (the zeros that complete an integer or lead a fraction are no digits of their own).
std::string SignificantDigitsOf(const std::string& text) {
  std::string digits;
  for (char c : text.substr(0, text.find('E')))
    if (c >= '0' && c <= '9') digits += c;
  digits.erase(0, digits.find_first_not_of('0'));
  digits.erase(digits.find_last_not_of('0') + 1);
  return digits;
}

TEST(FormatNumberProperty, MatchesTheDigitsAndTheForm) {
  RandomExtended random(7);
  for (int i = 0; i < 200000; ++i) {
    // Values as stored in Real6 half the time, raw extended values the other half.
    Extended x = random.next(-70, 70);
    if (i % 2 == 0) x = Real6(random.next(-128, 125));
    if (i % 97 == 0) x = random.next(-16000, 16000);
    const std::string text = FormatNumber(x);
    SCOPED_TRACE(::testing::Message() << std::hexfloat << x << " -> " << text);
    ASSERT_EQ(text[0] == '-', x < 0);
    const bool stored = fabsl(x) < ldexpl(1, 127) && Real6(x).load() == x;
    if (stored && !(fabsl(x) < 1e15L && x == truncl(x))) {
      // A stored value: the fewest digits that store alike, the nearest of them.
      const testing::ReferenceDecimal ref = testing::ReferenceShortest(Real6(x));
      const int exponent = ref.exponent + ref.digits;  // |x| ≈ 0.d1..dk × 10^exponent
      ASSERT_TRUE(HasShape(text, !(exponent >= -3 && exponent <= 15)));
      const Extended shown = std::strtold(text.c_str(), nullptr);
      ASSERT_EQ(Real6(shown).bytes(), Real6(x).bytes());
      ASSERT_EQ(int(SignificantDigitsOf(text).size()), ref.digits);
      ASSERT_LE(fabsl(fabsl(shown) - fabsl(x)), ref.distance * (1 + 0x1p-40L) + fabsl(x) * 0x1p-62L);
      continue;
    }
    const ReferenceDigits ref = ReferenceFifteenDigits(x);
    const bool fixed = ref.exponent >= -3 && ref.exponent <= 15;
    ASSERT_TRUE(HasShape(text, !fixed));
    // The text's value is the reference's decimal value.
    const std::string refText = (x < 0 ? "-0." : "0.") + ref.digits + "e" + std::to_string(ref.exponent);
    ASSERT_EQ(std::strtold(text.c_str(), nullptr), std::strtold(refText.c_str(), nullptr));
    ASSERT_EQ(SignificantDigitsOf(text), ref.digits);
  }
}

// A number typed with one to three decimals, stored, is shown as typed.
TEST(FormatNumberProperty, ADecimalTypedWithFewDecimalsIsShownAsTyped) {
  std::mt19937_64 engine(56);
  for (int i = 0; i < 200000; ++i) {
    const int decimals = 1 + int(engine() % 3);
    const std::uint64_t whole = engine() % [&] {
      static const std::uint64_t kRanges[] = {1, 10, 1000, 1000000, 100000000};  // from 0.x to 8 digits
      return kRanges[engine() % 5];
    }();
    std::string fraction = std::to_string(engine() % 1000 + 1000).substr(1, std::size_t(decimals));
    if (fraction.back() == '0') fraction.back() = char('1' + engine() % 9);  // as a student writes it
    const std::string typed = (engine() % 4 == 0 ? "-" : "") + std::to_string(whole) + "." + fraction;
    ASSERT_EQ(FormatNumber(Real6(ParseNumber(typed).value)), typed);
  }
}

// The fixed format against 128-bit integer rounding of the 18 leading digits.
std::string ReferenceFixed(Extended x, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", fabsl(x));
  std::string mantissa;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') mantissa += *p;
  // |x| ≈ n × 10^shift; the result is round(n × 10^(shift + decimals)).
  const int shift = std::atoi(p + 1) - 17 + decimals;
  unsigned __int128 n = std::stoull(mantissa);
  unsigned __int128 units = 0;
  if (shift >= 0) {
    units = n;
    for (int i = 0; i < shift; ++i) units *= 10;
  } else if (shift > -20) {
    unsigned __int128 divisor = 1;
    for (int i = 0; i < -shift; ++i) divisor *= 10;
    units = (n + divisor / 2) / divisor;
  }
  std::string digits;
  for (unsigned __int128 u = units; u > 0; u /= 10) digits.insert(digits.begin(), char('0' + int(u % 10)));
  if (digits.size() < std::size_t(decimals) + 1) digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
  std::string text = (x < 0 && units > 0) ? "-" : "";
  text += digits.substr(0, digits.size() - std::size_t(decimals));
  if (decimals > 0) text += "." + digits.substr(digits.size() - std::size_t(decimals));
  return text;
}

TEST(FormatFixedProperty, MatchesIntegerRounding) {
  RandomExtended random(99);
  std::uniform_int_distribution<int> decimals(0, 18);
  for (int i = 0; i < 200000; ++i) {
    const Extended x = random.next(-70, 66);  // below 1E20
    const int d = decimals(random.engine());
    SCOPED_TRACE(::testing::Message() << std::hexfloat << x << " decimals " << d);
    ASSERT_EQ(FormatFixed(x, 0, d), ReferenceFixed(x, d));
  }
}

}  // namespace
}  // namespace nodra

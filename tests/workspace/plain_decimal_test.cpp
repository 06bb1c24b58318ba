// The quick reading of plain decimals against the general reading, over many
// generated texts: every text must read the same by ParseNumber as by the general
// route (success, error position and value bit for bit), the quick route must
// decide only texts the general route accepts, with the same value, and it must
// decide the texts cells hold most.
#include "workspace/plain_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "workspace/numbers.h"

namespace nodra {
namespace {

// The 80 value bits of an extended (its storage has padding after them).
struct Bits {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  bool operator==(const Bits&) const = default;
};

Bits BitsOf(Extended x) {
  Bits b{};
  std::memcpy(&b.significand, &x, 8);
  std::memcpy(&b.signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  return b;
}

// Checks one text; returns whether the quick route decided it.
bool ReadsAlike(const std::string& text) {
  SCOPED_TRACE("text \"" + text + "\"");
  const NumberParse general = ParseNumberInGeneral(text);
  const NumberParse parsed = ParseNumber(text);
  EXPECT_EQ(parsed.ok, general.ok);
  EXPECT_EQ(parsed.errorPosition, general.errorPosition);
  EXPECT_EQ(BitsOf(parsed.value), BitsOf(general.value));
  const std::optional<Extended> quick = ParsePlainDecimal(text);
  if (!quick) return false;
  EXPECT_TRUE(general.ok);
  EXPECT_EQ(BitsOf(*quick), BitsOf(general.value)) << std::hexfloat << *quick << " vs " << general.value;
  return true;
}

class DecimalTexts {
 public:
  explicit DecimalTexts(unsigned seed) : engine_(seed) {}

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  std::string digits(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += char('0' + below(10));
    return s;
  }
  // Digits whose first one is not zero.
  std::string significant(int count) {
    std::string s = digits(count);
    if (!s.empty() && s[0] == '0') s[0] = char('1' + below(9));
    return s;
  }

  // A text in the number syntax, or now and then one a character off.
  std::string next() {
    std::string text(std::size_t(below(8) == 0 ? below(3) : 0), ' ');
    switch (below(4)) {
      case 0: text += '-'; break;
      case 1: text += '+'; break;
      default: break;
    }
    if (below(4) == 0) text += std::string(std::size_t(below(4)), '0');  // leading zeros
    const int total = below(3) == 0 ? 15 + below(6) : below(23);         // 15-20 digits a third of the time
    const int point = below(total + 2) - 1;                              // -1: no point
    std::string body = significant(total);
    if (below(5) == 0 && total > 2) body.replace(std::size_t(total - 2), 2, "00");  // trailing zeros
    if (point >= 0) body.insert(std::size_t(point), ".");
    text += body;
    if (below(3) == 0) {
      text += below(2) ? 'E' : 'e';
      if (below(2)) text += below(2) ? '-' : '+';
      if (below(6) == 0) text += "00";
      text += std::to_string(below(10) == 0 ? 4990 + below(20) : below(40));
    }
    if (below(40) == 0) text.insert(std::size_t(below(int(text.size()) + 1)), 1, " x.e+$,"[below(7)]);
    return text;
  }

  // N × 10^k with N odd, not a multiple of 5, and N × 5^k between 2^64 and 2^65:
  // exactly half way between two extended values, which round to even.
  std::string tie() {
    for (;;) {
      const int k = 1 + below(26);
      const long double fives = std::pow(5.0L, k);
      const long double lo = std::ldexp(1.0L, 64) / fives, hi = std::ldexp(1.0L, 65) / fives;
      if (hi - lo < 2 || hi > 1e19L) continue;
      auto n = std::uint64_t(std::uniform_real_distribution<long double>(lo, hi)(engine_)) | 1u;
      if (n % 5 == 0) n += 2;
      if (n < lo || n >= hi) continue;
      std::string text = std::to_string(n);
      // The same value written with the point inside or with an exponent.
      switch (below(3)) {
        case 0: return text + "e" + std::to_string(k);
        case 1: return text + std::string(std::size_t(k), '0');
        default: {
          const int shift = below(int(text.size()));
          return text.substr(0, text.size() - std::size_t(shift)) + "." +
                 text.substr(text.size() - std::size_t(shift)) + "E" + std::to_string(k + shift);
        }
      }
    }
  }

  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

TEST(ParsePlainDecimal, GeneratedTextsReadAsTheGeneralRouteReadsThem) {
  DecimalTexts texts(20261225);
  int quick = 0;
  const int count = 300000;
  for (int i = 0; i < count; ++i) quick += ReadsAlike(texts.next());
  // The generator keeps most texts within 19 significant digits and small powers.
  EXPECT_GT(quick, count / 2);
}

TEST(ParsePlainDecimal, ExactHalvesRoundToEvenAsTheGeneralRoute) {
  DecimalTexts texts(5);
  int quick = 0;
  for (int i = 0; i < 20000; ++i) quick += ReadsAlike(texts.tie());
  EXPECT_GT(quick, 15000);
}

TEST(ParsePlainDecimal, EdgesOfTheQuickRoute) {
  const std::vector<std::string> cases = {
      "0",
      "-0",
      "+0",
      "000",
      "0.",
      ".0",
      ".",
      "-.",
      "  -0.000",
      "0e4998",
      "0e-4998",
      "0e4999",
      "9999999999999999999",
      "10000000000000000000",
      "18446744073709551615",
      "18446744073709551616",
      "9999999999999999999e27",
      "9999999999999999999e28",
      "1e27",
      "1e28",
      "1e46",
      "1e-27",
      "1e-28",
      "1234567890123456789e-27",
      "1234567890123456789e-28",
      "0.1234567890123456789",
      "0.00000000000000000000000000001",
      "1000000000000000000000000000000000000000",
      "123456789012345678900000000000",
      "1.23456789012345E29",
      "1.23456789012345E-12",
      "0.000123456789012345",
      "99.99",
      "0.01",
      "12.50",
      "1e0",
      "1e-0",
      "1E+0004",
      "5.e1",
      ".5e-1",
      "1e",
      "1e+",
      "1.5.2",
      "1..5",
      "--1",
      "+-1",
      "1 ",
      "\t1",
      "1e$A",
      "1e-$a",
      "1e4998",
      "1e-4998",
      "3.4028236692093846346e38",
      "1.7014118346046923e38",
      "0.36028797018963968e-17",
  };
  for (const std::string& text : cases) ReadsAlike(text);
  // These the quick route must decide.
  for (const char* text :
       {"0", "-0", ".", "-.", "12.50", "9999999999999999999", "1e27", "1e-27", "9999999999999999999e27",
        "1234567890123456789e-27", "1.23456789012345E29", "123456789012345678900000000000", "0e4998", "  +00012.34000"})
    EXPECT_TRUE(ParsePlainDecimal(text).has_value()) << text;
  EXPECT_EQ(BitsOf(*ParsePlainDecimal("-0")), BitsOf(-0.0L));
}

TEST(ParsePlainDecimal, TakesEveryTextTheGeneralFormatWritesInItsRange) {
  std::mt19937_64 engine(11);
  std::uniform_real_distribution<long double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-12, 30);
  for (int i = 0; i < 100000; ++i) {
    const Real6 stored = mantissa(engine) * std::pow(10.0L, exponent(engine));
    const std::string text = FormatNumber(stored);
    ASSERT_TRUE(ReadsAlike(text)) << text;
  }
}

}  // namespace
}  // namespace nodra

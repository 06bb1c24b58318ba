// Exact decimal texts: the reading takes exactly the texts ParseNumber takes (its
// range aside) with the same value, and the writing gives the shortest decimal.
#include "workspace/math/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "workspace/numbers.h"

namespace nodra {
namespace {

TEST(DecimalText, ReadsDigitsAndPowerOfTenAsWritten) {
  const struct {
    const char* text;
    bool negative;
    const char* digits;
    long exponent;
  } cases[] = {
      {"7", false, "7", 0},
      {"  -2.50E1", true, "250", -1},
      {"007.250", false, "7250", -3},
      {".5", false, "5", -1},
      {"5.", false, "5", 0},
      {"+0.0012", false, "12", -4},
      {"1e$A", false, "1", 10},
      {"3E-$1f", false, "3", -31},
      {"-0.000", false, "0", 0},
      {".", false, "0", 0},
      {"1e999999", false, "1", 100000},
  };
  for (const auto& c : cases) {
    const std::optional<DecimalText> d = ParseDecimalText(c.text);
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(d->negative, c.negative) << c.text;
    EXPECT_EQ(d->digits, c.digits) << c.text;
    EXPECT_EQ(d->exponent, c.exponent) << c.text;
  }
  for (const char* text : {"", " ", "-", "e5", "1e", "1e+", "1e$", "1e$g", "1.2.3", "1 ", "\t1", "x", "1,5", "$1F"})
    EXPECT_FALSE(ParseDecimalText(text)) << text;
}

// Generated texts over the characters of the syntax: read exactly, they must be the
// texts ParseNumber reads, with its value, but for those beyond the range of a real.
TEST(DecimalText, TakesTheTextsParseNumberTakesWithTheirValue) {
  std::mt19937_64 rng(26);
  const std::string alphabet = "0123456789000.eE+-$aF ";
  int accepted = 0;
  for (int round = 0; round < 200000; ++round) {
    std::string text;
    for (std::size_t k = 0, length = 1 + rng() % 9; k < length; ++k) text += alphabet[rng() % alphabet.size()];
    SCOPED_TRACE("text \"" + text + "\"");
    const std::optional<DecimalText> d = ParseDecimalText(text);
    const NumberParse number = ParseNumber(text);
    if (!d) {
      ASSERT_FALSE(number.ok);
      continue;
    }
    const std::string exact = d->digits + "e" + std::to_string(d->exponent);
    const Extended value = std::strtold(exact.c_str(), nullptr);
    if (number.ok) {
      ASSERT_EQ(d->negative ? -value : value, number.value);
      ++accepted;
      continue;
    }
    // Refused for its range only: an exponent written as 4999 or more, or a value
    // beyond the largest real.
    std::string exponent = text.substr(text.find_first_of("eE") + 1);
    if (exponent[0] == '+' || exponent[0] == '-') exponent.erase(0, 1);
    const bool hex = exponent[0] == '$';
    const long written = std::strtol(exponent.c_str() + (hex ? 1 : 0), nullptr, hex ? 16 : 10);
    EXPECT_TRUE(written >= 4999 || !std::isfinite(value));
  }
  EXPECT_GT(accepted, 1000);
}

TEST(DecimalText, WritesTheShortestDecimalOfACount) {
  const struct {
    bool negative;
    const char* magnitude;
    int decimals;
    const char* text;
  } cases[] = {
      {false, "2375", 3, "2.375"}, {true, "40", 0, "-40"},    {false, "5", 1, "0.5"},  {true, "0", 3, "0"},
      {false, "2500", 3, "2.5"},   {true, "7", 4, "-0.0007"}, {false, "1000", 3, "1"}, {false, "0", 0, "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScaledDecimalText(c.negative, c.magnitude, c.decimals), c.text)
        << c.magnitude << " at " << c.decimals << " decimals";
}

}  // namespace
}  // namespace nodra

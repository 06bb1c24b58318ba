/*
 * Runs tables of texts and values through the number conversions in both directions: text to
 * Extended or to a 32-bit integer, and values back to the general, fixed and integer forms. A loop
 * names the row at fault in its failure message and goes on, since the checks are EXPECTs. Values
 * are compared exactly, without a tolerance. The decimal symbol is state shared by the whole
 * program; the one test here that changes it puts the point back before it ends, because the texts
 * expected elsewhere are written with a point.
 */
#include "workspace/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace nodra {
namespace {

// A rejected text must also give the value 0, so the failing rows hold 0 and are compared like the
// others.
struct ParseCase {
  std::string text;
  bool ok;
  Extended value;
};

TEST(ParseNumber, AcceptsTheSystemSyntaxOnly) {
  const std::vector<ParseCase> cases = {
      {"  12.5", true, 12.5L},
      {"12.5 ", false, 0},
      {"1,5", false, 0},
      {"1e3", true, 1000},
      {"1E+3", true, 1000},
      {"1E-3", true, 1e-3L},
      {"1e", false, 0},
      {"1e+", false, 0},
      {".", true, 0},
      {"-.", true, 0},
      {"5.", true, 5},
      {".5", true, 0.5L},
      {"-.5", true, -0.5L},
      {"+7", true, 7},
      {"+", false, 0},
      {"-", false, 0},
      {"E2", false, 0},
      {"$10", false, 0},
      {"1e$A", true, 1e10L},
      {"1e-$a", true, 1e-10L},
      {"2.5e$", false, 0},
      {"1e5000", false, 0},
      {"1e4999", false, 0},
      {"1e-4999", false, 0},
      {"1e4998", false, 0},  // beyond the extended range
      {"1e-4998", true, 0},  // underflows quietly to zero
      {"1e4932", true, 1e4932L},
      {"1e99999", false, 0},  // exponent does not fit 16 bits
      {"0e4990", true, 0},
      {"123e-4930", true, 123e-4930L},
      {"", false, 0},
      {"   ", false, 0},
      {"\t5", false, 0},  // only blanks are skipped
      {"1.2.3", false, 0},
      {"12a", false, 0},
      {"- 5", false, 0},
      {"0.1", true, 0.1L},
      {"-0.001", true, -0.001L},
      {"1234567890123456", true, 1234567890123456.0L},
      {"1.7E37", true, 1.7e37L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    NumberParse r = ParseNumber(c.text);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.value, c.value);
    // Position 0 is kept for success. Failures count characters from 1, so even the empty text
    // must report at least 1.
    if (c.ok)
      EXPECT_EQ(r.errorPosition, 0);
    else
      EXPECT_GE(r.errorPosition, 1);
  }
}

// Positions count from 1 and include the blanks skipped at the start: in "  x" the x is the third
// character, and in "12.5 " the trailing blank is the fifth.
TEST(ParseNumber, ReportsTheFirstUnusableCharacter) {
  EXPECT_EQ(ParseNumber("12.5 ").errorPosition, 5);
  EXPECT_EQ(ParseNumber("1,5").errorPosition, 2);
  EXPECT_EQ(ParseNumber("  x").errorPosition, 3);
}

TEST(ParseNumber, LongDigitStringsThatOverflowFail) {
  // 5000 nines are close to 1e5000, while an extended ends near 1.19e4932.
  EXPECT_FALSE(ParseNumber(std::string(5000, '9')).ok);
  // The digits overflow before the exponent could scale them back.
  EXPECT_FALSE(ParseNumber(std::string(5000, '9') + "e-4990").ok);
  // Leading zeros add nothing to the magnitude, so length alone must not fail a text: what remains
  // is 25e-1, or 2.5.
  EXPECT_EQ(ParseNumber(std::string(100, '0') + "25e-1").value, 2.5L);
  // ...but a long fraction is just a number.
  EXPECT_EQ(ParseNumber("0." + std::string(6000, '0')).value, 0);
}

struct IntegerCase {
  std::string text;
  bool ok;
  std::int32_t value;
};

// Hexadecimal may fill all 32 bits, so $FFFFFFFF reads as -1, while decimal digits must lie within
// the signed range: 2147483648 fails but -2147483648 is accepted. The sign goes before the dollar,
// as in -$10 for -16.
TEST(ParseInteger, AcceptsDecimalAndHexadecimalWithinThirtyTwoBits) {
  const std::vector<IntegerCase> cases = {
      {" 7", true, 7},
      {"7 ", false, 0},
      {"+5", true, 5},
      {"-5", true, -5},
      {"$1F", true, 31},
      {"$1f", true, 31},
      {"-$10", true, -16},
      {"$FFFFFFFF", true, -1},
      {"$100000000", false, 0},
      {"$", false, 0},
      {"$G", false, 0},
      {"", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0},
      {"-2147483648", true, INT32_MIN},
      {"-2147483649", false, 0},
      {"99999999999999999999999", false, 0},
      {"70000", true, 70000},
      {"007", true, 7},
      {"1.0", false, 0},
      {"0x1F", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    IntegerParse r = ParseInteger(c.text);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.value, c.value);
  }
  // The low 16 bits are kept: 70000 - 65536 = 4464.
  EXPECT_EQ(LowWord(ParseInteger("70000").value), 4464);
}

struct FormatCase {
  Extended value;
  std::string text;
};

// The value is rounded to fifteen significant digits and trailing zeros are dropped. Plain digits
// serve from 0.0001 up to 999999999999999; 0.00001 and 1e15 already take the exponent form. The
// form depends on the rounded value: 99999999999999.95 carries into a fifteen-digit whole number
// and stays plain, while 9999999999999995 becomes 1E16.
TEST(FormatNumber, GeneralFormWithFifteenDigits) {
  const std::vector<FormatCase> cases = {
      {0, "0"},
      {-0.0L, "0"},
      {1.5L, "1.5"},
      {100, "100"},
      {2.0L / 3, "0.666666666666667"},
      {-2.0L / 3, "-0.666666666666667"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {0.00012345L, "0.00012345"},
      {1e15L, "1E15"},
      {1e15L - 1, "999999999999999"},
      {123456789012345.0L, "123456789012345"},
      {1234567890123456.0L, "1.23456789012346E15"},
      {-2.5L, "-2.5"},
      {3, "3"},
      {1e-300L, "1E-300"},
      {1.25e300L, "1.25E300"},
      {0.9999999999999995L, "1"},  // the carry adds a digit in front
      {9999999999999995.0L, "1E16"},
      {99999999999999.95L, "100000000000000"},
      {0.1L, "0.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatNumber(c.value), c.text);
  }
}

// What a student typed, stored as Real6 and shown again: the shortest decimal that
// stores as the same value, in the same two forms, never the binary image's tail.
TEST(FormatNumber, AStoredValueShowsTheShortestDecimalThatStoresAlike) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"3", "3"},
      {"0.5", "0.5"},
      {"0.1", "0.1"},  // the binary image: 0.100000000000023
      {"-0.1", "-0.1"},
      {"2.3", "2.3"},
      {"12.345", "12.345"},
      {"22.2", "22.2"},    // 22.2000000000116
      {"56.39", "56.39"},  // 56.390000000014
      {"0.0001", "0.0001"},
      {"0.000123", "0.000123"},
      {"0.00001", "1E-5"},
      {"1.5E-7", "1.5E-7"},
      {"3E-39", "3E-39"},
      {"100000000000.1", "100000000000.1"},
      {"1E15", "1E15"},
      {"1E20", "1E20"},  // 9.99999999999486E19
      {"9.9E28", "9.9E28"},
      {"1.7E37", "1.7E37"},
      {"1E38", "1E38"},  // 9.99999999999918E37
      {"1.7014E38", "1.7014E38"},
      // Typed with more digits than a Real6 holds: the shortest that stores alike.
      {"0.333333333333333", "0.3333333333335"},
      {"1234567890123456", "1.234567890123E15"},
      // A whole number below 10^15 shows its own digits, as stored.
      {"1099511627776", "1099511627776"},      // 2^40
      {"123456789012345", "123456789012352"},  // the nearest Real6
      {"999999999999.9", "1000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(Real6(ParseNumber(c.typed).value)), c.shown) << c.typed;

  // A computed result is stored first: what it holds is shown.
  EXPECT_EQ(FormatNumber(Real6(Real6(0.1L) + Real6(0.2L))), "0.3");
  // Both terms and their sum are rounded to Real6, and the result is not the value that 3.8 stores
  // as. Showing 3.8 would therefore name another number, so the digits that tell them apart
  // appear.
  EXPECT_EQ(FormatNumber(Real6(Real6(1.1L) + Real6(2.7L))), "3.800000000003");
  // The same quotient as an Extended shows fifteen digits; once stored, twelve are enough to
  // identify it.
  EXPECT_EQ(FormatNumber(Real6(2.0L / 3)), "0.666666666667");
}

TEST(FormatNumber, UsesTheDecimalSymbol) {
  SetDecimalSymbol(",");
  EXPECT_EQ(FormatNumber(-1.5L), "-1,5");
  EXPECT_EQ(FormatNumber(1.25e-7L), "1,25E-7");
  EXPECT_EQ(FormatFixed(1.5L, 0, 1), "1.5");  // fixed form keeps the point
  // An empty symbol falls back to the point. This also undoes the comma set above, which would
  // otherwise leak into tests that run later in the same process.
  SetDecimalSymbol("");
  EXPECT_EQ(DecimalSymbol(), ".");
  EXPECT_EQ(FormatNumber(1.5L), "1.5");
}

// The width is a minimum, filled with blanks on the left; 0 asks for no padding.
struct FixedCase {
  Extended value;
  int width;
  int decimals;
  std::string text;
};

// 2.125 is exact in binary, so it is a true half: it gives 2.13, where rounding to even would give
// 2.12. Values as large as 1.7e37 leave the fixed form for the exponent form, still padded to the
// width, whereas 1e20 is written out in full.
TEST(FormatFixed, RoundsHalfAwayFromZeroAndAlignsRight) {
  const std::vector<FixedCase> cases = {
      {5, 8, 0, "       5"},
      {12.5L, 8, 2, "   12.50"},
      {2.125L, 8, 2, "    2.13"},
      {-2.125L, 8, 2, "   -2.13"},
      {1234.5L, 8, 2, " 1234.50"},
      {2.5L, 0, 0, "3"},
      {-2.5L, 0, 0, "-3"},
      {0.5L, 0, 0, "1"},
      {0.4L, 0, 0, "0"},
      {0.004L, 0, 2, "0.00"},
      {0.005L, 0, 2, "0.01"},
      {-0.004L, 0, 2, "0.00"},  // no sign on a value shown as zero
      {0, 6, 3, " 0.000"},
      {9.999L, 0, 2, "10.00"},
      {123456789.0L, 4, 0, "123456789"},  // never cut
      {0.1L, 0, 18, "0.100000000000000000"},
      {Extended(Real6(0.1L)), 0, 18, "0.100000000000000000"},  // a stored value: its shortest decimal
      {Extended(Real6(2.675L)), 0, 2, "2.68"},                 // 2.67499999999927 stored, 2.675 typed
      {Extended(Real6(-2.675L)), 0, 2, "-2.68"},
      {Extended(Real6(1e20L)), 0, 1, "100000000000000000000.0"},
      {1e20L, 0, 1, "100000000000000000000.0"},
      {123456789012345678901.0L, 0, 0, "123456789012345679000"},  // 18 digits
      {1.7e37L, 0, 2, "1.7E37"},
      {1.2e38L, 8, 0, "  1.2E38"},  // never rounded to one digit
      {-1e40L, 10, 0, "     -1E40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text);
  }
}

// There is no padding and no plus sign; 32767 is the largest signed 16-bit value.
TEST(FormatInteger, PlainDigits) {
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(-42), "-42");
  EXPECT_EQ(FormatInteger(32767), "32767");
}

}  // namespace
}  // namespace nodra

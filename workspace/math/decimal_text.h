#pragma once
// Decimal texts read and written exactly, for the proofs that show numbers as the
// student typed them: a text in the number syntax is its digits times a power of
// ten, with no rounding to a binary real, and a count of a decimal unit is written
// back as the shortest decimal.
//
//   DecimalText d = *ParseDecimalText(" -2.50E1");       // {negative, "250", -1}
//   std::string s = ScaledDecimalText(false, "2375", 3);  // "2.375"
#include <optional>
#include <string>
#include <string_view>

namespace nodra {

// digits x 10^exponent, negated when `negative`.
struct DecimalText {
  bool negative = false;
  std::string digits;  // no sign, no point, no leading zeros; "0" for zero
  long exponent = 0;
};

// A text in the syntax ParseNumber reads (leading blanks, a sign, digits with one
// point, an exponent "E"/"e" in integer syntax, decimal or "$" and hexadecimal
// digits), its range aside: nullopt for any other text. Zero is {false, "0", 0}; the
// digits keep their trailing zeros; the exponent's magnitude counts up to 100000.
std::optional<DecimalText> ParseDecimalText(std::string_view text);

// The count of units of 10^-decimals whose magnitude has the decimal digits
// `magnitude` (no leading zeros, "0" for zero), in the shortest form: "2.375",
// "-40", "0.5", "0", never "-0". decimals >= 0.
std::string ScaledDecimalText(bool negative, std::string_view magnitude, int decimals);

}  // namespace nodra

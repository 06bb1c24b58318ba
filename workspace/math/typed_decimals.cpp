/*
 * Turns a list of number texts into integers on one shared scale. The constructor needs two
 * passes, because a later text can still raise the scale: it parses them all first, then
 * multiplies each value up. A text that fails in either pass clears exact_ and holds zero, so that
 * values_ keeps the index of its text. unitsOf reads further texts against the finished scale
 * without changing it.
 */
#include "workspace/math/typed_decimals.h"

#include <algorithm>

#include "workspace/math/decimal_text.h"

namespace nodra {

namespace {

// A decimal text's digits as an integer times 10^exponent.
struct ParsedDecimal {
  DecimalUnits digits = 0;
  int exponent = 0;
};

// nullopt when the text is not a number or has more significant digits than 30.
std::optional<ParsedDecimal> ParseDecimal(std::string_view text) {
  const std::optional<DecimalText> decimal = ParseDecimalText(text);
  // Thirty digits stay below 10^30, so the accumulation below cannot overflow 128 bits.
  if (!decimal || decimal->digits.size() > 30) return std::nullopt;
  ParsedDecimal d;
  for (char c : decimal->digits) d.digits = d.digits * 10 + (c - '0');
  if (decimal->negative) d.digits = -d.digits;
  d.exponent = int(decimal->exponent);
  return d;
}

constexpr DecimalUnits kLimit = DecimalUnits(1000000000000000000LL) * DecimalUnits(1000000000000000LL);  // 10^33

// digits 10^exponent at `scale`, when it fits below the limit.
std::optional<DecimalUnits> AtScale(const ParsedDecimal& d, int scale) {
  const int shift = d.exponent + scale;
  if (shift < 0) return std::nullopt;  // finer than the scale
  DecimalUnits magnitude = d.digits < 0 ? -d.digits : d.digits;
  for (int i = 0; i < shift; ++i) {
    // Tested before multiplying, so magnitude stays at or below 10^33 and a huge exponent ends the
    // loop early. At scale 3, "2.5" is 25 with exponent -1, so two steps give 2500.
    if (magnitude > kLimit / 10) return std::nullopt;
    magnitude *= 10;
  }
  if (magnitude >= kLimit) return std::nullopt;
  return d.digits < 0 ? -magnitude : magnitude;
}

}  // namespace

TypedDecimals::TypedDecimals(const std::vector<std::string>& texts) {
  std::vector<ParsedDecimal> parsed;
  for (const std::string& t : texts) {
    std::optional<ParsedDecimal> d = ParseDecimal(t);
    if (!d) {
      exact_ = false;
      parsed.push_back({});
      continue;
    }
    parsed.push_back(*d);
    if (d->digits != 0) scale_ = std::max(scale_, -d->exponent);
  }
  // A nonzero value with an exponent below -40 then gets a negative shift in AtScale and clears
  // exact_.
  scale_ = std::min(scale_, 40);
  for (const ParsedDecimal& d : parsed) {
    std::optional<DecimalUnits> units = d.digits == 0 ? DecimalUnits(0) : AtScale(d, scale_);
    if (!units) exact_ = false;
    values_.push_back(units.value_or(0));
  }
}

std::optional<DecimalUnits> TypedDecimals::unitsOf(std::string_view text) const {
  std::optional<ParsedDecimal> d = ParseDecimal(text);
  if (!d) return std::nullopt;
  if (d->digits == 0) return DecimalUnits(0);
  return AtScale(*d, scale_);
}

std::string TypedDecimals::TextAtScale(DecimalUnits units, int scale) {
  const bool negative = units < 0;
  DecimalUnits magnitude = negative ? -units : units;
  std::string digits;
  // Tests at the end so that zero still yields one digit, as ScaledDecimalText requires.
  do {
    digits.push_back(char('0' + int(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude > 0);
  std::reverse(digits.begin(), digits.end());
  return ScaledDecimalText(negative, digits, scale);
}

}  // namespace nodra

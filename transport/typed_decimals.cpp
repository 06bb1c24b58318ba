/*
 * Turns typed numbers into integers on one shared scale, so later arithmetic is free of rounding.
 * ParseDecimal splits a text into digits and a power of ten; the constructor takes the finest
 * exponent among the nonzero values as the scale and AtScale shifts each value to it. TextAtScale
 * goes the other way, from units to text.
 */
#include "transport/typed_decimals.h"

#include <algorithm>

namespace nodra::transport {

namespace {

// A 128-bit signed integer reaches about 1.7 x 10^38, so even 100,000 magnitudes below this limit
// can be added without overflow.
constexpr DecimalUnits kLimit = DecimalUnits(1000000000000000000LL) * DecimalUnits(1000000000000000LL);  // 10^33

// digits 10^exponent at `scale`, when it fits below the limit.
std::optional<DecimalUnits> AtScale(const ParsedDecimal& d, int scale) {
  // "2.5" is 25 with exponent -1, so scale 3 gives shift 2 and 2500. Callers handle zero
  // themselves, because "0.000" at scale 0 would be refused here as too fine.
  const int shift = d.exponent + scale;
  if (shift < 0) return std::nullopt;  // finer than the scale
  DecimalUnits magnitude = d.digits < 0 ? -d.digits : d.digits;
  for (int i = 0; i < shift; ++i) {
    // Tested before multiplying, so a huge exponent ends the loop early instead of overflowing.
    if (magnitude > kLimit / 10) return std::nullopt;
    magnitude *= 10;
  }
  if (magnitude >= kLimit) return std::nullopt;
  return d.digits < 0 ? -magnitude : magnitude;
}

}  // namespace

std::optional<ParsedDecimal> ParseDecimal(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  ParsedDecimal d;
  int digits = 0;
  bool any = false;
  auto digit = [&](char c) {
    any = true;
    // The caller still lowers the exponent for zeros after the point, so "0.05" becomes 5 with
    // exponent -2.
    if (digits == 0 && c == '0') return true;  // leading zeros count for nothing
    if (++digits > 30) return false;
    d.digits = d.digits * 10 + (c - '0');
    return true;
  };
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
    if (!digit(text[pos])) return std::nullopt;
  if (pos < text.size() && text[pos] == '.') {
    for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
      if (!digit(text[pos])) return std::nullopt;
      --d.exponent;
    }
  }
  if (!any) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
    int exponent = 0;
    bool anyExponent = false;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
      anyExponent = true;
      // The cap keeps a long exponent from overflowing int.
      exponent = std::min(exponent * 10 + (text[pos] - '0'), 100000);
    }
    if (!anyExponent) return std::nullopt;
    d.exponent += negativeExponent ? -exponent : exponent;
  }
  if (pos != text.size()) return std::nullopt;
  if (negative) d.digits = -d.digits;
  return d;
}

TypedDecimals::TypedDecimals(const std::vector<std::string>& texts) {
  std::vector<ParsedDecimal> parsed;
  for (const std::string& t : texts) {
    std::optional<ParsedDecimal> d = ParseDecimal(t);
    if (!d) {
      exact_ = false;
      // A zero stands in for the unreadable text, so value(k) still matches the k-th text.
      parsed.push_back({});
      continue;
    }
    parsed.push_back(*d);
    if (d->digits != 0) scale_ = std::max(scale_, -d->exponent);
  }
  // A nonzero value finer than 40 decimals then fails in AtScale and clears exact_.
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
  do {
    digits.push_back(char('0' + int(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude > 0);
  while (int(digits.size()) <= scale) digits.push_back('0');
  std::reverse(digits.begin(), digits.end());
  std::string whole = digits.substr(0, digits.size() - std::size_t(scale));
  std::string fraction = digits.substr(digits.size() - std::size_t(scale));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string out = negative && (whole != "0" || !fraction.empty()) ? "-" : "";
  out += whole;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

}  // namespace nodra::transport

/*
 * Reads a typed number into digits and a power of ten, and writes a count of decimal units back as
 * text, both on character strings so that no binary rounding enters. The parser makes one forward
 * pass through blanks, sign, mantissa and exponent, and accepts only if that pass stops exactly at
 * the end of the text. The two functions share no state.
 */
#include "workspace/math/decimal_text.h"

#include <algorithm>
#include <cassert>

namespace nodra {

namespace {

// Far beyond any exponent a real can have, and far inside a long.
constexpr long kExponentCeiling = 100000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<DecimalText> ParseDecimalText(std::string_view text) {
  DecimalText d;
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) d.negative = text[pos++] == '-';
  // The mantissa: digits with at most one point, at least one of the two.
  const std::size_t mantissaStart = pos;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) d.digits += text[pos];
  if (pos < text.size() && text[pos] == '.')
    for (++pos; pos < text.size() && IsDigit(text[pos]); ++pos) {
      d.digits += text[pos];
      --d.exponent;
    }
  if (pos == mantissaStart) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    const bool hex = pos < text.size() && text[pos] == '$';
    if (hex) ++pos;
    auto digitValue = [hex](char c) { return hex ? HexDigitValue(c) : IsDigit(c) ? c - '0' : -1; };
    long exponent = 0;
    const std::size_t exponentStart = pos;
    // The clamp runs after each digit, so the value before it is at most 100000 * 16 + 15 and a
    // long run of digits cannot overflow.
    for (int digit; pos < text.size() && (digit = digitValue(text[pos])) >= 0; ++pos)
      exponent = std::min(exponent * (hex ? 16 : 10) + digit, kExponentCeiling);
    if (pos == exponentStart) return std::nullopt;
    d.exponent += negative ? -exponent : exponent;
  }
  if (pos != text.size()) return std::nullopt;
  // For an empty or all-zero string find_first_not_of gives npos, which the min turns into the
  // full length. "0.05" arrives as "005" with exponent -2 and leaves as "5", still with -2.
  d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
  if (d.digits.empty()) d = DecimalText{false, "0", 0};
  return d;
}

std::string ScaledDecimalText(bool negative, std::string_view magnitude, int decimals) {
  assert(decimals >= 0 && !magnitude.empty());
  const std::size_t point = std::size_t(decimals);
  // Pads so that at least one digit stands before the point: "5" with 3 decimals becomes "0005",
  // split into "0" and "005".
  std::string digits(magnitude.size() <= point ? point + 1 - magnitude.size() : 0, '0');
  digits += magnitude;
  std::string whole = digits.substr(0, digits.size() - point);
  std::string fraction = digits.substr(digits.size() - point);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string out = negative && (whole != "0" || !fraction.empty()) ? "-" : "";
  out += whole;
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

}  // namespace nodra

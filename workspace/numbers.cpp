#include "workspace/numbers.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "workspace/leading_digits.h"
#include "workspace/math/shortest_decimal.h"
#include "workspace/plain_decimal.h"

namespace nodra {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// An integer in the syntax shared by integer parsing and the exponent of a real:
// an optional sign, then decimal digits or "$" and hexadecimal digits. Reads from
// `pos` and leaves it at the first character not used. The magnitude saturates
// just above 2^32, which is enough for every range check of the callers.
struct IntegerSyntax {
  bool ok = false;
  bool negative = false;
  bool hex = false;
  std::uint64_t magnitude = 0;
};

IntegerSyntax ReadIntegerSyntax(std::string_view text, std::size_t& pos) {
  constexpr std::uint64_t kSaturation = (std::uint64_t{1} << 33);
  IntegerSyntax r;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    r.negative = text[pos] == '-';
    ++pos;
  }
  if (pos < text.size() && text[pos] == '$') {
    r.hex = true;
    ++pos;
    std::size_t first = pos;
    for (int d; pos < text.size() && (d = HexDigitValue(text[pos])) >= 0; ++pos)
      r.magnitude = std::min(kSaturation, r.magnitude * 16 + std::uint64_t(d));
    r.ok = pos > first;
    return r;
  }
  std::size_t first = pos;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos)
    r.magnitude = std::min(kSaturation, r.magnitude * 10 + std::uint64_t(text[pos] - '0'));
  r.ok = pos > first;
  return r;
}

std::size_t SkipBlanks(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;  // blanks only, not tabs
  return pos;
}

NumberParse ParseFailure(std::size_t pos) {
  NumberParse r;
  r.errorPosition = int(pos) + 1;
  return r;
}

// The C locale, for conversions that must not follow the user's settings.
locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// digits × 10^exponent, correctly rounded to extended; not finite on overflow.
Extended DecimalToExtended(const std::string& digits, long exponent) {
  const std::string text = digits + "e" + std::to_string(exponent);
  return strtold_l(text.c_str(), nullptr, CLocale());
}

// Adds one unit in the last place of a digit string; returns true when the carry
// runs out of the front (the digits are then all "0").
bool IncrementDigits(char* digits, std::size_t count) {
  for (std::size_t i = count; i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

// The same on a string, which then grows to "1000...", one longer.
void IncrementDigits(std::string& digits) {
  if (IncrementDigits(digits.data(), digits.size())) digits.insert(digits.begin(), '1');
}

// Appends a decimal integer, "-" for negatives.
void AppendInteger(std::string& text, int value) {
  char buffer[12];
  char* end = buffer + sizeof buffer;
  char* p = end;
  unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
  do {
    *--p = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  text.append(p, std::size_t(end - p));
}

std::string NonFiniteText(Extended x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

std::string& DecimalSymbolStorage() {
  static std::string symbol = ".";
  return symbol;
}

}  // namespace

NumberParse ParseNumber(std::string_view text) {
  // A text that cannot begin a number (an empty cell, the forbidden mark "x") goes
  // straight to the general reading, which refuses it at once.
  const bool mayBeNumber =
      !text.empty() && (IsDigit(text[0]) || text[0] == ' ' || text[0] == '+' || text[0] == '-' || text[0] == '.');
  if (const std::optional<Extended> plain = mayBeNumber ? ParsePlainDecimal(text) : std::nullopt) {
    NumberParse r;
    r.ok = true;
    r.value = *plain;
    return r;
  }
  return ParseNumberInGeneral(text);
}

NumberParse ParseNumberInGeneral(std::string_view text) {
  std::size_t pos = SkipBlanks(text);
  if (pos == text.size()) return ParseFailure(pos);

  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') {
    negative = text[pos] == '-';
    ++pos;
  }

  // The digits of the mantissa without the point, and the power of ten they need.
  std::string digits;
  long decimalExponent = 0;
  const std::size_t mantissaStart = pos;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) digits += text[pos];
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
      digits += text[pos];
      --decimalExponent;
    }
  }
  if (pos == mantissaStart) return ParseFailure(pos);

  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    const std::size_t exponentStart = pos;
    IntegerSyntax exponent = ReadIntegerSyntax(text, pos);
    if (!exponent.ok) return ParseFailure(pos);
    // It must fit 16 signed bits and lie strictly inside -4999..4999; the second
    // condition implies the first.
    if (exponent.magnitude >= 4999) return ParseFailure(exponentStart);
    decimalExponent += exponent.negative ? -long(exponent.magnitude) : long(exponent.magnitude);
  }

  if (pos != text.size()) return ParseFailure(pos);

  // The digits alone are a value in extended precision first, then scaled: both
  // must stay inside the extended range.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) digits = "0";
  if (digits.size() > std::size_t(std::numeric_limits<Extended>::max_exponent10) &&
      !std::isfinite(DecimalToExtended(digits, 0)))
    return ParseFailure(text.size());
  Extended value = DecimalToExtended(digits, decimalExponent);
  if (!std::isfinite(value)) return ParseFailure(text.size());

  NumberParse r;
  r.ok = true;
  r.value = negative ? -value : value;
  return r;
}

IntegerParse ParseInteger(std::string_view text) {
  std::size_t pos = SkipBlanks(text);
  if (pos == text.size()) return {};
  IntegerSyntax parsed = ReadIntegerSyntax(text, pos);
  if (!parsed.ok || pos != text.size()) return {};

  std::int64_t value;
  if (parsed.hex) {
    // Up to 32 bits of value, read as a signed 32-bit pattern.
    if (parsed.magnitude > 0xFFFFFFFFu) return {};
    auto bits = static_cast<std::uint32_t>(parsed.magnitude);
    if (parsed.negative) bits = 0u - bits;
    value = static_cast<std::int32_t>(bits);
  } else {
    value = parsed.negative ? -std::int64_t(parsed.magnitude) : std::int64_t(parsed.magnitude);
    if (value < INT32_MIN || value > INT32_MAX) return {};
  }
  return {true, static_cast<std::int32_t>(value)};
}

namespace {

// The 18 leading digits a value is shown by. A stored value (one a Real6 holds)
// shows the shortest decimal that stores as it: the 0.1 or 22.2 a student typed,
// not the 0.100000000000023 or 22.2000000000116 of its binary image. A whole number
// below 10^15 keeps its own digits (all of them fit the general format), and a
// value no Real6 holds (a working value never stored) its own leading digits.
LeadingDigits ShownDigits(Extended x) {
  const Extended magnitude = std::fabs(x);
  const bool wholeInFull = magnitude < 1e15L && magnitude == std::trunc(magnitude);
  if (wholeInFull || !IsReal6Value(x)) return LeadingDigitsOf(x);
  const ShortestDecimal shortest = ShortestDecimalOf(Real6(x));
  char buffer[24];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, shortest.digits);
  const int count = int(written.ptr - buffer);
  LeadingDigits shown;
  shown.digits.fill('0');
  std::memcpy(shown.digits.data(), buffer, std::size_t(std::min(count, int(shown.digits.size()))));
  shown.exponent = shortest.exponent + count - 1;
  return shown;
}

// The general format with the given decimal separator, appended to `text`.
void AppendGeneral(std::string& text, Extended x, std::string_view separator) {
  if (x == 0) {
    text += '0';
    return;
  }
  if (!std::isfinite(x)) {
    text += NonFiniteText(x);
    return;
  }

  // 18 digits rounded to nearest, then 15 rounded half up on the 16th.
  const LeadingDigits leading = ShownDigits(x);
  char digits[15];
  std::memcpy(digits, leading.digits.data(), sizeof digits);
  int exponent = leading.exponent + 1;  // |x| = 0.d1d2... × 10^exponent
  if (leading.digits[15] >= '5' && IncrementDigits(digits, sizeof digits)) {
    digits[0] = '1';  // 99...9 rounded up: 10...0, one place higher
    ++exponent;
  }
  int k = int(sizeof digits);
  while (k > 1 && digits[k - 1] == '0') --k;
  const std::string_view kept(digits, std::size_t(k));

  if (x < 0) text += '-';
  if (exponent >= -3 && exponent <= 15) {
    if (exponent > 0) {
      text += kept.substr(0, std::size_t(std::min(k, exponent)));
      if (k < exponent) text.append(std::size_t(exponent - k), '0');
      if (k > exponent) {
        text += separator;
        text += kept.substr(std::size_t(exponent));
      }
    } else {
      text += '0';
      text += separator;
      text.append(std::size_t(-exponent), '0');
      text += kept;
    }
  } else {
    text += kept[0];
    if (k > 1) {
      text += separator;
      text += kept.substr(1);
    }
    text += 'E';
    AppendInteger(text, exponent - 1);
  }
}

std::string FormatGeneral(Extended x, std::string_view separator) {
  std::string text;
  AppendGeneral(text, x, separator);
  return text;
}

}  // namespace

std::string FormatNumber(Extended x) { return FormatGeneral(x, DecimalSymbol()); }

void AppendNumber(std::string& text, Extended x) { AppendGeneral(text, x, DecimalSymbol()); }

std::string FormatFixed(Extended x, int width, int decimals) {
  decimals = std::clamp(decimals, 0, 18);
  std::string text;
  if (!std::isfinite(x)) {
    text = NonFiniteText(x);
  } else if (std::fabs(x) >= 1e36L) {
    // Too wide for plain digits: the general format's 15 significant digits and
    // exponent, with the point as everywhere in this format.
    text = FormatGeneral(x, ".");
  } else {
    // Digits of the integer part and `decimals` decimals, from the 18 leading
    // significant digits, the first dropped one rounding half away from zero.
    std::string digits;  // value = digits × 10^-decimals
    if (x != 0) {
      const LeadingDigits leading = ShownDigits(x);
      const std::string all(leading.digits.data(), leading.digits.size());
      const int kept = leading.exponent + 1 + decimals;  // digits at or above 10^-decimals
      if (kept >= 18) {
        digits = all + std::string(std::size_t(kept - 18), '0');
      } else if (kept >= 0) {
        digits = all.substr(0, std::size_t(kept));
        if (all[std::size_t(kept)] >= '5') IncrementDigits(digits);
      }
    }
    std::size_t firstNonZero = digits.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    digits = zero ? "" : digits.substr(firstNonZero);
    if (digits.size() < std::size_t(decimals) + 1) digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    text = (x < 0 && !zero) ? "-" : "";
    text += digits.substr(0, digits.size() - std::size_t(decimals));
    if (decimals > 0) text += "." + digits.substr(digits.size() - std::size_t(decimals));
  }
  if (int(text.size()) < width) text.insert(0, std::size_t(width) - text.size(), ' ');
  return text;
}

std::string FormatInteger(long long value) { return std::to_string(value); }

const std::string& DecimalSymbol() { return DecimalSymbolStorage(); }

void SetDecimalSymbol(std::string symbol) {
  DecimalSymbolStorage() = symbol.empty() ? std::string(".") : std::move(symbol);
}

std::string DecimalSymbolFromLocale() {
  // A private locale object: the process-wide C locale stays as it is.
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return ".";
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  std::string symbol = (radix && *radix) ? radix : ".";
  freelocale(user);
  return symbol;
}

}  // namespace nodra

#pragma once
// Conversions between the texts of cells and fields and numbers, as the windows,
// reports and exports use them.
//
//   ParseNumber("  12.5") -> {ok, 12.5}      FormatNumber(2.0L / 3) -> "0.666666666666667"
//   ParseInteger("$1F")   -> {ok, 31}        FormatFixed(12.5, 8, 2) -> "   12.50"
#include <cstdint>
#include <string>
#include <string_view>

#include "workspace/real6.h"

namespace nodra {

struct NumberParse {
  bool ok = false;
  Extended value = 0;     // 0 on failure
  int errorPosition = 0;  // first unusable character, counted from 1; 0 on success
};

// A real in the system's syntax: leading blanks, sign, digits with "." (always a
// point, whatever the locale), an optional exponent "E"/"e" in integer syntax.
NumberParse ParseNumber(std::string_view text);

// The same reading by the general route alone, every digit through the C library's
// conversion; ParseNumber takes a quicker route for plain decimals and gives the
// same result, bit for bit.
NumberParse ParseNumberInGeneral(std::string_view text);

struct IntegerParse {
  bool ok = false;
  std::int32_t value = 0;  // 0 on failure
};

// A signed 32-bit integer: leading blanks, sign, decimal digits or "$" and hex digits.
IntegerParse ParseInteger(std::string_view text);

// The low 16 bits of a parsed size, as a signed integer (70000 -> 4464).
inline std::int16_t LowWord(std::int32_t value) { return static_cast<std::int16_t>(value & 0xFFFF); }

// General format, at most 15 significant digits, the user's decimal symbol. A
// stored value shows the shortest decimal that stores as it (Real6(0.1L) -> "0.1");
// whole numbers below 10^15 and values no Real6 holds show their own digits.
std::string FormatNumber(Extended x);
// FormatNumber(x) appended to `text`, for lines built piece by piece.
void AppendNumber(std::string& text, Extended x);

// Fixed-point with exactly `decimals` decimals (0..18), right-aligned in `width`
// characters, never cut; the point is always ".". Rounds the digits FormatNumber
// shows, so a stored 2.675 gives 2.68 with two decimals, as typed.
std::string FormatFixed(Extended x, int width, int decimals);

// Plain decimal, "-" for negatives, no padding.
std::string FormatInteger(long long value);

// The user's decimal symbol, read once at start-up; "." until set.
const std::string& DecimalSymbol();
void SetDecimalSymbol(std::string symbol);  // an empty symbol means "."

// The decimal symbol of the user's regional settings (LC_NUMERIC of the
// environment), "." when there is none. Leaves the process's C locale untouched.
std::string DecimalSymbolFromLocale();

}  // namespace nodra

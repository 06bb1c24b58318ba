#include "workspace/plain_decimal.h"

#include <array>
#include <cstdint>

#include "workspace/exact_powers_of_ten.h"

namespace nodra {

namespace {

constexpr int kMaxSignificantDigits = 19;  // 10^19 - 1 < 2^64

constexpr std::array<std::uint64_t, kMaxSignificantDigits + 1> kIntegerPowers = [] {
  std::array<std::uint64_t, kMaxSignificantDigits + 1> p{};
  p[0] = 1;
  for (int k = 1; k <= kMaxSignificantDigits; ++k) p[std::size_t(k)] = p[std::size_t(k) - 1] * 10;
  return p;
}();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Extended> ParsePlainDecimal(std::string_view text) {
  std::size_t pos = 0;
  const std::size_t size = text.size();
  while (pos < size && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < size && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

  // The digits from the first to the last non-zero one make `significand`; `scale`
  // is the power of ten of its last digit.
  std::uint64_t significand = 0;
  int significantDigits = 0;
  int pendingZeros = 0;  // zeros after the last non-zero digit, not yet taken in
  auto takeDigit = [&](char c) {
    if (c == '0') {
      if (significantDigits > 0) ++pendingZeros;
      return true;
    }
    const int added = pendingZeros + 1;
    if (significantDigits + added > kMaxSignificantDigits) return false;
    significand = significand * kIntegerPowers[std::size_t(added)] + std::uint64_t(c - '0');
    significantDigits += added;
    pendingZeros = 0;
    return true;
  };
  const std::size_t mantissaStart = pos;
  for (; pos < size && IsDigit(text[pos]); ++pos)
    if (!takeDigit(text[pos])) return std::nullopt;
  int scale = pendingZeros;  // the integer part's trailing zeros
  if (pos < size && text[pos] == '.') {
    ++pos;
    for (int place = 1; pos < size && IsDigit(text[pos]); ++pos, ++place) {
      if (!takeDigit(text[pos])) return std::nullopt;
      if (text[pos] != '0') scale = -place;
    }
  }
  if (pos == mantissaStart) return std::nullopt;

  int exponent = 0;
  if (pos < size && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    bool exponentNegative = false;
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) exponentNegative = text[pos++] == '-';
    const std::size_t first = pos;
    for (; pos < size && IsDigit(text[pos]); ++pos) {
      exponent = exponent * 10 + (text[pos] - '0');
      if (exponent >= 4999) return std::nullopt;  // out of range: the general reading refuses it
    }
    if (pos == first) return std::nullopt;
    if (exponentNegative) exponent = -exponent;
  }
  if (pos != size) return std::nullopt;

  Extended value = 0;
  if (significand != 0) {
    int power = scale + exponent;
    // A power just above the exact ones moves into the significand while it fits.
    if (power > kMaxExactPowerOfTen) {
      const int moved = power - kMaxExactPowerOfTen;
      if (significantDigits + moved > kMaxSignificantDigits) return std::nullopt;
      significand *= kIntegerPowers[std::size_t(moved)];
      power = kMaxExactPowerOfTen;
    }
    if (power < -kMaxExactPowerOfTen) return std::nullopt;
    const Extended digits = Extended(significand);  // exact: below 2^64
    value = power >= 0 ? digits * kExactPowersOfTen[std::size_t(power)] : digits / kExactPowersOfTen[std::size_t(-power)];
  }
  return negative ? -value : value;
}

}  // namespace nodra

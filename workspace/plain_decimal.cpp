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

  // The digits from the first non-zero one on make `significand`, up to 19 of them;
  // beyond those only zeros may follow, which scale an integer part up and leave a
  // fraction as it is. `scale` is the power of ten of the significand's last digit.
  std::uint64_t significand = 0;
  int significantDigits = 0;
  int scale = 0;
  auto takeDigits = [&](int fractionStep) {
    for (unsigned digit; pos < size && (digit = unsigned(text[pos] - '0')) <= 9; ++pos) {
      if (significantDigits < kMaxSignificantDigits) {
        significand = significand * 10 + digit;  // below 10^19: no wrap
        significantDigits += significand != 0;
        scale -= fractionStep;
      } else if (digit != 0) {
        return false;
      } else {
        scale += 1 - fractionStep;
      }
    }
    return true;
  };
  const std::size_t mantissaStart = pos;
  if (!takeDigits(0)) return std::nullopt;
  if (pos < size && text[pos] == '.') {
    ++pos;
    if (!takeDigits(1)) return std::nullopt;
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
    // Trailing zeros the significand took in give back their places when needed.
    while (power < -kMaxExactPowerOfTen && significand % 10 == 0) {
      significand /= 10;
      --significantDigits;
      ++power;
    }
    // A power just above the exact ones moves into the significand while it fits.
    if (power > kMaxExactPowerOfTen) {
      const int moved = power - kMaxExactPowerOfTen;
      if (significantDigits + moved > kMaxSignificantDigits) return std::nullopt;
      significand *= kIntegerPowers[std::size_t(moved)];
      power = kMaxExactPowerOfTen;
    }
    if (power < -kMaxExactPowerOfTen) return std::nullopt;
    const Extended digits = Extended(significand);  // exact: below 2^64
    value =
        power >= 0 ? digits * kExactPowersOfTen[std::size_t(power)] : digits / kExactPowersOfTen[std::size_t(-power)];
  }
  return negative ? -value : value;
}

}  // namespace nodra

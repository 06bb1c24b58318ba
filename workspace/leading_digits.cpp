#include "workspace/leading_digits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "workspace/exact_powers_of_ten.h"

namespace nodra {

namespace {

constexpr std::uint64_t kLowest18 = 100000000000000000ULL;   // 10^17
constexpr std::uint64_t kBeyond18 = 1000000000000000000ULL;  // 10^18

// The unbiased binary exponent of a finite, non-zero extended: 2^e <= |x| < 2^(e+1).
int BinaryExponent(Extended x) {
  unsigned char raw[sizeof(Extended)];
  std::memcpy(raw, &x, sizeof(Extended));
  std::uint16_t signAndExponent;
  std::memcpy(&signAndExponent, raw + 8, 2);
  return int(signAndExponent & 0x7FFFu) - 16383;
}

// |x| × 10^(17 - exponent), one correctly rounded operation; nullopt when the
// power is not exact.
std::optional<Extended> Scaled(Extended magnitude, int exponent) {
  const int power = 17 - exponent;
  if (power > kMaxExactPowerOfTen || power < -kMaxExactPowerOfTen) return std::nullopt;
  return power >= 0 ? magnitude * kExactPowersOfTen[std::size_t(power)]
                    : magnitude / kExactPowersOfTen[std::size_t(-power)];
}

// The nine decimal digits of a value below 10^9, leading zeros included, two at a time.
void WriteNineDigits(char* out, std::uint32_t value) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  for (int i = 7; i >= 1; i -= 2, value /= 100) std::memcpy(out + i, kPairs + 2 * std::size_t(value % 100), 2);
  out[0] = char('0' + value);
}

}  // namespace

LeadingDigits LeadingDigitsByLibrary(Extended x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(x));
  // The radix character follows the C locale of the moment; read digits only.
  LeadingDigits r;
  std::size_t count = 0;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9' && count < r.digits.size()) r.digits[count++] = *p;
  if (*p == 'e') r.exponent = std::atoi(p + 1);
  return r;
}

std::optional<LeadingDigits> LeadingDigitsByScaling(Extended x) {
  const Extended magnitude = std::fabs(x);
  // 10^estimate <= 2^e <= |x|, and |x| < 2^(e+1) < 10^(estimate + 2).
  int exponent = int(std::floor(BinaryExponent(magnitude) * 0.30102999566398119521));
  std::optional<Extended> scaled = Scaled(magnitude, exponent);
  if (scaled && *scaled >= Extended(kBeyond18)) scaled = Scaled(magnitude, ++exponent);
  if (!scaled) return std::nullopt;

  // The scaled value lies within half a unit in its last place of the exact one,
  // and below 2^60 a unit there divides one half: a fraction other than one half
  // keeps at least a whole unit from it, so the exact value rounds to the same
  // integer. On one half the exact value may lie either side, or on it (which the
  // library rounds to even): the library decides.
  const Extended y = *scaled;
  std::uint64_t whole = std::uint64_t(y);
  const Extended fraction = y - Extended(whole);  // exact
  if (fraction == 0.5L) return std::nullopt;
  if (fraction > 0.5L) ++whole;
  if (whole == kBeyond18) {  // 9.99...95 rounds up to the next power of ten
    whole = kLowest18;
    ++exponent;
  }
  if (whole < kLowest18 || whole >= kBeyond18) return std::nullopt;

  LeadingDigits r;
  WriteNineDigits(r.digits.data(), std::uint32_t(whole / 1000000000));
  WriteNineDigits(r.digits.data() + 9, std::uint32_t(whole % 1000000000));
  r.exponent = exponent;
  return r;
}

LeadingDigits LeadingDigitsOf(Extended x) {
  if (const std::optional<LeadingDigits> quick = LeadingDigitsByScaling(x)) return *quick;
  return LeadingDigitsByLibrary(x);
}

}  // namespace nodra

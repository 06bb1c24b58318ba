#include "workspace/math/exact_decimal.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "workspace/math/shortest_decimal.h"

namespace nodra {

namespace {

constexpr int kLimbs = 5;
using Limbs = std::array<std::uint64_t, kLimbs>;

// The largest power of ten that an amount needs: a Real6 below 2^127 < 10^39,
// in units of 10^-55.
constexpr int kMaxPowerOfTen = 94;

// 10^k as a 320-bit integer, k = 0..kMaxPowerOfTen.
const Limbs& BigPowerOfTen(int k) {
  static const auto table = [] {
    std::array<Limbs, kMaxPowerOfTen + 1> t{};
    t[0][0] = 1;
    for (int i = 1; i <= kMaxPowerOfTen; ++i) {
      unsigned __int128 carry = 0;
      for (int l = 0; l < kLimbs; ++l) {
        const unsigned __int128 p = static_cast<unsigned __int128>(t[i - 1][l]) * 10u + carry;
        t[i][l] = static_cast<std::uint64_t>(p);
        carry = p >> 64;
      }
    }
    return t;
  }();
  assert(k >= 0 && k <= kMaxPowerOfTen);
  return table[std::size_t(k)];
}

// power x c; the product fits.
Limbs Times(const Limbs& power, std::uint64_t c) {
  Limbs out{};
  unsigned __int128 carry = 0;
  for (int l = 0; l < kLimbs; ++l) {
    const unsigned __int128 p = static_cast<unsigned __int128>(power[l]) * c + carry;
    out[l] = static_cast<std::uint64_t>(p);
    carry = p >> 64;
  }
  assert(carry == 0);
  return out;
}

// The 64-bit significand of an extended value (explicit leading bit).
std::uint64_t Significand(Extended x) {
  std::uint64_t s;
  std::memcpy(&s, &x, sizeof s);
  return s;
}

}  // namespace

ExactDecimal ExactDecimal::FromReal6(const Real6& x) {
  ExactDecimal a;
  if ((x.bytes()[5] & 0x80u) != 0) return a;  // negative
  const ShortestDecimal shortest = ShortestDecimalOf(x);
  if (shortest.digits == 0) return a;
  assert(shortest.exponent >= kUnitExponent);
  a.limbs_ = Times(BigPowerOfTen(shortest.exponent - kUnitExponent), shortest.digits);  // in units of 10^-55
  return a;
}

std::string ExactDecimal::digits() const {
  constexpr std::uint64_t kChunk = 10000000000000000000ull;  // 10^19
  Limbs rest = limbs_;
  std::vector<std::uint64_t> chunks;  // base 10^19, least significant first
  bool zero;
  do {
    zero = true;
    unsigned __int128 remainder = 0;
    for (int l = kLimbs - 1; l >= 0; --l) {
      const unsigned __int128 cur = (remainder << 64) | rest[l];
      rest[l] = static_cast<std::uint64_t>(cur / kChunk);
      remainder = cur % kChunk;
      zero = zero && rest[l] == 0;
    }
    chunks.push_back(static_cast<std::uint64_t>(remainder));
  } while (!zero);
  std::string out = std::to_string(chunks.back());
  for (std::size_t i = chunks.size() - 1; i-- > 0;) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%019llu", static_cast<unsigned long long>(chunks[i]));
    out += buffer;
  }
  return out;
}

Extended ExactDecimal::toExtended() const {
  if (isZero()) return 0;
  const std::string text = digits() + "e" + std::to_string(kUnitExponent);
  return std::strtold(text.c_str(), nullptr);
}

Extended ExactDecimal::integerToExtended(bool& exact) const {
  int top = kLimbs - 1;
  while (top >= 0 && limbs_[top] == 0) --top;
  exact = true;
  if (top < 0) return 0;
  const int highBit = 64 * top + 63 - std::countl_zero(limbs_[top]);
  if (highBit < 64) return static_cast<Extended>(limbs_[0]);

  // The 64 bits from highBit down, rounded to nearest (ties to even) by the rest.
  const int low = highBit - 63;
  std::uint64_t window = limbs_[low / 64] >> (low % 64);
  if (low % 64 != 0) window |= limbs_[low / 64 + 1] << (64 - low % 64);
  const bool roundBit = (limbs_[(low - 1) / 64] >> ((low - 1) % 64)) & 1u;
  bool sticky = false;
  for (int l = 0; l < (low - 1) / 64; ++l) sticky = sticky || limbs_[l] != 0;
  if (const int restBits = (low - 1) % 64; restBits != 0)
    sticky = sticky || (limbs_[(low - 1) / 64] & ((std::uint64_t{1} << restBits) - 1)) != 0;
  exact = !roundBit && !sticky;

  int exponent = low;
  if (roundBit && (sticky || (window & 1u)) && ++window == 0) {  // carried out of 64 bits
    window = std::uint64_t{1} << 63;
    ++exponent;
  }
  return std::ldexp(static_cast<Extended>(window), exponent);
}

Real6 ExactDecimal::toReal6() const {
  if (isZero()) return Real6();
  // Fast: within 1.5 units of the 64th bit of the exact value. That decides the
  // Real6 unless the value lies close to a rounding boundary of the store (bit 41
  // set and nothing below) or to the smallest Real6; then take the exact way.
  static const Extended unitsPerOne = std::strtold(("1e" + std::to_string(-kUnitExponent)).c_str(), nullptr);
  bool exact;
  const Extended approx = integerToExtended(exact) / unitsPerOne;
  const std::uint64_t below = Significand(approx) & 0xFFFFFFu;
  const bool nearBoundary = below >= 0x800000u - 16 && below <= 0x800000u + 16;
  const bool nearSmallest = std::fabs(approx - kReal6Min) < kReal6Min * 0x1p-56L;
  if (!nearBoundary && !nearSmallest) return Real6(approx);
  return Real6(toExtended());
}

std::string ExactDecimal::toString() const {
  const std::size_t fraction = std::size_t(-kUnitExponent);
  std::string d = digits();
  if (d.size() <= fraction) d = std::string(fraction + 1 - d.size(), '0') + d;
  std::string text = d.substr(0, d.size() - fraction) + "." + d.substr(d.size() - fraction);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace nodra

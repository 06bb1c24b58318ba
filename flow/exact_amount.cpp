#include "flow/exact_amount.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace nodra::flow {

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

// 10^k in extended, correctly rounded, k = -60..60.
Extended PowerOfTen(int k) {
  constexpr int kLow = -60, kHigh = 60;
  static const auto table = [] {
    std::array<Extended, kHigh - kLow + 1> t{};
    for (int i = kLow; i <= kHigh; ++i) {
      const std::string text = "1e" + std::to_string(i);
      t[std::size_t(i - kLow)] = std::strtold(text.c_str(), nullptr);
    }
    return t;
  }();
  assert(k >= kLow && k <= kHigh);
  return table[std::size_t(k - kLow)];
}

// The 64-bit significand of an extended value (explicit leading bit).
std::uint64_t Significand(Extended x) {
  std::uint64_t s;
  std::memcpy(&s, &x, sizeof s);
  return s;
}

}  // namespace

ExactAmount ExactAmount::FromReal6(const Real6& x) {
  ExactAmount a;
  const Real6::Bytes& b = x.bytes();
  if (b[0] == 0 || (b[5] & 0x80u) != 0) return a;  // zero or negative

  // Every decimal within `limit` of v stores as x: the half gap to the nearest
  // neighbour (the lower gap is half as wide at the bottom of a binade), less a
  // margin that covers the rounding of the check below.
  const Extended v = x.load();
  const bool binadeBottom = (Significand(v) << 1) == 0;
  const Extended halfGap = std::ldexp(Extended(1), int(b[0]) - 129 - (binadeBottom ? 41 : 40));
  const Extended limit = halfGap * (1 - 0x1p-16L);

  const int leading = int(std::floor(std::log10(v)));
  std::uint64_t c = 0;
  int t = 0;
  for (int digits = 1; digits <= 17; ++digits) {
    t = std::max(leading - digits + 1, kUnitExponent);
    const Extended scaled = t >= 0 ? v / PowerOfTen(t) : v * PowerOfTen(-t);
    c = static_cast<std::uint64_t>(std::llround(scaled));
    if (c == 0) continue;
    const Extended candidate = t >= 0 ? Extended(c) * PowerOfTen(t) : Extended(c) / PowerOfTen(-t);
    if (std::fabs(candidate - v) < limit) break;
  }

  // c x 10^(t + 55) in units of 10^-55.
  const Limbs& power = BigPowerOfTen(t - kUnitExponent);
  unsigned __int128 carry = 0;
  for (int l = 0; l < kLimbs; ++l) {
    const unsigned __int128 p = static_cast<unsigned __int128>(power[l]) * c + carry;
    a.limbs_[l] = static_cast<std::uint64_t>(p);
    carry = p >> 64;
  }
  assert(carry == 0);
  return a;
}

ExactAmount& ExactAmount::operator+=(const ExactAmount& other) {
  unsigned carry = 0;
  for (int i = 0; i < kLimbs; ++i) {
    std::uint64_t sum;
    const bool c1 = __builtin_add_overflow(limbs_[i], other.limbs_[i], &sum);
    const bool c2 = __builtin_add_overflow(sum, std::uint64_t{carry}, &limbs_[i]);
    carry = unsigned(c1) | unsigned(c2);
  }
  assert(carry == 0);
  return *this;
}

ExactAmount& ExactAmount::operator-=(const ExactAmount& other) {
  unsigned borrow = 0;
  for (int i = 0; i < kLimbs; ++i) {
    std::uint64_t diff;
    const bool b1 = __builtin_sub_overflow(limbs_[i], other.limbs_[i], &diff);
    const bool b2 = __builtin_sub_overflow(diff, std::uint64_t{borrow}, &limbs_[i]);
    borrow = unsigned(b1) | unsigned(b2);
  }
  assert(borrow == 0);
  return *this;
}

std::string ExactAmount::digits() const {
  constexpr std::uint64_t kChunk = 10000000000000000000ull;  // 10^19
  Limbs rest = limbs_;
  std::string out;
  for (;;) {
    bool zero = true;
    unsigned __int128 remainder = 0;
    for (int l = kLimbs - 1; l >= 0; --l) {
      const unsigned __int128 cur = (remainder << 64) | rest[l];
      rest[l] = static_cast<std::uint64_t>(cur / kChunk);
      remainder = cur % kChunk;
      zero = zero && rest[l] == 0;
    }
    std::string chunk = std::to_string(static_cast<std::uint64_t>(remainder));
    if (!zero) chunk.insert(0, 19 - chunk.size(), '0');
    out.insert(0, chunk);
    if (zero) return out;
  }
}

Extended ExactAmount::toExtended() const {
  if (isZero()) return 0;
  const std::string text = digits() + "e" + std::to_string(kUnitExponent);
  return std::strtold(text.c_str(), nullptr);
}

Extended ExactAmount::integerToExtended(bool& exact) const {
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

Real6 ExactAmount::toReal6() const {
  if (isZero()) return Real6();
  // Fast: within 1.5 units of the 64th bit of the exact value. That decides the
  // Real6 unless the value lies close to a rounding boundary of the store (bit 41
  // set and nothing below) or to the smallest Real6; then take the exact way.
  bool exact;
  const Extended approx = integerToExtended(exact) / PowerOfTen(-kUnitExponent);
  const std::uint64_t below = Significand(approx) & 0xFFFFFFu;
  const bool nearBoundary = below >= 0x800000u - 16 && below <= 0x800000u + 16;
  const bool nearSmallest = std::fabs(approx - kReal6Min) < kReal6Min * 0x1p-56L;
  if (!nearBoundary && !nearSmallest) return Real6(approx);
  return Real6(toExtended());
}

std::string ExactAmount::toString() const {
  std::string d = digits();
  const std::size_t fraction = std::size_t(-kUnitExponent);
  if (d.size() <= fraction) d.insert(0, fraction + 1 - d.size(), '0');
  d.insert(d.size() - fraction, ".");
  while (d.back() == '0') d.pop_back();
  if (d.back() == '.') d.pop_back();
  return d;
}

}  // namespace nodra::flow

#include "workspace/math/exact_decimal.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// 10^k in extended, correctly rounded, for k = -60..60: element k + 60.
constexpr int kLowestPower = -60, kHighestPower = 60;
using PowerTable = std::array<Extended, kHighestPower - kLowestPower + 1>;
const PowerTable& PowersOfTen() {
  static const PowerTable table = [] {
    PowerTable t{};
    for (int k = kLowestPower; k <= kHighestPower; ++k) {
      const std::string text = "1e" + std::to_string(k);
      t[std::size_t(k - kLowestPower)] = std::strtold(text.c_str(), nullptr);
    }
    return t;
  }();
  return table;
}
Extended PowerOfTen(int k) {
  assert(k >= kLowestPower && k <= kHighestPower);
  return PowersOfTen()[std::size_t(k - kLowestPower)];
}

// 2^k in extended, built from its bits (k well inside the extended range).
Extended PowerOfTwo(int k) {
  const std::uint64_t significand = std::uint64_t{1} << 63;
  const auto biased = static_cast<std::uint16_t>(k + 16383);
  unsigned char raw[sizeof(Extended)] = {};
  std::memcpy(raw, &significand, 8);
  std::memcpy(raw + 8, &biased, 2);
  Extended x;
  std::memcpy(&x, raw, sizeof(Extended));
  return x;
}

// The 64-bit significand of an extended value (explicit leading bit).
std::uint64_t Significand(Extended x) {
  std::uint64_t s;
  std::memcpy(&s, &x, sizeof s);
  return s;
}

// y rounded toward zero, for 0 <= y < 2^63, as an integral extended: rounded to
// nearest in the current mode (std::rint, one x87 instruction), then stepped down
// where that went up. It stays in extended, because a conversion to an integer type
// sets the x87 rounding mode and back, which stalls the pipeline; of all the probes
// below only the chosen one is converted. Outside that range, and for NaN, it gives
// -2^63, as the processor's conversion to a 64-bit integer does.
Extended Truncated(Extended y) {
  const Extended c = std::rint(y);
  if (!(c >= -0x1p63L && c < 0x1p63L)) return -0x1p63L;
  return c > y && c > -0x1p63L ? c - 1 : c;
}

}  // namespace

ExactDecimal ExactDecimal::FromReal6(const Real6& x) {
  ExactDecimal a;
  const Real6::Bytes& b = x.bytes();
  if (b[0] == 0 || (b[5] & 0x80u) != 0) return a;  // zero or negative

  // x = significand x 2^(exponent - 39), the significand's leading bit at bit 39.
  std::uint64_t fraction = 0;
  for (int i = 0; i < 5; ++i) fraction |= std::uint64_t{b[1 + i]} << (8 * i);
  const std::uint64_t significand = (std::uint64_t{1} << 39) | (fraction & ((std::uint64_t{1} << 39) - 1));
  const int exponent = int(b[0]) - 129;
  if (exponent >= 0 && exponent <= 39) {  // an integer below 2^40: itself, exactly
    const int fractionBits = 39 - exponent;
    if ((significand & ((std::uint64_t{1} << fractionBits) - 1)) == 0) {
      a.limbs_ = Times(BigPowerOfTen(-kUnitExponent), significand >> fractionBits);
      return a;
    }
  }
  const Extended v = x.load();

  // Every decimal within `limit` of v stores as x: the half gap to the nearest
  // neighbour (the lower gap is half as wide at the bottom of a binade), less a
  // margin that covers the rounding of the check below.
  const bool binadeBottom = fraction == 0;
  const Extended halfGap = PowerOfTwo(exponent - (binadeBottom ? 41 : 40));
  const Extended limit = halfGap * (1 - 0x1p-16L);

  // The nearest decimal of `digits` significant digits, c x 10^t, if it is close
  // enough. A decimal of one digit more is never farther, so the fewest digits
  // that do are found by bisection; 17 always do. Products with the rounded
  // powers of ten stay within 2^-62 of v, far inside the margin.
  const PowerTable& tens = PowersOfTen();
  auto tenTo = [&](int k) { return tens[std::size_t(k - kLowestPower)]; };
  int leading = (exponent * 1233) >> 12;  // about log10 of 2^exponent; corrected next
  while (v >= tenTo(leading + 1)) ++leading;
  while (v < tenTo(leading)) --leading;
  auto nearest = [&](int digits, Extended& c, int& t) {
    t = std::max(leading - digits + 1, kUnitExponent);
    c = Truncated(v * tenTo(-t) + 0.5L);
    return (c != 0) & (std::fabs(c * tenTo(t) - v) < limit);  // no branch: probes run side by side
  };
  // A real typed with more digits than a Real6 holds (15, as the grid writes
  // them) takes 11 to 13, so those three are tried first, side by side; the
  // bisection then goes on below 11 (a short typed decimal) or above 13.
  Extended c = 0, c12, c13;
  int t = 0, t12, t13;
  const bool eleven = nearest(11, c, t);
  const bool twelve = nearest(12, c12, t12);
  const bool thirteen = nearest(13, c13, t13);
  int low, high;  // fewest digits that do: in (low, high]
  bool found;     // c and t hold the decimal of `high` digits
  if (eleven) {
    low = 0, high = 11, found = true;
  } else if (twelve) {
    low = 11, high = 12, found = true, c = c12, t = t12;
  } else if (thirteen) {
    low = 12, high = 13, found = true, c = c13, t = t13;
  } else {
    low = 13, high = 17, found = false;
  }
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    Extended midC;
    int midT;
    if (nearest(mid, midC, midT)) {
      high = mid;
      c = midC;
      t = midT;
      found = true;
    } else {
      low = mid;
    }
  }
  if (!found) {
    [[maybe_unused]] const bool close = nearest(high, c, t);
    assert(close);
  }

  // c x 10^t in units of 10^-55.
  a.limbs_ = Times(BigPowerOfTen(t - kUnitExponent), static_cast<std::uint64_t>(static_cast<long long>(c)));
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
  bool exact;
  const Extended approx = integerToExtended(exact) / PowerOfTen(-kUnitExponent);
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

#include "workspace/real6.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace nodra {

static_assert(std::endian::native == std::endian::little, "the layouts below are read byte 0 first");

namespace {

// The x87 extended format: 64-bit significand with explicit leading bit, then
// 15 bits of biased exponent and the sign.
struct ExtendedBits {
  std::uint64_t significand;
  int exponent;  // unbiased: value = significand / 2^63 * 2^exponent
  bool negative;
};

ExtendedBits Decompose(Extended x) {
  unsigned char raw[sizeof(Extended)];
  std::memcpy(raw, &x, sizeof(Extended));
  ExtendedBits bits{};
  std::memcpy(&bits.significand, raw, 8);
  std::uint16_t se;
  std::memcpy(&se, raw + 8, 2);
  bits.negative = (se & 0x8000u) != 0;
  bits.exponent = int(se & 0x7FFFu) - 16383;
  return bits;
}

Extended Compose(std::uint64_t significand, int exponent, bool negative) {
  unsigned char raw[sizeof(Extended)] = {};
  std::memcpy(raw, &significand, 8);
  auto se = static_cast<std::uint16_t>((exponent + 16383) | (negative ? 0x8000 : 0));
  std::memcpy(raw + 8, &se, 2);
  Extended x;
  std::memcpy(&x, raw, sizeof(Extended));
  return x;
}

// x rounded to the 40 significant bits of a Real6: the leading bit and 39 fraction
// bits, the next bit rounding half up in magnitude, a carry moving one binade up.
struct Rounded {
  bool zero = true;
  std::uint64_t kept = 0;  // 40 bits, the leading one at bit 39
  int exponent = 0;        // unbiased
  bool negative = false;
};

Rounded RoundTo40Bits(Extended x) {
  ExtendedBits bits = Decompose(x);
  if (bits.exponent == 16384) {  // the largest exponent field: infinities and NaNs
    if (std::isnan(x)) throw RunTimeError(kInvalidFloatingPointOperation);
    throw RunTimeError(kFloatingPointOverflow);
  }
  if (bits.exponent < -128) return {};  // below kReal6Min = 2^-128, zero included
  Rounded r{false, bits.significand >> 24, bits.exponent, bits.negative};
  if ((bits.significand >> 23) & 1u) ++r.kept;
  if (r.kept >> 40) {
    r.kept >>= 1;
    ++r.exponent;
  }
  if (r.exponent + 129 > 255) throw RunTimeError(kFloatingPointOverflow);
  return r;
}

}  // namespace

// The six bytes as the low 48 bits of an integer, byte 0 lowest (x86 order).
Real6::Real6(Extended x) {
  const Rounded r = RoundTo40Bits(x);
  if (r.zero) return;  // all bytes zero
  const std::uint64_t fraction = r.kept & ((std::uint64_t{1} << 39) - 1);
  const std::uint64_t packed = std::uint64_t(r.exponent + 129) | fraction << 8 | std::uint64_t(r.negative) << 47;
  std::memcpy(bytes_.data(), &packed, bytes_.size());
}

Extended RoundToReal6(Extended x) {
  const Rounded r = RoundTo40Bits(x);
  return r.zero ? 0.0L : Compose(r.kept << 24, r.exponent, r.negative);
}

bool IsReal6Value(Extended x) {
  if (x == 0) return true;
  const ExtendedBits bits = Decompose(x);
  // 40 significant bits, inside the exponents of a Real6 (infinities and NaNs fall outside).
  return bits.exponent >= -128 && bits.exponent <= 126 && (bits.significand & 0xFFFFFFu) == 0;
}

}  // namespace nodra

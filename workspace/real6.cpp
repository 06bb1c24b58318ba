#include "workspace/real6.h"

#include <cmath>
#include <cstring>

namespace nodra {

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
  if (std::isnan(x)) throw RunTimeError(kInvalidFloatingPointOperation);
  if (std::isinf(x)) throw RunTimeError(kFloatingPointOverflow);
  if (x == 0 || std::fabs(x) < kReal6Min) return {};
  ExtendedBits bits = Decompose(x);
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

Real6::Real6(Extended x) {
  const Rounded r = RoundTo40Bits(x);
  if (r.zero) return;  // all bytes zero
  std::uint64_t fraction = r.kept & ((std::uint64_t{1} << 39) - 1);
  for (int i = 0; i < 5; ++i) bytes_[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
  bytes_[0] = static_cast<std::uint8_t>(r.exponent + 129);
  if (r.negative) bytes_[5] |= 0x80u;
}

Extended RoundToReal6(Extended x) {
  const Rounded r = RoundTo40Bits(x);
  return r.zero ? 0.0L : Compose(r.kept << 24, r.exponent, r.negative);
}

Extended Real6::load() const {
  if (bytes_[0] == 0) return 0.0L;
  std::uint64_t fraction = 0;
  for (int i = 0; i < 5; ++i) fraction |= std::uint64_t{bytes_[1 + i]} << (8 * i);
  fraction &= (std::uint64_t{1} << 39) - 1;
  std::uint64_t significand = (std::uint64_t{1} << 63) | (fraction << 24);
  return Compose(significand, int(bytes_[0]) - 129, (bytes_[5] & 0x80u) != 0);
}

}  // namespace nodra

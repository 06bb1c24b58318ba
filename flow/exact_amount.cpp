#include "flow/exact_amount.h"

#include <bit>
#include <cassert>
#include <cmath>

namespace nodra::flow {

ExactAmount ExactAmount::FromReal6(const Real6& x) {
  ExactAmount a;
  const Real6::Bytes& b = x.bytes();
  const int e = b[0];
  if (e == 0 || (b[5] & 0x80u) != 0) return a;  // zero or negative

  std::uint64_t fraction = 0;
  for (int i = 0; i < 5; ++i) fraction |= std::uint64_t{b[1 + i]} << (8 * i);
  const std::uint64_t significand =  // the 39 fraction bits under the hidden one
      (std::uint64_t{1} << 39) | (fraction & ((std::uint64_t{1} << 39) - 1));

  // value = significand * 2^(e - 129 - 39); in units of 2^-167 that is significand << (e - 1).
  const int shift = e - 1;
  const int limb = shift / 64;
  const int bit = shift % 64;
  a.limbs_[limb] = significand << bit;
  if (bit != 0 && limb + 1 < kLimbs) a.limbs_[limb + 1] = significand >> (64 - bit);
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

Extended ExactAmount::toExtended() const {
  int top = kLimbs - 1;
  while (top >= 0 && limbs_[top] == 0) --top;
  if (top < 0) return 0.0L;

  const int highBit = 64 * top + 63 - std::countl_zero(limbs_[top]);
  auto bitAt = [this](int k) { return (limbs_[k / 64] >> (k % 64)) & 1u; };
  if (highBit < 64) return std::ldexp(static_cast<Extended>(limbs_[0]), kUnitExponent);  // exact

  // The 64 bits from highBit down, then round to nearest with the bits below.
  const int low = highBit - 63;
  std::uint64_t window = limbs_[low / 64] >> (low % 64);
  if (low % 64 != 0) window |= limbs_[low / 64 + 1] << (64 - low % 64);
  const bool roundBit = bitAt(low - 1) != 0;
  bool sticky = false;
  for (int k = 0; k < (low - 1) / 64 && !sticky; ++k) sticky = limbs_[k] != 0;
  const int restBits = (low - 1) % 64;
  if (!sticky && restBits != 0)
    sticky = (limbs_[(low - 1) / 64] & ((std::uint64_t{1} << restBits) - 1)) != 0;

  int exponent = low + kUnitExponent;
  if (roundBit && (sticky || (window & 1u))) {
    if (++window == 0) {  // carried out of 64 bits
      window = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  return std::ldexp(static_cast<Extended>(window), exponent);
}

}  // namespace nodra::flow

/*
 * Exact signed integer arithmetic on a sign flag and a magnitude of 32-bit limbs, least
 * significant first. Sums and differences both go through add, which compares signs and magnitudes
 * and then adds or subtracts limbs. Parsing and printing work in groups of nine digits, since 10^9
 * fits in one limb. Equality and magnitude comparison rely on one form per value, which trim
 * restores: no high zero limbs, and zero as an empty, non-negative magnitude.
 */
#include "workspace/math/big_integer.h"

#include <algorithm>

namespace nodra {

BigInteger::BigInteger(std::int64_t value) {
  negative_ = value < 0;
  // Negating in unsigned arithmetic keeps the lowest value, -2^63, from overflowing: its magnitude
  // is 2^63.
  std::uint64_t m = negative_ ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
  while (m != 0) {
    magnitude_.push_back(std::uint32_t(m));
    m >>= 32;
  }
}

BigInteger BigInteger::FromDigits(std::string_view digits) {
  BigInteger r;
  // Nine digits at a time.
  for (std::size_t at = 0; at < digits.size();) {
    const std::size_t take = std::min<std::size_t>(9, digits.size() - at);
    std::uint32_t chunk = 0, factor = 1;
    for (std::size_t k = 0; k < take; ++k) {
      chunk = chunk * 10 + std::uint32_t(digits[at + k] - '0');
      factor *= 10;
    }
    // Shifts by the digits actually taken, so a short last group fits: "12345678901" gives
    // 123456789, then 123456789 × 100 + 1.
    r.multiplySmall(factor);
    r += BigInteger(std::int64_t(chunk));
    at += take;
  }
  return r;
}

void BigInteger::trim() {
  while (!magnitude_.empty() && magnitude_.back() == 0) magnitude_.pop_back();
  if (magnitude_.empty()) negative_ = false;
}

BigInteger BigInteger::operator-() const {
  BigInteger r = *this;
  if (!r.isZero()) r.negative_ = !r.negative_;
  return r;
}

std::strong_ordering BigInteger::CompareMagnitudes(const Limbs& a, const Limbs& b) {
  // More limbs means larger only because neither operand has high zero limbs.
  if (a.size() != b.size()) return a.size() <=> b.size();
  for (std::size_t k = a.size(); k-- > 0;)
    if (a[k] != b[k]) return a[k] <=> b[k];
  return std::strong_ordering::equal;
}

void BigInteger::AddMagnitude(Limbs& a, const Limbs& b) {
  if (a.size() < b.size()) a.resize(b.size(), 0);
  std::uint64_t carry = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    const std::uint64_t sum = std::uint64_t(a[k]) + (k < b.size() ? b[k] : 0) + carry;
    a[k] = std::uint32_t(sum);
    carry = sum >> 32;
    // Past the end of b with no carry, the remaining limbs of a stay as they are.
    if (carry == 0 && k >= b.size()) break;
  }
  if (carry != 0) a.push_back(std::uint32_t(carry));
}

void BigInteger::SubtractMagnitude(Limbs& a, const Limbs& b) {
  std::int64_t borrow = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    std::int64_t d = std::int64_t(a[k]) - (k < b.size() ? std::int64_t(b[k]) : 0) - borrow;
    borrow = d < 0;
    // Borrows 2^32 from the next limb: 0 - 1 stores 4294967295 and takes 1 there.
    if (borrow) d += std::int64_t(1) << 32;
    a[k] = std::uint32_t(d);
    if (borrow == 0 && k >= b.size()) break;
  }
}

void BigInteger::add(const BigInteger& other, bool negateOther) {
  const bool otherNegative = other.isZero() ? false : (other.negative_ != negateOther);
  if (negative_ == otherNegative || isZero()) {
    if (isZero()) negative_ = otherNegative;
    AddMagnitude(magnitude_, other.magnitude_);
  } else if (CompareMagnitudes(magnitude_, other.magnitude_) >= 0) {
    SubtractMagnitude(magnitude_, other.magnitude_);
  } else {
    // Subtracts the smaller magnitude from a copy of the larger, as SubtractMagnitude requires: 3
    // - 5 gives 2 with the sign of -5.
    Limbs m = other.magnitude_;
    SubtractMagnitude(m, magnitude_);
    magnitude_ = std::move(m);
    negative_ = otherNegative;
  }
  trim();
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
  add(other, false);
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
  add(other, true);
  return *this;
}

BigInteger& BigInteger::multiplySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : magnitude_) {
    // Cannot overflow: (2^32-1)^2 plus a carry below 2^32 stays under 2^64.
    const std::uint64_t p = std::uint64_t(limb) * factor + carry;
    limb = std::uint32_t(p);
    carry = p >> 32;
  }
  if (carry != 0) magnitude_.push_back(std::uint32_t(carry));
  // A factor of 0 leaves zero limbs to remove.
  trim();
  return *this;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  if (a.negative_ != b.negative_) return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  const std::strong_ordering m = BigInteger::CompareMagnitudes(a.magnitude_, b.magnitude_);
  // Among negatives the larger magnitude is the lesser value, so the order is reversed.
  return a.negative_ ? 0 <=> m : m;
}

std::string BigInteger::toString() const {
  if (isZero()) return "0";
  Limbs m = magnitude_;
  std::string digits;
  // Divides by 10^9 repeatedly; each remainder gives nine digits.
  while (!m.empty()) {
    std::uint64_t rest = 0;
    for (std::size_t k = m.size(); k-- > 0;) {
      // As rest is below 10^9, the quotient fits in 32 bits.
      const std::uint64_t cur = (rest << 32) | m[k];
      m[k] = std::uint32_t(cur / 1'000'000'000);
      rest = cur % 1'000'000'000;
    }
    while (!m.empty() && m.back() == 0) m.pop_back();
    for (int k = 0; k < 9; ++k) {
      digits += char('0' + rest % 10);
      rest /= 10;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (negative_) digits += '-';
  std::reverse(digits.begin(), digits.end());
  return digits;
}

}  // namespace nodra

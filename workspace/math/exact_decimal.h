#pragma once
// An exact, non-negative decimal amount of flow, for the arithmetic of the flow
// solver. A capacity enters as the shortest decimal that stores as its Real6
// (the 0.1 a student typed, not 0.100000000000023), sums and differences are
// exact, and a flow leaves by one store to Real6, as if typed as that decimal.
//
//   ExactDecimal a = ExactDecimal::FromReal6(Real6(0.1L));
//   a += ExactDecimal::FromReal6(Real6(0.2L));   // exactly 0.3
//   Real6 flow = a.toReal6();                   // == Real6(0.3L)
//
// So a full arc has exactly no capacity left, conservation holds exactly, and
// decimal capacities give the flows of decimal arithmetic, with no remainders of
// binary rounding. Fixed point in units of 10^-55 over 320 bits: every Real6
// below 2^127 and every sum of up to 64 of them fits.
#include <array>
#include <cassert>
#include <compare>
#include <cstdint>
#include <string>

#include "workspace/real6.h"

namespace nodra {

class ExactDecimal {
 public:
  constexpr ExactDecimal() = default;

  // The shortest decimal whose store to Real6 gives x (ShortestDecimalOf). A
  // negative or zero x gives zero.
  static ExactDecimal FromReal6(const Real6& x);

  // Without a branch per limb: the solver asks on every arc it updates.
  bool isZero() const {
    static_assert(kLimbs == 5);
    return (limbs_[0] | limbs_[1] | limbs_[2] | limbs_[3] | limbs_[4]) == 0;
  }
  bool isPositive() const { return !isZero(); }

  // Inline, a carry chain of plain unsigned sums: the solver adds and subtracts on
  // every arc of every path.
  ExactDecimal& operator+=(const ExactDecimal& other) {
    std::uint64_t carry = 0;
    for (int i = 0; i < kLimbs; ++i) {
      const std::uint64_t a = limbs_[i];
      const std::uint64_t partial = a + other.limbs_[i];
      const std::uint64_t sum = partial + carry;
      carry = std::uint64_t(partial < a) + std::uint64_t(sum < partial);  // at most one of the two
      limbs_[i] = sum;
    }
    assert(carry == 0);
    return *this;
  }
  // Requires *this >= other.
  ExactDecimal& operator-=(const ExactDecimal& other) {
    std::uint64_t borrow = 0;
    for (int i = 0; i < kLimbs; ++i) {
      const std::uint64_t a = limbs_[i];
      const std::uint64_t partial = a - other.limbs_[i];
      const std::uint64_t difference = partial - borrow;
      borrow = std::uint64_t(partial > a) + std::uint64_t(difference > partial);  // at most one of the two
      limbs_[i] = difference;
    }
    assert(borrow == 0);
    return *this;
  }

  friend ExactDecimal operator+(ExactDecimal a, const ExactDecimal& b) { return a += b; }
  friend ExactDecimal operator-(ExactDecimal a, const ExactDecimal& b) { return a -= b; }

  friend std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b) {
    for (int i = kLimbs - 1; i >= 0; --i)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
  }
  friend bool operator==(const ExactDecimal& a, const ExactDecimal& b) = default;

  // Correctly rounded to extended.
  Extended toExtended() const;
  // Stored as the decimal would be when typed: correctly rounded to extended, then
  // to Real6. Monotone, and FromReal6(x).toReal6() is x. Throws RunTimeError
  // "Floating point overflow" beyond the Real6 range.
  Real6 toReal6() const;

  // The decimal digits, e.g. "0.3" (for tests and messages).
  std::string toString() const;

 private:
  static constexpr int kLimbs = 5;
  static constexpr int kUnitExponent = -55;  // the unit is 10^kUnitExponent

  // The integer in units of 10^-55, as decimal digits without leading zeros.
  std::string digits() const;
  // The integer rounded to nearest extended, and whether that was exact.
  Extended integerToExtended(bool& exact) const;

  std::array<std::uint64_t, kLimbs> limbs_{};  // least significant first
};

inline ExactDecimal Min(const ExactDecimal& a, const ExactDecimal& b) { return b < a ? b : a; }

}  // namespace nodra

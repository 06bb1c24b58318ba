#pragma once
// An exact non-negative amount of flow: any sum of Real6 magnitudes, held in
// fixed point without rounding. Every positive Real6 is a multiple of 2^-167
// below 2^127, so 320 bits hold every sum of up to 2^26 of them.
//
//   ExactAmount a = ExactAmount::FromReal6(Real6(0.1L));
//   a += ExactAmount::FromReal6(Real6(0.2L));   // exact, no rounding
//   Real6 stored = a.toExtended();              // rounded once, here
//
// The flow solver keeps its residuals and flows this way, so that saturating an
// arc leaves exactly nothing and conservation holds exactly until the result is
// stored.
#include <array>
#include <compare>
#include <cstdint>

#include "workspace/real6.h"

namespace nodra::flow {

class ExactAmount {
 public:
  constexpr ExactAmount() = default;

  // A negative or zero Real6 gives zero.
  static ExactAmount FromReal6(const Real6& x);

  bool isZero() const {
    for (std::uint64_t limb : limbs_)
      if (limb != 0) return false;
    return true;
  }
  bool isPositive() const { return !isZero(); }

  ExactAmount& operator+=(const ExactAmount& other);
  // Requires *this >= other.
  ExactAmount& operator-=(const ExactAmount& other);

  friend ExactAmount operator+(ExactAmount a, const ExactAmount& b) { return a += b; }
  friend ExactAmount operator-(ExactAmount a, const ExactAmount& b) { return a -= b; }

  friend std::strong_ordering operator<=>(const ExactAmount& a, const ExactAmount& b) {
    for (int i = kLimbs - 1; i >= 0; --i)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    return std::strong_ordering::equal;
  }
  friend bool operator==(const ExactAmount& a, const ExactAmount& b) = default;

  // The amount rounded to nearest (ties to even), as an extended result would be.
  Extended toExtended() const;

 private:
  static constexpr int kLimbs = 5;
  static constexpr int kUnitExponent = -167;  // the value of bit 0 is 2^kUnitExponent

  std::array<std::uint64_t, kLimbs> limbs_{};  // least significant first
};

inline ExactAmount Min(const ExactAmount& a, const ExactAmount& b) { return b < a ? b : a; }

}  // namespace nodra::flow

#pragma once
// The shortest decimal that stores as a given Real6: the number a student typed,
// found again from its 40-bit image. Every text that shows a stored value and the
// exact arithmetic of the flow solver start from it.
//
//   ShortestDecimalOf(Real6(0.1L))    -> {1, -1}       0.1, not 0.100000000000023
//   ShortestDecimalOf(Real6(22.2L))   -> {222, -1}
//   ShortestDecimalOf(Real6(-1500.0L)) -> {1500, 0}    the magnitude; a whole number as it is
//
// Fourteen significant digits always suffice for 40 bits; most values need far
// fewer, and those typed with more (the grid writes 15) take 11 to 13. A handful
// of probes, each one multiplication by a power of ten.
#include <cstdint>

#include "workspace/real6.h"

namespace nodra {

// The decimal digits × 10^exponent; the digits may end in zeros (10 × 10^37).
struct ShortestDecimal {
  std::uint64_t digits = 0;  // at most 17 decimal digits (in practice at most 14)
  int exponent = 0;
  bool operator==(const ShortestDecimal&) const = default;
};

// The decimal of fewest significant digits whose store to Real6 gives |x| (the
// sign is ignored); zero for zero. Whole numbers below 2^40 are themselves.
ShortestDecimal ShortestDecimalOf(const Real6& x);

}  // namespace nodra

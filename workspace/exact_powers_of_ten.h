#pragma once
// The powers of ten that extended precision holds exactly: 10^k = 2^k × 5^k, and
// 5^27 still fits the 64-bit significand. A product or quotient by one of them is
// the exact result rounded once.
#include <array>
#include <cstddef>

#include "workspace/real6.h"

namespace nodra {

inline constexpr int kMaxExactPowerOfTen = 27;

inline constexpr std::array<Extended, kMaxExactPowerOfTen + 1> kExactPowersOfTen = [] {
  std::array<Extended, kMaxExactPowerOfTen + 1> p{};
  p[0] = 1;
  for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
  return p;
}();

}  // namespace nodra

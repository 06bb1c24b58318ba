#pragma once
// An exact amount for the stepping-stone method started from any basis: a whole
// number of units plus infinitesimals ε_1 ≫ ε_2 ≫ ... ≫ ε_(m+n-1), one for each
// route of the start, compared value first and then coefficient by coefficient. Each
// start route k gets ε_k, so that every basic route of every later basis holds a
// positive amount (a route's coefficients are a row of the inverse basis times the
// start basis, never all zero) and no two giving routes of a loop tie: the method
// never stalls on a degenerate basis and never cycles. In a transportation tableau
// the coefficients are -1, 0 or 1.
//
//   LexAmount x{5, {}};                    // 5 exactly
//   LexAmount zero = LexAmount::Unit(0, 3);  // 0 + ε_1: basic, shown as 0
#include <algorithm>
#include <compare>
#include <cstdint>
#include <vector>

#include "transport/exact_numbers.h"

namespace nodra::transport {

struct LexAmount {
  Int128 value = 0;
  std::vector<std::int8_t> epsilons;  // coefficient k of ε_(k+1); missing ones are 0

  static LexAmount Unit(Int128 value, std::size_t k) {
    LexAmount a{value, std::vector<std::int8_t>(k + 1, 0)};
    a.epsilons[k] = 1;
    return a;
  }

  friend LexAmount operator+(const LexAmount& a, const LexAmount& b) { return Combine(a, b, 1); }
  friend LexAmount operator-(const LexAmount& a, const LexAmount& b) { return Combine(a, b, -1); }
  friend bool operator==(const LexAmount& a, const LexAmount& b) { return (a <=> b) == std::strong_ordering::equal; }
  friend std::strong_ordering operator<=>(const LexAmount& a, const LexAmount& b) {
    if (a.value != b.value) return a.value < b.value ? std::strong_ordering::less : std::strong_ordering::greater;
    const std::size_t size = std::max(a.epsilons.size(), b.epsilons.size());
    for (std::size_t k = 0; k < size; ++k) {
      const int x = k < a.epsilons.size() ? a.epsilons[k] : 0, y = k < b.epsilons.size() ? b.epsilons[k] : 0;
      if (x != y) return x <=> y;
    }
    return std::strong_ordering::equal;
  }

 private:
  static LexAmount Combine(const LexAmount& a, const LexAmount& b, int sign) {
    LexAmount out{sign > 0 ? a.value + b.value : a.value - b.value, a.epsilons};
    if (out.epsilons.size() < b.epsilons.size()) out.epsilons.resize(b.epsilons.size(), 0);
    for (std::size_t k = 0; k < b.epsilons.size(); ++k)
      out.epsilons[k] = std::int8_t(out.epsilons[k] + sign * b.epsilons[k]);
    while (!out.epsilons.empty() && out.epsilons.back() == 0) out.epsilons.pop_back();
    return out;
  }
};

inline bool IsPositive(const LexAmount& a) {
  if (a.value != 0) return a.value > 0;
  for (std::int8_t c : a.epsilons)
    if (c != 0) return c > 0;
  return false;
}

}  // namespace nodra::transport

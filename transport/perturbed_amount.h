#pragma once
// An amount of the stepping-stone method as a student walks it: a whole number of
// units of 10^-scale plus infinitesimals ε_1 ≫ ε_2 ≫ ..., compared value first and
// then coefficient by coefficient. The north-west corner start perturbs every supply
// by ε_1 and the last demand by m ε_1, as the steps do; when the student lets another
// of the routes that reach 0 together leave, the basis is perturbed again with one
// infinitesimal per basic route, so that no basic route is ever at 0 exactly and the
// walk can never come back to a basis.
//
//   PerturbedAmount x{5, {1}};               // 5 + ε_1
//   bool basic = IsPositive(x - x);          // false: 0 exactly
#include <algorithm>
#include <compare>
#include <cstdint>
#include <vector>

#include "transport/exact_numbers.h"

namespace nodra::transport {

struct PerturbedAmount {
  Int128 value = 0;
  std::vector<std::int64_t> epsilons;  // coefficient k of ε_(k+1); missing ones are 0

  friend PerturbedAmount operator+(const PerturbedAmount& a, const PerturbedAmount& b) { return Combine(a, b, 1); }
  friend PerturbedAmount operator-(const PerturbedAmount& a, const PerturbedAmount& b) { return Combine(a, b, -1); }
  friend bool operator==(const PerturbedAmount& a, const PerturbedAmount& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }
  friend std::strong_ordering operator<=>(const PerturbedAmount& a, const PerturbedAmount& b) {
    if (a.value != b.value) return a.value < b.value ? std::strong_ordering::less : std::strong_ordering::greater;
    const std::size_t size = std::max(a.epsilons.size(), b.epsilons.size());
    for (std::size_t k = 0; k < size; ++k) {
      const std::int64_t x = k < a.epsilons.size() ? a.epsilons[k] : 0;
      const std::int64_t y = k < b.epsilons.size() ? b.epsilons[k] : 0;
      if (x != y) return x <=> y;
    }
    return std::strong_ordering::equal;
  }

 private:
  static PerturbedAmount Combine(const PerturbedAmount& a, const PerturbedAmount& b, int sign) {
    PerturbedAmount out{sign > 0 ? a.value + b.value : a.value - b.value, a.epsilons};
    if (out.epsilons.size() < b.epsilons.size()) out.epsilons.resize(b.epsilons.size(), 0);
    for (std::size_t k = 0; k < b.epsilons.size(); ++k) out.epsilons[k] += sign * b.epsilons[k];
    while (!out.epsilons.empty() && out.epsilons.back() == 0) out.epsilons.pop_back();
    return out;
  }
};

inline bool IsPositive(const PerturbedAmount& a) {
  if (a.value != 0) return a.value > 0;
  for (std::int64_t c : a.epsilons)
    if (c != 0) return c > 0;
  return false;
}

}  // namespace nodra::transport

#pragma once
// The one tolerance policy for comparing reals where a comparison is not exact by
// definition (checks of computed results, oracle comparisons). The system's own
// comparisons inside the solvers stay exact.
#include <algorithm>
#include <cmath>

#include "workspace/real6.h"

namespace nodra {

struct Tolerance {
  Extended relative = 1e-9L;
  Extended absolute = 1e-9L;

  Extended slack(Extended a, Extended b) const {
    return std::max(absolute, relative * std::max(std::fabs(a), std::fabs(b)));
  }
  bool equal(Extended a, Extended b) const { return std::fabs(a - b) <= slack(a, b); }
  bool less(Extended a, Extended b) const { return a < b - slack(a, b); }
  bool positive(Extended a) const { return a > absolute; }
};

}  // namespace nodra

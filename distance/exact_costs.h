#pragma once
// The link costs of a distance network as exact decimals, for the steps: each
// allowed cost of the working matrix taken as the shortest decimal that stores as
// its value (the 0.1 the student typed), all on one scale, so that sums of links,
// Floyd's distances and the tour's changes are exact and are shown as decimals.
//
//   ExactCosts c(matrices);
//   if (c.exact()) text = c.text(c.cost(1, 2) + c.cost(2, 3));   // "0.3" for 0.1 + 0.2
#include <optional>
#include <string>
#include <vector>

#include "distance/distance_matrices.h"
#include "workspace/math/typed_decimals.h"

namespace nodra::distance {

class ExactCosts {
 public:
  explicit ExactCosts(const DistanceMatrices& matrices);

  // False when some cost does not fit the common scale: the steps then show the
  // report's arithmetic.
  bool exact() const { return exact_; }
  bool allowed(int i, int j) const { return allowed_[index(i, j)]; }
  // The cost of an allowed link i -> j in units of the scale.
  DecimalUnits cost(int i, int j) const { return units_[index(i, j)]; }
  // The shortest decimal of a count of units, with the decimal symbol the report uses.
  std::string text(DecimalUnits units) const;
  int scale() const { return scale_; }
  // The exact length of a walk over allowed links into `units`; false when a link is
  // forbidden or the costs are not exact.
  bool length(const std::vector<int>& nodes, DecimalUnits& units) const;

 private:
  std::size_t index(int i, int j) const { return std::size_t(i) * std::size_t(n_ + 1) + std::size_t(j); }
  int n_ = 0;
  bool exact_ = true;
  int scale_ = 0;
  std::vector<bool> allowed_;
  std::vector<DecimalUnits> units_;
};

// How far `value` is above `bound` (both on one scale, 0 < bound <= value), in per
// cent rounded to the nearest tenth: "13.3" for 238 over 210 (13.33...).
std::string PercentAbove(DecimalUnits value, DecimalUnits bound);

// The shortest decimal that stores as x, with its sign: "0.1", "-2.5", "0".
std::string ShortestDecimal(const Real6& x);

}  // namespace nodra::distance

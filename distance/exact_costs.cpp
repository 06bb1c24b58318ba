/*
 * Turns the stored costs of the working matrix back into short decimals and holds them as whole
 * units of one common scale. Sums of links are then integer sums, free of binary rounding, and
 * text() turns them back into decimals. The constructor does all the conversion; if the costs
 * share no scale, exact() is false and the units stay 0.
 */
#include "distance/exact_costs.h"

#include "distance/distance_limits.h"
#include "workspace/math/exact_decimal.h"
#include "workspace/numbers.h"

namespace nodra::distance {

std::string ShortestDecimal(const Real6& x) {
  const Extended v = x.load();
  // The sign is handled here so that FromReal6 gets a non-negative value: -2.5 becomes "-"
  // followed by "2.5".
  if (v < 0) return "-" + ExactDecimal::FromReal6(Real6(-v)).toString();
  return ExactDecimal::FromReal6(x).toString();
}

ExactCosts::ExactCosts(const DistanceMatrices& m)
    : n_(m.n),
      allowed_(std::size_t(m.n + 1) * std::size_t(m.n + 1), false),
      units_(std::size_t(m.n + 1) * std::size_t(m.n + 1), 0) {
  std::vector<std::string> texts;
  std::vector<std::size_t> where;
  for (int i = 1; i <= n_; ++i)
    for (int j = 1; j <= n_; ++j) {
      // The diagonal and costs at or above the limit stay forbidden. The two lists grow together,
      // so decimals.value(k) belongs to the cell where[k].
      if (i == j || m.working(i, j).load() >= kRouteLimit) continue;
      allowed_[index(i, j)] = true;
      texts.push_back(ShortestDecimal(m.working(i, j)));
      where.push_back(index(i, j));
    }
  const TypedDecimals decimals(texts);
  exact_ = decimals.exact();
  scale_ = decimals.scale();
  if (!exact_) return;
  for (std::size_t k = 0; k < where.size(); ++k) units_[where[k]] = decimals.value(k);
}

std::string ExactCosts::text(DecimalUnits units) const {
  std::string t = TypedDecimals::TextAtScale(units, scale_);
  const std::size_t point = t.find('.');
  if (point != std::string::npos) t.replace(point, 1, DecimalSymbol());
  return t;
}

std::string PercentAbove(DecimalUnits value, DecimalUnits bound) {
  const DecimalUnits above = value - bound;
  // Adding the bound before dividing by twice the bound rounds to the nearest tenth: for 238 over
  // 210, (56000 + 210) / 420 is 133, shown as 13.3.
  const DecimalUnits tenths = (2000 * above + bound) / (2 * bound);  // rounds half up, above >= 0
  const std::string t = TypedDecimals::TextAtScale(tenths, 1);
  const std::size_t point = t.find('.');
  return point == std::string::npos ? t : t.substr(0, point) + DecimalSymbol() + t.substr(point + 1);
}

bool ExactCosts::length(const std::vector<int>& nodes, DecimalUnits& units) const {
  units = 0;
  if (!exact_) return false;
  for (std::size_t t = 1; t < nodes.size(); ++t) {
    // A forbidden link leaves a partial sum in units, so callers must test the result first. A
    // walk of fewer than two nodes has length 0.
    if (!allowed(nodes[t - 1], nodes[t])) return false;
    units += cost(nodes[t - 1], nodes[t]);
  }
  return true;
}

}  // namespace nodra::distance

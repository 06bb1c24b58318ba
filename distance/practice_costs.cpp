/*
 * Does arithmetic on lengths that count forbidden links apart from the allowed cost. That cost is
 * held in exact units when exact_ can represent the matrix, otherwise as a rounded value, and each
 * operation picks the same side.
 */
#include "distance/practice_costs.h"

#include "distance/distance_limits.h"
#include "workspace/answer_scanner.h"
#include "workspace/numbers.h"

namespace nodra::distance {

// Keeps a pointer into `m`, which must outlive this object.
PracticeCosts::PracticeCosts(const DistanceMatrices& m) : n_(m.n), exact_(m), working_(&m.working) {
  for (int i = 1; i <= n_; ++i)
    for (int j = 1; j <= n_; ++j) {
      if (!allowed(i, j)) continue;
      if (m.working(i, j).load() < 0) negative_ = true;
      // A link allowed in one direction only also breaks symmetry; the pair is caught from its
      // allowed side.
      if (!allowed(j, i) || m.working(i, j).load() != m.working(j, i).load()) symmetric_ = false;
    }
}

PracticeLength PracticeCosts::link(int i, int j) const {
  if (i == j) return {};
  if (!allowed(i, j)) return {1, 0, 0};
  return {0, exact_.exact() ? exact_.cost(i, j) : 0, (*working_)(i, j).load()};
}

PracticeLength PracticeCosts::sum(const PracticeLength& a, const PracticeLength& b) const {
  return {a.forbidden + b.forbidden, a.units + b.units, exact_.exact() ? 0 : RoundToReal6OrKeep(a.value + b.value)};
}

PracticeLength PracticeCosts::difference(const PracticeLength& a, const PracticeLength& b) const {
  return {a.forbidden - b.forbidden, a.units - b.units, exact_.exact() ? 0 : RoundToReal6OrKeep(a.value - b.value)};
}

int PracticeCosts::compare(const PracticeLength& a, const PracticeLength& b) const {
  // Fewer forbidden links win before any cost: none at 900 is less than one at 5.
  if (a.forbidden != b.forbidden) return a.forbidden < b.forbidden ? -1 : 1;
  if (exact_.exact()) return a.units < b.units ? -1 : a.units > b.units ? 1 : 0;
  return a.value < b.value ? -1 : a.value > b.value ? 1 : 0;
}

std::string PracticeCosts::text(const PracticeLength& a) const {
  return exact_.exact() ? exact_.text(a.units) : FormatNumber(a.value);
}

std::string PracticeCosts::signedText(const PracticeLength& a) const {
  // Zero counts as not negative and so gets a "+".
  const bool negative = exact_.exact() ? a.units < 0 : a.value < 0;
  return (negative ? "" : "+") + text(a);
}

bool PracticeCosts::typed(const std::string& canonical, const PracticeLength& a) const {
  // Compares with the cost as displayed, in canonical form, not with the stored number.
  const std::optional<std::string> mine = CanonicalDecimal(text(a));
  return mine && *mine == canonical;
}

}  // namespace nodra::distance

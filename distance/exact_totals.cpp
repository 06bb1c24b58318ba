#include "distance/exact_totals.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "distance/exact_costs.h"
#include "workspace/numbers.h"
#include "workspace/real6.h"

namespace nodra::distance {

namespace {

// `units` of the costs' scale, stored as the decimal would be when typed.
std::optional<Extended> Stored(const ExactCosts& costs, DecimalUnits units) {
  const NumberParse parsed = ParseNumber(TypedDecimals::TextAtScale(units, costs.scale()));
  if (!parsed.ok || !StoresAsReal6(parsed.value)) return std::nullopt;
  return Extended(Real6(parsed.value));
}

// The exact total replaces the solver's only where the two differ by the rounding
// of a running sum: a different link read the other way round keeps the solver's.
void Replace(Extended& total, std::optional<Extended> exact) {
  if (!exact) return;
  const Extended scale = std::max<Extended>(1, std::fabs(total));
  if (std::fabs(*exact - total) <= 1e-9L * scale) total = *exact;
}

}  // namespace

void StoreExactTotals(DistanceSolution& solution, const DistanceMatrices& matrices) {
  const ExactCosts costs(matrices);
  if (!costs.exact()) return;
  DecimalUnits units = 0;
  switch (solution.model) {
    case DistanceModel::ShortestRoute:
      for (Route& route : solution.routes.routes)
        if (route.nodes.size() >= 2 && costs.length(route.nodes, units)) Replace(route.total, Stored(costs, units));
      break;
    case DistanceModel::SpanningTree: {
      DecimalUnits sum = 0;
      for (const TreeLink& link : solution.tree.links) {
        if (link.forbidden) continue;
        if (!costs.length({link.neighbour, link.node}, units)) return;
        sum += units;
      }
      Replace(solution.tree.length, Stored(costs, sum));
      break;
    }
    case DistanceModel::SalesmanTour:
      if (solution.tour.status == TourResult::Status::Tour && costs.length(solution.tour.tourNodes, units))
        Replace(solution.tour.total, Stored(costs, units));
      break;
  }
}

}  // namespace nodra::distance

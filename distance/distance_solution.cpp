/*
 * Runs the one solver that the model selects and fills the matching member of the solution, the
 * other two staying at their defaults; a null trace passes null on, so that solver gets nowhere to
 * record.
 */
#include "distance/distance_solution.h"

namespace nodra::distance {

DistanceSolution SolveDistance(const DistanceMatrices& matrices, DistanceModel model, int origin,
                               DistanceTrace* trace) {
  DistanceSolution solution;
  solution.model = model;
  switch (model) {
    case DistanceModel::ShortestRoute:
      solution.routes = ShortestRoutes(matrices, origin, trace ? &trace->floyd : nullptr);
      break;
    case DistanceModel::SpanningTree: solution.tree = SpanningTree(matrices, trace ? &trace->prim : nullptr); break;
    case DistanceModel::SalesmanTour:
      solution.tour = SalesmanTour(matrices, trace ? &trace->insertions : nullptr);
      break;
  }
  return solution;
}

}  // namespace nodra::distance

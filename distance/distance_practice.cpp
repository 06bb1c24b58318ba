/*
 * Picks the practice engine for a solved problem from its model and the method's name. Each engine
 * shares the problem through one context, so nothing is copied from the solved data here, and an
 * unknown name falls back to the model's own method.
 */
#include "distance/distance_practice.h"

#include <utility>

#include "distance/practice_context.h"
#include "distance/route_practice.h"
#include "distance/salesman_tour.h"
#include "distance/tour_practice.h"
#include "distance/tree_practice.h"

namespace nodra::distance {

std::unique_ptr<PracticeEngine> MakeDistancePractice(std::shared_ptr<const SolvedDistanceProblem> problem,
                                                     const std::string& method) {
  // Must come first, since the pointer is dereferenced next.
  if (!problem || problem->matrices.n < 2) return nullptr;
  // Read before the move below empties `problem`.
  const DistanceModel model = problem->model;
  auto context = std::make_shared<const PracticeContext>(std::move(problem));
  switch (model) {
    case DistanceModel::ShortestRoute:
      return method == "dijkstra" ? MakeDijkstraPractice(std::move(context)) : MakeFloydPractice(std::move(context));
    case DistanceModel::SpanningTree:
      return method == "kruskal" ? MakeKruskalPractice(std::move(context)) : MakePrimPractice(std::move(context));
    case DistanceModel::SalesmanTour:
      if (method == "vecino-mas-cercano") return MakeNearestNeighbourPractice(std::move(context));
      if (method == "insercion-mas-barata")
        return MakeInsertionPractice(std::move(context), TourPracticeRule::CheapestInsertion);
      if (method == "insercion-mas-lejana")
        return MakeInsertionPractice(std::move(context), TourPracticeRule::FarthestInsertion);
      if (method == "2-opt") {
        // Computed in its own statement because the call moves `context`, and the order in which
        // arguments are evaluated is not fixed.
        std::vector<int> start = SalesmanTour(context->problem->matrices).tourNodes;
        return MakeTwoOptPractice(std::move(context), std::move(start));
      }
      return MakeInsertionPractice(std::move(context), TourPracticeRule::NearestInsertion);
  }
  return nullptr;
}

}  // namespace nodra::distance

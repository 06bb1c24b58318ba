#pragma once
// The model chosen, run on the matrices Calculate read: the one result the window
// presents, whichever model it is.
//
//   DistanceSolution s = SolveDistance(matrices, DistanceModel::ShortestRoute, origin);
//   if (s.negativeCycle()) refuse(); else present(s);
//
// The running time is the model's: O(n^3) for routes and tours, O(n^2) for the tree.
#include "distance/distance_matrices.h"
#include "distance/distance_model.h"
#include "distance/salesman_tour.h"
#include "distance/shortest_routes.h"
#include "distance/spanning_tree.h"

namespace nodra::distance {

struct DistanceSolution {
  DistanceModel model = DistanceModel::ShortestRoute;
  ShortestRoutesResult routes;  // ShortestRoute
  SpanningTreeResult tree;      // SpanningTree
  TourResult tour;              // SalesmanTour
  bool negativeCycle() const {
    return model == DistanceModel::ShortestRoute && routes.status == ShortestRoutesResult::Status::NegativeCycle;
  }
};

// What a solve records when asked: the trace of the model that ran.
struct DistanceTrace {
  FloydTrace floyd;
  std::vector<PrimStep> prim;
  std::vector<Insertion> insertions;
};

// `origin` (1..n) is used by the routes only. `trace`, when given, receives the
// steps of the model that runs.
DistanceSolution SolveDistance(const DistanceMatrices& matrices, DistanceModel model, int origin,
                               DistanceTrace* trace = nullptr);

}  // namespace nodra::distance

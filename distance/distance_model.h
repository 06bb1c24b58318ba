#pragma once
// The three models of the distance window, as the item indices of `modelo`.
namespace nodra::distance {

enum class DistanceModel { ShortestRoute = 0, SpanningTree = 1, SalesmanTour = 2 };

}  // namespace nodra::distance

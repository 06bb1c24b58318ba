#pragma once
// The "Viajante de comercio" model: one closed tour through all nodes, from node 1
// back to node 1, built by nearest insertion over the working matrix (costs read in
// the direction of travel). Starting from node 1 alone, it takes the outside node
// nearest to a tour node and inserts it next to the tour node where the tour grows
// least; there is no improvement pass. Ties go to the lowest-numbered node.
//
//   TourReport report = SalesmanTour(matrices, labels);
//   report.tour;        // 1, ..., 1
//   report.memo;        // "Solución óptima o cercana al óptimo:", the labels, "Costo= 10"
//
// A tour that needs a forbidden link gets the apology line, its forbidden links are
// marked "** " and no cost is given. O(n^3).
#include <vector>

#include "distance/distance_matrix.h"
#include "distance/result_memo.h"
#include "workspace/real6.h"

namespace nodra::distance {

inline constexpr const char* kTourApologyLine = "Lo siento, no pude encontrar una solución satisfactoria";

struct TourReport {
  enum class Status {
    Tour,
    NoSatisfactoryTour,  // the tour uses a forbidden link
  };
  Status status = Status::Tour;
  ResultMemo memo;
  std::vector<int> tour;  // node 1, the nodes in tour order, node 1 again
  Extended total = 0;     // rounded to Real6 after every link while below kRouteLimit
};

TourReport SalesmanTour(const DistanceMatrices& matrices, const NodeLabels& labels);

}  // namespace nodra::distance

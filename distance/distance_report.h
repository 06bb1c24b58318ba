#pragma once
// What the result memo Memo2 shows after a calculation: the lines each model's
// result gives with the grid's labels, 55 lines addressed by index.
//
//   ResultMemo memo = RoutesReport(ShortestRoutes(matrices, origin), labels);
//   // "Solución:", "desde: A", "", "A-B;  Costo total: 2", "A-B-C;  Costo total: 5"
//   ResultMemo tree = TreeReport(SpanningTree(matrices), labels);   // "Longitud del árbol: 4", "", "B-A", ...
//   ResultMemo tour = TourReport(SalesmanTour(matrices), labels);   // "Solución óptima o cercana al óptimo:", ...
//
// Routes name the origin by its row label and every node on a route by its column
// label; trees and tours use column labels.
#include "distance/distance_input.h"
#include "distance/distance_solution.h"
#include "distance/result_memo.h"
#include "distance/salesman_tour.h"
#include "distance/shortest_routes.h"
#include "distance/spanning_tree.h"

namespace nodra::distance {

inline constexpr const char* kTreeDisconnectedLine =
    "Lo siento, la red no es conexa: no existe un árbol de mínima expansión";
inline constexpr const char* kTourApologyLine = "Lo siento, no pude encontrar una solución satisfactoria";

// The lines of the model that ran; not for a negative cycle.
ResultMemo PresentDistance(const DistanceSolution& solution, const NodeLabels& labels);

// Line 0 "Solución:", line 1 "desde: " and the origin, then one line per route
// from line 3 on. Only for an Optimal result.
ResultMemo RoutesReport(const ShortestRoutesResult& routes, const NodeLabels& labels);

// Line 0 the length (or kTreeDisconnectedLine), then one link per line from line 2,
// a forbidden one marked "** ".
ResultMemo TreeReport(const SpanningTreeResult& tree, const NodeLabels& labels);

// Line 0 the heading, lines 1..53 fifty blanks unless written, the tour from line 2
// (forbidden links marked "** "), and "Costo= " on line n + 4, or kTourApologyLine
// on line 1 when the tour uses a forbidden link.
ResultMemo TourReport(const TourResult& tour, const NodeLabels& labels);

}  // namespace nodra::distance

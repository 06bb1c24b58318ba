/*
 * Each model's result becomes memo lines addressed by index, and PresentDistance picks the writer
 * from the model stored in the solution. Each writer starts with a fresh ResultMemo, so nothing
 * carries over from an earlier report.
 */
#include "distance/distance_report.h"

#include <cassert>

#include "workspace/numbers.h"

namespace nodra::distance {

ResultMemo RoutesReport(const ShortestRoutesResult& routes, const NodeLabels& labels) {
  assert(routes.status == ShortestRoutesResult::Status::Optimal);
  ResultMemo memo;
  memo.write(0, "Solución:");
  memo.write(1, "desde: " + labels.row(routes.origin));
  int line = 3;
  for (const Route& route : routes.routes) {
    std::string text;
    // Joins the nodes before the last with dashes; route.node follows after the loop. Writing `s +
    // 1 < size()` keeps an empty list from wrapping the unsigned size.
    for (std::size_t s = 0; s + 1 < route.nodes.size(); ++s) {
      text += labels.col(route.nodes[s]);
      text += '-';
    }
    text += labels.col(route.node);
    text += ";  Costo total: ";
    AppendNumber(text, route.total);
    memo.write(line++, std::move(text));
  }
  return memo;
}

ResultMemo TreeReport(const SpanningTreeResult& tree, const NodeLabels& labels) {
  ResultMemo memo;
  int line = 2;
  for (const TreeLink& link : tree.links)
    memo.write(line++, (link.forbidden ? "** " : "") + labels.col(link.node) + "-" + labels.col(link.neighbour));
  memo.write(0, tree.status == SpanningTreeResult::Status::Tree ? "Longitud del árbol: " + FormatNumber(tree.length)
                                                                : std::string(kTreeDisconnectedLine));
  return memo;
}

ResultMemo TourReport(const TourResult& tour, const NodeLabels& labels) {
  ResultMemo memo;
  const std::string blanks(50, ' ');
  // The blanks come first because the writes below replace some of them.
  for (int line = 1; line <= 53; ++line) memo.write(line, blanks);
  memo.write(0, "Solución óptima o cercana al óptimo:");
  memo.write(2, labels.col(tour.tourNodes.front()));
  for (std::size_t t = 0; t < tour.linkForbidden.size(); ++t)
    memo.write(3 + int(t), (tour.linkForbidden[t] ? "** " : "") + labels.col(tour.tourNodes[t + 1]));
  const int n = int(tour.linkForbidden.size());
  if (tour.status == TourResult::Status::Tour)
    memo.write(n + 4, "Costo= " + FormatNumber(tour.total));
  else
    memo.write(1, kTourApologyLine);
  return memo;
}

ResultMemo PresentDistance(const DistanceSolution& solution, const NodeLabels& labels) {
  switch (solution.model) {
    case DistanceModel::ShortestRoute: return RoutesReport(solution.routes, labels);
    case DistanceModel::SpanningTree: return TreeReport(solution.tree, labels);
    case DistanceModel::SalesmanTour: return TourReport(solution.tour, labels);
  }
  return {};
}

}  // namespace nodra::distance

/*
 * Runs one Calculate as a chain of checks, where the first refusal shows its message and returns
 * with an empty memo. The count fixes how much of the grid is read, the matrices and labels feed
 * the chosen model, and the model's memo becomes the result.
 */
#include "distance/distance_calculate.h"

#include "distance/distance_matrix.h"
#include "distance/salesman_tour.h"
#include "distance/shortest_routes.h"
#include "distance/spanning_tree.h"

namespace nodra::distance {

DistanceCalculation CalculateDistance(std::string_view nodeCountText, DistanceModel model,
                                      bool symmetricSelected, const DistanceWindowAccess& window) {
  DistanceCalculation result;
  NodeCount count = ReadNodeCount(nodeCountText);
  if (!count.ok) {
    window.showError(kNodeCountMessage);
    result.nodeCountRefused = true;
    return result;
  }
  // This is a notice and not a refusal: the calculation goes on with the grid as the click handler
  // left it.
  if (model == DistanceModel::SpanningTree && !symmetricSelected) {
    window.selectSymmetric();
    window.showError(kTreeNeedsSymmetricMessage);
  }
  MatrixRead read = ReadDistanceMatrix(count.n, window.cell);
  if (read.status != MatrixRead::Status::Read) {
    window.showError(read.message);
    return result;
  }
  const NodeLabels labels(count.n, window.cell);

  switch (model) {
    case DistanceModel::ShortestRoute: {
      // The dialog opens only after the grid was accepted, so a refused cost asks for no origin.
      std::optional<int> origin = AcceptOrigin(window.askOrigin(), count.n);
      if (!origin) {
        window.showError(kOriginMessage);
        return result;
      }
      RouteReport report = ShortestRoutes(read.matrices, labels, *origin);
      if (report.status == RouteReport::Status::NegativeCycle) {
        window.showError(kNegativeCycleMessage);
        return result;
      }
      result.memo = report.memo;
      break;
    }
    case DistanceModel::SpanningTree:
      result.memo = SpanningTree(read.matrices, labels).memo;
      break;
    case DistanceModel::SalesmanTour:
      result.memo = SalesmanTour(read.matrices, labels).memo;
      break;
  }
  // Reached only when a memo was written; the refusals above return with the flag still false.
  result.labelEditingOff = true;
  return result;
}

}  // namespace nodra::distance

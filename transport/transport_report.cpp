/*
 * Turns a solved plan into the texts the window displays. PresentTransport sizes the grid, copies
 * labels through the cell reader, and formats each shipment with ShipmentText and the total with
 * ValueCaption.
 */
#include "transport/transport_report.h"

#include "workspace/numbers.h"

namespace nodra::transport {

// 33333 gives 33.333.
std::string ShipmentText(Extended thousandths) {
  if (thousandths == 0) return "";
  return FormatNumber(thousandths / 1000);
}

// A value equal to its own rounding is whole: 1250 gets no decimals, 1250.5 gets two.
std::string ValueCaption(Extended value) { return FormatFixed(value, 8, RoundHalfEven(value) == value ? 0 : 2); }

TransportView PresentTransport(const TransportSolution& solution, const CellReader& costos) {
  TransportView shown;
  shown.colCount = solution.n + 1;
  shown.rowCount = solution.m + 1;
  // The sizes are already set, but cells and caption stay empty.
  if (solution.status == TransportStatus::Infeasible) {
    shown.infeasible = true;
    return shown;
  }
  shown.cells.reserve(std::size_t(solution.n + solution.m + solution.m * solution.n));
  for (int j = 1; j <= solution.n; ++j) shown.cells.push_back({j, 0, costos(RouteCol(j), 1)});
  for (int i = 1; i <= solution.m; ++i) shown.cells.push_back({0, i, costos(1, RouteRow(i))});
  for (int i = 1; i <= solution.m; ++i)
    for (int j = 1; j <= solution.n; ++j) shown.cells.push_back({j, i, ShipmentText(solution.thousandths(i, j))});
  shown.valueCaption = ValueCaption(solution.value);
  return shown;
}

}  // namespace nodra::transport

#pragma once
// What a Calculate shows: the shipments in the solution grid `solucion` (labels from
// the grid `costos`, the dummy's included), the value in the label `valor`, or the
// infeasibility message.
//
//   TransportView shown = PresentTransport(solution, costosCell);
//   if (shown.infeasible) ShowMessage(kInfeasibleMessage, kNoSolutionCaption);
//   else for (const CellWrite& w : shown.cells) solucion.setCell(w.col, w.row, w.text);
#include <string>
#include <vector>

#include "transport/costs_grid.h"
#include "transport/transport_solver.h"
#include "workspace/messages.h"  // kInfeasibleMessage, kNoSolutionCaption
#include "workspace/real6.h"

namespace nodra::transport {

struct TransportView {
  bool infeasible = false;  // show the message; `solucion` and `valor` are emptied
  int colCount = 0;         // of `solucion`: n + 1
  int rowCount = 0;         //                m + 1
  // Row 0 the destination labels, column 0 the origin labels, then every shipment
  // (empty for none), row by row; cell (0, 0) is never written.
  std::vector<CellWrite> cells;
  std::string valueCaption;
  // Where a dummy's costs other than 0 come from (transport/hidden_dummy_costs.h),
  // shown under the value also when infeasible; empty for none.
  std::string dummyNote;
};

TransportView PresentTransport(const TransportSolution& solution, const CellReader& costos);

// A shipment's text from its count of thousandths: the general number format of
// that decimal value ("33.333", not the stored real's 33.3329999999842); empty for 0.
std::string ShipmentText(Extended thousandths);

// Eight characters at least: no decimals when the value is whole, else two.
std::string ValueCaption(Extended value);

}  // namespace nodra::transport

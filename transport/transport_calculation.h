#pragma once
// The Calculate command of the transportation window without the window: sizes,
// amounts, check, costs (rewriting unreadable ones as "x"), solver and what to show,
// in the command's order.
//
//   TransportCalculation calc = CalculateTransport(grid, costos.rowCount(), costos.colCount(),
//                                                  objective, sizeSolucion);
//   if (calc.input.status == InputStatus::Ready) { /* uncheck edicion, show calc.results */ }
#include <functional>

#include "transport/transport_input.h"
#include "transport/transport_results.h"
#include "transport/transport_solver.h"

namespace nodra::transport {

struct TransportCalculation {
  TransportInput input;        // status, refusals and the balanced problem
  TransportSolution solution;  // set when input.status is Ready
  TransportResults results;    // likewise
};

// `sizeSolution(colCount, rowCount)` is called before the solver runs, as the window
// sizes `solucion` to n + 1 by m + 1 at that point (also when the problem turns out
// infeasible, or a stored real overflows in the solver). Throws RunTimeError on a
// Real6 overflow; what was written to the grid until then stays.
TransportCalculation CalculateTransport(const CostsGrid& grid, int rowCount, int colCount, Objective objective,
                                        const std::function<void(int colCount, int rowCount)>& sizeSolution = {});

}  // namespace nodra::transport

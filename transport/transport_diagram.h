#pragma once
// The transportation problem drawn as a network: origins on the left with their
// supplies, destinations on the right with their demands, one arc per allowed route.
// Before a Calculate the arcs carry the costs as typed; after one, the routes that
// ship are drawn bold with their amount (the others faint), a dummy in its own style,
// and for a pivot shown in the steps window the loop's + and - routes.
//
//   NetworkDiagram typed = TypedTransportDiagram(cell, origins, destinations);
//   NetworkDiagram shown = SolvedTransportDiagram(solved, solution, trace, step);
#include "transport/costs_grid.h"
#include "transport/transport_steps.h"
#include "workspace/network_diagram.h"

namespace nodra::transport {

// From the grid as it is: `origins` x `destinations` visible routes, "x" left out.
NetworkDiagram TypedTransportDiagram(const CellReader& cell, int origins, int destinations);

// The calculated problem at step `step` of its steps document (-1: the solution).
// With another start than the corner, its steps; an allocation step shows the
// allocations made before it and the route it gives to.
NetworkDiagram SolvedTransportDiagram(const SolvedTransportProblem& problem, const TransportSolution& solution,
                                      const TransportTrace& trace, int step,
                                      StartRule rule = StartRule::NorthWestCorner);

}  // namespace nodra::transport

#pragma once
// A dummy origin (destination) reads its costs from the grid's row (column) just
// past the last visible one. That row or column holds 0 unless a larger size left
// other costs there, which the student no longer sees yet the plan pays: then the
// results say where the dummy's costs come from, in one sentence.
//
//   std::string note = HiddenDummyCostsNote(problem, costosCell);
//   // "El destino ficticio toma sus costos de la columna oculta 6 (Dest 5): 100, 100, 0."
#include <string>

#include "transport/costs_grid.h"
#include "transport/transport_problem.h"

namespace nodra::transport {

// The sentence for the balanced `problem` read from `costos`; empty when it has no
// dummy or every cost of its dummy is 0. The row or column is named by its place
// in the grid, counted from 0 as the grid counts them, and by its label when it
// has one; each cost is its stored value in the shortest decimal, "x" for a
// forbidden route. When maximising the grid holds benefits, and the sentence says so.
std::string HiddenDummyCostsNote(const TransportProblem& problem, const CellReader& costos);
// The same with the dummy's label given (the steps keep the labels as typed).
std::string HiddenDummyCostsNote(const TransportProblem& problem, const std::string& dummyLabel);

}  // namespace nodra::transport

#pragma once
// The read step of the transportation Calculate: the sizes, the supplies and demands
// balanced by a dummy origin or destination, the amount check, the costs with their
// forbidden routes, and the working costs. Reading writes nothing: the cells to
// rewrite as "x" come back with the problem, for the window to write.
//
//   TransportInput in = ReadTransport(cell, costos.rowCount(), costos.colCount(), objective);
//   if (in.status == InputStatus::MissingAmounts) ShowMessage(kMissingAmountsMessage);
//   for (const CellWrite& w : in.forbiddenMarks) costos.setCell(w.col, w.row, w.text);
//   if (in.status == InputStatus::Ready) SolveTransport(in.problem);
#include <string>
#include <vector>

#include "transport/costs_grid.h"
#include "transport/transport_problem.h"
#include "workspace/objective.h"
#include "workspace/size_check.h"

namespace nodra::transport {

inline constexpr const char* kMissingAmountsMessage = "Falta ingresar demandas u ofertas";

// Origins and destinations a Calculate accepts, the ranges of the size fields' own
// checks too; with the dummy the problem stays within the grid's 51 x 51 cells.
inline constexpr SizeRange kOriginRange{2, 48, "El número de orígenes debe ser un número entre 2 y 50", "4"};
inline constexpr SizeRange kDestinationRange{2, 48, "El número de destinos debe ser un número entre 2 y 50", "4"};

// The grid's counts after the size fields were applied: RowCount = origins + 2,
// ColCount = destinations + 2. One refusal per size outside its range, origins first.
std::vector<SizeRefusal> CheckTransportSizes(int rowCount, int colCount);

// Supplies of cells (0, i + 1) and demands of cells (j + 1, 0), a text that does not
// parse counted as 0, added up with a Real6 store after each step; unequal totals add
// a dummy destination (or origin) taking the difference. Totals that differ by no more
// than the rounding of those stores are equal: decimal amounts that balance as typed
// get no dummy. Sets m, n, dummy, supply, demand and the totals of `problem`.
void ReadAmounts(const CellReader& cell, int origins, int destinations, TransportProblem& problem);

// Every supply and every demand, the dummy's included, is greater than 0.
bool AmountsPositive(const TransportProblem& problem);

// Costs of cells (j + 1, i + 1), the dummy's row or column included; a cell that does
// not parse becomes a forbidden route (C = -1) and its text "x" (one write in `marks`,
// in row order, only where the text was not "x" already). Sets C, G = C, forbidden
// and anyForbidden. Throws RunTimeError when a cost overflows Real6; `marks` then
// holds the writes for the cells read before it.
void ReadCosts(const CellReader& cell, TransportProblem& problem, std::vector<CellWrite>& marks);

// The costs the solver minimises: negated when maximising; with forbidden routes, each
// of them costs 100 more than the largest working cost (and 0).
void PrepareWorkingCosts(TransportProblem& problem);

enum class InputStatus {
  Ready,           // problem holds the balanced problem
  SizeRefused,     // refusals: each is shown and resets its field
  MissingAmounts,  // show kMissingAmountsMessage with caption "Error"; nothing changed
  Overflow,        // a stored real overflowed: write forbiddenMarks, then end the
                   // command with RunTimeError(overflowMessage)
};

struct TransportInput {
  InputStatus status = InputStatus::Ready;
  std::vector<SizeRefusal> refusals;
  // The unreadable costs to rewrite as "x" (Ready, and Overflow while reading costs).
  std::vector<CellWrite> forbiddenMarks;
  std::string overflowMessage;
  TransportProblem problem;
};

// The sizes, ReadAmounts, the check, ReadCosts and PrepareWorkingCosts in this order.
// An amount or total that overflows ends the read before any mark; a cost or working
// cost that overflows ends it with the marks of the cells read before.
TransportInput ReadTransport(const CellReader& cell, int rowCount, int colCount, Objective objective);

}  // namespace nodra::transport

#pragma once
// The Calculate command of the distance window, from the node count field to the
// lines of Memo2, written against the few things it needs of the window. The
// window's calcularClick empties Memo2, calls CalculateDistance and writes the
// returned lines back (a run-time error thrown on the way leaves Memo2 empty).
//
//   DistanceWindowAccess access{cellOfCostos, askOrigin, selectSymmetric, showError};
//   DistanceCalculation result = CalculateDistance(nnodos.text(), model, symmetric, access);
//   for (int i = 0; i < ResultMemo::kLineCount; ++i) Memo2.setLine(i, result.memo.line(i));
//
// O(n^3) for routes and tours, O(n^2) for the tree; n <= 50.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "distance/cost_cell_rules.h"
#include "distance/result_memo.h"

namespace nodra::distance {

// Item indices of the radio group `modelo`.
enum class DistanceModel { ShortestRoute = 0, SpanningTree = 1, SalesmanTour = 2 };

struct DistanceWindowAccess {
  CellReader cell;  // the current text of a cell of `costos`
  // The origin dialog (kOriginCaption, kOriginPrompt, kOriginDefault): the edited
  // text when OK was pressed, nullopt when cancelled.
  std::function<std::optional<std::string>()> askOrigin;
  // Selects "Simétrica" in `matriz`; its click handler symmetrises the grid, so
  // `cell` reads the symmetric grid afterwards.
  std::function<void()> selectSymmetric;
  // A message box with caption "Error" and an OK button.
  std::function<void(const std::string&)> showError;
};

struct DistanceCalculation {
  ResultMemo memo;             // all 55 lines of Memo2
  bool labelEditingOff = false;  // the report was written: clear `edicion`
  bool nodeCountRefused = false;  // the field gets its default text back, as the size check gives it
};

// Runs Calculate: the node count check, the spanning tree's switch to "Simétrica"
// (before the grid is read, so the tree is computed from the grid as shown), the
// reading of the matrices, and the model chosen. Refusals go through showError and
// leave the memo empty. Throws RunTimeError on a Real6 overflow of a typed number.
DistanceCalculation CalculateDistance(std::string_view nodeCountText, DistanceModel model,
                                      bool symmetricSelected, const DistanceWindowAccess& window);

}  // namespace nodra::distance

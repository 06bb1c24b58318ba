#pragma once
// The data grid every problem window keeps its problem in: default labels and
// zeros, the size fields that resize it, the size checks, and label editing.
//
//   SetUpDataGrid(grid, false);
//   FillNodeGridDefaults(grid);                       // A..Z, Ñ, A1..V23 and zeros
//   ApplySizeText(grid, "8", kFlowNodeCount);         // 9 x 9 cells
#include <string>

#include "ui/string_grid.h"

namespace nodra {

// Cells (0..50, 0..50) are the problem's cells.
inline constexpr int kProblemCells = 51;

// Label k (1..50) of a node: "A".."Z" with "Ñ" after "N", then "A1".."V23".
std::string NodeLabel(int k);

// The grid as a window creates it: 6 x 6 cells of 58 x 20 pixels, editing with the
// editor always shown; `rowMoving` lets rows be dragged and starts without scroll bars.
void SetUpDataGrid(ui::StringGrid& grid, bool rowMoving);

// Default contents of the four windows' grids.
void FillNodeGridDefaults(ui::StringGrid& grid);        // maximum flow, distance
void FillAssignmentGridDefaults(ui::StringGrid& grid);  // "Serv k" / "Tarea k"
void FillTransportGridDefaults(ui::StringGrid& grid);   // "Orig k" / "Dest k", amounts

// How a size field resizes the grid. A pixel rule sets the grid's width (height)
// to ColWidths[1] (RowHeights[1]) times (n + plus when n <= upTo, else cap).
struct PixelRule {
  bool applies = false;
  int plus = 0;
  int upTo = 0;
  int cap = 0;
};

struct SizeRule {
  bool columns = false;  // ColCount := n + offset (first)
  bool rows = false;     // RowCount := n + offset (second)
  int offset = 1;
  PixelRule width;   // after the column count
  PixelRule height;  // after the row count
};

inline constexpr SizeRule kFlowNodeCount{true, true, 1, {}, {}};
inline constexpr SizeRule kDistanceNodeCount{true, true, 1, {true, 1, 5, 6}, {true, 2, 5, 6}};
inline constexpr SizeRule kTransportOrigins{false, true, 2, {}, {}};
inline constexpr SizeRule kTransportDestinations{true, false, 2, {}, {}};
inline constexpr SizeRule kAssignmentTasks{true, false, 1, {true, 1, 5, 6}, {}};
inline constexpr SizeRule kAssignmentServers{false, true, 1, {}, {true, 2, 6, 7}};

// A size field's change: integer parsing of the text, its low 16 bits as n, then
// the rule. A text that does not parse changes nothing (returns false).
bool ApplySizeText(ui::StringGrid& grid, const std::string& text, const SizeRule& rule);

// The check made when a size field is left: the grid's count must lie in range.
struct SizeCheck {
  bool rows = false;  // reads RowCount, else ColCount
  int minCount = 0;
  int maxCount = 0;
  const char* message = "";
  const char* defaultText = "";
};

inline constexpr const char* kNodeCountMessage = "El número de nodos debe ser un número entre 2 y 50";
inline constexpr SizeCheck kDistanceNodeCheck{true, 3, 51, kNodeCountMessage, "5"};
inline constexpr SizeCheck kTransportOriginCheck{true, 4, 50, "El número de orígenes debe ser un número entre 2 y 50", "4"};
inline constexpr SizeCheck kTransportDestinationCheck{false, 4, 50, "El número de destinos debe ser un número entre 2 y 50", "4"};
inline constexpr SizeCheck kAssignmentTaskCheck{false, 3, 51, "El número de tareas debe ser un número entre 2 y 50", "5"};
inline constexpr SizeCheck kAssignmentServerCheck{true, 3, 51, "El número de servidores debe ser un número entre 2 y 50", "5"};

bool SizeAccepted(const ui::StringGrid& grid, const SizeCheck& check);

// Label editing on: the label rows and columns become ordinary cells; off: the
// first `fixedCount` rows and columns are headings again (the grid may refuse).
void ApplyLabelEditing(ui::StringGrid& grid, bool editing, int fixedCount);

}  // namespace nodra

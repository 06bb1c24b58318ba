#pragma once
// What the maximum-flow window does with its input, as plain functions: the edit
// rule of the capacity grid, and the reading of Calculate (the node-count field and
// the capacity cells -> the problem, or a refusal that carries its message).
//
//   CapacityCellEdit edit = CapacityCellEditRule(col, row, typedText);
//   FlowRead read = ReadFlow(cells, {nnodos.text()});
//   if (!read.problem) refuseSize(nnodos, read.refusal);
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "flow/flow_report.h"
#include "flow/max_flow.h"
#include "workspace/cell_texts.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"
#include "workspace/size_check.h"

namespace nodra::flow {

using nodra::CellTexts;

struct CellTextChange {
  int col = 0;
  int row = 0;
  std::string text;
};

struct CapacityCellEdit {
  // The edited cell's new text (its editor shows it too); empty when it keeps
  // the text as typed.
  std::optional<std::string> cellText;
  // A label typed into row 0 or column 0 also becomes the other label of the same
  // node: the text goes to the mirrored cell (row, col).
  std::optional<CellTextChange> labelCopy;
  // Why the cell does not keep what was typed, for the grid to show; empty when it
  // does (a decimal comma that became a point included).
  std::string notice;
};

// Said when a diagonal cell refuses what was typed.
inline constexpr const char* kDiagonalNotice = "La diagonal solo admite 0: un nodo no tiene arcos hacia sí mismo.";

// The rule run at every keystroke in cell (col, row) whose text is now `value`.
// A capacity cell keeps only a non-negative number (as ParseNumber reads it, a
// decimal comma taken as the point) or nothing; a diagonal cell "0" or nothing;
// the corner nothing. Applying the rule to a text it has just produced changes
// nothing.
// Throws RunTimeError "Floating point overflow" for a number beyond the Real6
// range; the cell then keeps its text.
CapacityCellEdit CapacityCellEditRule(int col, int row, std::string_view value);

// Calculate accepts 2..50 nodes.
inline constexpr SizeRange kFlowNodeRange{2, 50, kNodeCountMessage, "5"};

// The node count of the field's text, when it is an integer in 2..50.
std::optional<int> ParseNodeCount(std::string_view text);

// The capacities of nodes 1..n: capacity(i, j) from the text of cell (j, i), 0
// where it is not a number. 1-based, (n + 1) x (n + 1), as SolveMaxFlow takes them.
// Throws RunTimeError "Floating point overflow" for a number beyond the Real6 range.
Matrix<Real6> ReadCapacities(int n, const CellTexts& cells);

// The fields Calculate reads besides the grid.
struct FlowFields {
  std::string_view nodeCount;  // the text of `nnodos`
};

struct FlowRead {
  std::optional<FlowProblem> problem;  // absent when refused
  SizeRefusal refusal;                 // why Calculate stops before solving
};

// Calculate's reading: a node count outside kFlowNodeRange (or no integer) is refused
// before any cell is read; otherwise the capacities.
// Throws RunTimeError "Floating point overflow" for a capacity beyond Real6.
FlowRead ReadFlow(const CellTexts& cells, const FlowFields& fields);

// The network as typed, to be drawn before (or without) a Calculate: nodes 1..n
// and their capacities as ReadCapacities reads them, except that a number beyond
// the Real6 range counts as no arc instead of ending the reading.
FlowProblem ReadTypedNetwork(int n, const CellTexts& cells);

// The labels of nodes 0..n as the grid holds them now (row 0 and column 0).
FlowLabels ReadFlowLabels(int n, const CellTexts& cells);

}  // namespace nodra::flow

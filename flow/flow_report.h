#pragma once
// What a maximum-flow calculation shows: the result memo's lines, the value line
// then one line per arc that carries flow, rows then columns.
//
//   MaxFlowView view = PresentMaxFlow(result, labels);
//   Memo2.setLines(view.resultLines);   // "Flujo Máximo = 7", "De  A a B:   7"
#include <string>
#include <vector>

#include "flow/max_flow.h"
#include "workspace/math/exact_decimal.h"

namespace nodra::flow {

// The nodes' labels as the grid shows them when the report is written: rows[i] is
// the text of cell (0, i) and columns[j] that of cell (j, 0); index 0 (the corner)
// is unused.
struct FlowLabels {
  std::vector<std::string> rows;
  std::vector<std::string> columns;
};

struct MaxFlowView {
  std::vector<std::string> resultLines;  // Memo2, replaced whole
};

// The value is the flow leaving node 1, summed as Real6 after each addition; a sum
// beyond the Real6 range throws RunTimeError "Floating point overflow" and nothing
// is presented. `labels` holds at least n + 1 entries of each kind.
MaxFlowView PresentMaxFlow(const MaxFlowResult& result, const FlowLabels& labels);

// An exact amount of flow, for the steps and the diagram: below 10^15 its decimal
// digits with the report's decimal symbol (95.05, the exact sum of what was typed);
// larger amounts as the report writes flows (stored as Real6, then FormatNumber),
// and a sum beyond the Real6 range (which the report refuses) from its extended value.
std::string FormatExactFlow(const ExactDecimal& amount);

}  // namespace nodra::flow

#pragma once
// The report of a maximum-flow calculation, as the result memo shows it: the
// value line, then one line per arc that carries flow, rows then columns.
//
//   std::vector<std::string> lines = MaxFlowReportLines(n, result.flow, rowLabels, colLabels);
//   // "Flujo Máximo = 7", "De  A a B:   7"
//
// rowLabels[i] is the text of grid cell (0, i) and colLabels[j] that of cell
// (j, 0), both read when the report is written; index 0 (the corner) is unused.
#include <string>
#include <vector>

#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::flow {

// `flow` is 1-based, at least (n + 1) x (n + 1). The value is the flow leaving
// node 1, summed as Real6 after each addition; a sum beyond the Real6 range
// throws RunTimeError "Floating point overflow" and no line is produced.
std::vector<std::string> MaxFlowReportLines(int n, const Matrix<Real6>& flow,
                                            const std::vector<std::string>& rowLabels,
                                            const std::vector<std::string>& colLabels);

}  // namespace nodra::flow

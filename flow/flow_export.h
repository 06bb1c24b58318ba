#pragma once
// The text export of the maximum-flow window: title, comment, the capacity grid
// at its current size with its labels, and the lines of the result memo, from
// what the window shows at that moment (it never computes).
//
//   TextReport report;
//   WriteMaxFlowExport(report, {Memo1.lines(), {ColCount, RowCount, cellText}, Memo2.lines()});
//   SaveFileAtomically(path, report.bytes());
#include <string>
#include <vector>

#include "flow/flow_input.h"
#include "workspace/text_report.h"

namespace nodra::flow {

struct MaxFlowExportData {
  std::vector<std::string> commentLines;  // Memo1
  GridTexts capacities;                   // the capacity grid
  std::vector<std::string> resultLines;   // Memo2
};

void WriteMaxFlowExport(TextReport& report, const MaxFlowExportData& data);

}  // namespace nodra::flow

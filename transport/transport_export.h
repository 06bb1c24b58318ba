#pragma once
// The text export of the transportation window: the problem, the solution grid, the
// list of shipments and the value (and, when the window shows it, the sentence about
// a dummy's hidden costs), from what the window shows at that moment (it never
// computes). Lines end with CR LF; the report's bytes are Windows-1252.
//
//   TextReport report;
//   WriteTransportReport(report, {memoLines, objective, {cols, rows, costosCell}, ...});
//   SaveFileAtomically(path, report.bytes());
#include <string>
#include <vector>

#include "transport/costs_grid.h"
#include "workspace/objective.h"
#include "workspace/text_report.h"

namespace nodra::transport {

struct TransportReportData {
  std::vector<std::string> commentLines;  // the comment memo's lines
  Objective objective = Objective::Minimize;
  GridTexts costs;           // the grid `costos`
  GridTexts solution;        // the grid `solucion`
  std::string valueCaption;  // the caption of `valor`
  // The sentence under the value about a dummy's costs taken from a hidden row or
  // column (transport/hidden_dummy_costs.h), when the window shows one.
  std::string dummyNote;
};

// Every line is written whole, also beyond a built text's 255 characters: the label
// row of 48 destinations alone is longer.
void WriteTransportReport(TextReport& report, const TransportReportData& data);

}  // namespace nodra::transport

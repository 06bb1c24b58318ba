#pragma once
// The text export of the distance window: the model's name, the comment, the cost
// grid with its labels, the matrix type and the result lines Calculate left in
// Memo2, from what the window shows at that moment (it never computes).
//
//   TextReport report;
//   WriteDistanceReport(report, {model, commentLines, {cols, rows, cellOfCostos}, symmetric, memo2Lines});
//   saveExport(report.bytes());                       // Windows-1252, CR LF
#include <string>
#include <vector>

#include "distance/cost_cell_rules.h"
#include "distance/distance_texts.h"
#include "workspace/text_report.h"

namespace nodra::distance {

struct DistanceReportData {
  DistanceModel model = DistanceModel::ShortestRoute;
  std::vector<std::string> commentLines;  // Memo1's lines
  GridTexts costs;
  bool symmetric = true;                 // "Simétrica" selected
  std::vector<std::string> resultLines;  // Memo2's lines
};

// The model's name as the export writes it (not the radio caption).
const char* ExportModelLine(DistanceModel model);

void WriteDistanceReport(TextReport& report, const DistanceReportData& data);

}  // namespace nodra::distance

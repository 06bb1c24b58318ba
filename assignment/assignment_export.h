#pragma once
// The text export of the assignment window: the problem, the solution grid, the list
// of assigned pairs and the value, from what the window shows at that moment (it
// never computes). Lines end with CR LF; the report's bytes are Windows-1252.
//
//   TextReport report;
//   WriteAssignmentReport(report, {memoLines, objective, {cols, rows, costCell}, ...});
//   SaveFileAtomically(path, report.bytes());
#include <string>
#include <vector>

#include "assignment/assignment_input.h"
#include "workspace/text_report.h"

namespace nodra::assignment {

struct AssignmentReportData {
  std::vector<std::string> commentLines;  // the comment memo's lines
  Objective objective = Objective::Minimize;
  GridTexts costs;        // the cost grid
  GridTexts solution;     // the solution grid
  std::string valueText;  // the value label's text
};

void WriteAssignmentReport(TextReport& report, const AssignmentReportData& data);

}  // namespace nodra::assignment

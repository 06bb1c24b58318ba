#pragma once
// The steps of the Hungarian method for one assignment problem, as a student reads
// them: the cost matrix (dummies, forbidden pairs, the conversion of benefits), the
// row and column reductions, every covering step (starred and crossed zeros, the
// covering lines, the smallest uncovered element, the matrix after the adjustment,
// the exchanges along alternating paths), the second solve when the penalty did not
// keep a forbidden pair out, and then the optimal assignment with the dual prices
// that prove it optimal, or the rows (or columns) that make the problem infeasible.
//
//   StepsDocument doc = BuildAssignmentSteps(problem, labels);  // solves again, traced
//   Step third = doc.step(2);                                    // built now, from the trace
//
// The document keeps the problem and the trace (a few hundred bytes per covering
// step); the matrix of a step is rebuilt from the trace when the step is built.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assignment/assignment_input.h"
#include "workspace/steps_document.h"

namespace nodra::assignment {

// labels: rows and columns 0..n of the grid (n = max(servers, tasks)), so that the
// dummy rows or columns are named by their label cells. Throws RunTimeError on an
// overflow, as the Calculate that read the problem would.
StepsDocument BuildAssignmentSteps(const AssignmentProblem& problem, const AssignmentLabels& labels);

// What step `step` of that document shows of the assignment: its title, the starred
// zeros (row, column) from 1 and the cells of its exchange paths; the steps before
// the first starring star nothing. None for a step the document does not have.
struct StepAssignment {
  std::string title;
  std::vector<std::pair<int, int>> starred;
  std::vector<std::pair<int, int>> onPath;
};
std::optional<StepAssignment> AssignmentAtStep(const AssignmentProblem& problem, const AssignmentLabels& labels,
                                               int step);

}  // namespace nodra::assignment

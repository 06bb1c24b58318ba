#pragma once
// Practice of the Hungarian method: the student does each step of the assignment's
// steps and the engine checks it (workspace/practice.h). The questions, in the
// method's order, for each solve: the least element of every row, then of every
// column; for each covering step the marked zeros, the fewest lines that cover all
// zeros, the smallest uncovered element and the matrix after the adjustment; at the
// end the assignment and its total (or, when no assignment avoids the forbidden
// pairs, whether one exists).
//
//   std::unique_ptr<PracticeEngine> e = MakeAssignmentPractice(problem, labels);
//   if (e) PracticeSession session(std::move(e));
//
// Every valid choice is taken: any set of marked zeros the starring can leave (one
// per line at most, no zero left free), any set of the fewest lines covering all
// zeros, any optimal assignment. The later steps are recomputed from it as the
// method goes on: marks it cannot better are completed by exchanges along
// alternating paths before the lines are drawn, so that the lines are always the
// fewest, and the last marks are an optimal assignment, proved by dual prices.
//
// The numbers are the costs as typed counted in their common decimal unit, exactly
// as the steps show them; a problem whose units do not fit (more than nine decimals,
// values beyond 2^32 units) has nothing to practise. Checking an answer is O(n^2),
// going on from one at most O(n^3).
#include <memory>

#include "assignment/assignment_input.h"
#include "workspace/practice.h"

namespace nodra::assignment {

// labels: rows and columns 0..n of the grid, n = max(servers, tasks), as the steps
// take them. Null when there is nothing to practise.
std::unique_ptr<PracticeEngine> MakeAssignmentPractice(const AssignmentProblem& problem,
                                                       const AssignmentLabels& labels);

}  // namespace nodra::assignment

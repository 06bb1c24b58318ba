#pragma once
// The assignment problem drawn as a network: the rows (servers) on the left and the
// columns (tasks) on the right, in grid order, named by their labels; one link per
// allowed pair with its cost (or benefit) as typed; forbidden pairs are not drawn.
// After a Calculate the assigned pairs are the solution and the other pairs faint;
// for a step of the steps window, its starred zeros (the assignment so far) and the
// cells of its exchange paths.
//
//   NetworkDiagram d = BuildAssignmentDiagram(problem, labels, &result, nullptr);
//   NetworkDiagram s = BuildAssignmentDiagram(problem, labels, &result, &*AssignmentAtStep(problem, labels, 4));
//
// Dummy rows and columns are not drawn: a task or server of a dummy pair stays unlinked.
#include "assignment/assignment_input.h"
#include "assignment/assignment_solver.h"
#include "assignment/assignment_steps.h"
#include "workspace/network_diagram.h"

namespace nodra::assignment {

// labels: rows and columns 0..n as the grid holds them. result: none before a
// Calculate (every allowed pair drawn plainly); step: none for the final solution.
NetworkDiagram BuildAssignmentDiagram(const AssignmentProblem& problem, const AssignmentLabels& labels,
                                      const AssignmentResult* result, const StepAssignment* step);

}  // namespace nodra::assignment

#pragma once
// What makes the assignment window the one it is among the problem windows: its
// settings, its file record, its grid's defaults and how its two sizes resize it.
#include "assignment/assignment_grid.h"
#include "workspace/problem_record.h"
#include "workspace/windows/problem_grid.h"
#include "workspace/windows/problem_window.h"

namespace nodra::assignment {

ProblemWindowSettings AssignmentWindowSettings();

// ".asg": the minimise flag, the task count and the server count.
extern const RecordLayout kAssignmentRecord;

}  // namespace nodra::assignment

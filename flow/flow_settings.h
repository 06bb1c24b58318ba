#pragma once
// What makes the maximum-flow window the one it is among the problem windows: its
// settings, its file record and how its node count sizes the grid.
#include "workspace/problem_record.h"
#include "workspace/windows/problem_grid.h"
#include "workspace/windows/problem_window.h"

namespace nodra::flow {

ProblemWindowSettings FlowWindowSettings();

// ".flu": the node count.
extern const RecordLayout kFlowRecord;

// The node count sets both counts of the capacity grid: n + 1.
inline constexpr SizeRule kFlowNodeCount{true, true, 1, {}, {}};

}  // namespace nodra::flow

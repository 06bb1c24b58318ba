#pragma once
// What makes the distance window the one it is among the problem windows: its
// settings, its file record and how its node count sizes the grid.
#include "workspace/problem_record.h"
#include "workspace/windows/problem_grid.h"
#include "workspace/windows/problem_window.h"

namespace nodra::distance {

ProblemWindowSettings DistanceWindowSettings();

// ".dis": the model, the symmetric flag and the node count.
extern const RecordLayout kDistanceRecord;

// The node count sets both counts of the cost grid, n + 1, and its pixels: up to
// five nodes n + 1 columns and n + 2 rows of cells, beyond that six of each.
inline constexpr SizeRule kDistanceNodeCount{true, true, 1, {true, 1, 5, 6}, {true, 2, 5, 6}};

}  // namespace nodra::distance

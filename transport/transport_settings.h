#pragma once
// What makes the transportation window the one it is among the problem windows: its
// settings, its file record, its grid's defaults and how its two sizes resize it.
#include "transport/transport_grid.h"
#include "workspace/problem_record.h"
#include "workspace/windows/problem_grid.h"
#include "workspace/windows/problem_window.h"

namespace nodra::transport {

ProblemWindowSettings TransportWindowSettings();

// ".trp": the minimise flag, the origin count and the destination count.
extern const RecordLayout kTransportRecord;

}  // namespace nodra::transport

#include "assignment/assignment_input.h"

#include "workspace/numbers.h"
#include "workspace/real6.h"

namespace nodra::assignment {

namespace {

// The value as it would be stored, or none when the store would overflow.
std::optional<Extended> StoredValue(Extended x) {
  try {
    return RoundToReal6(x);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

}  // namespace

CellEdit EditCostCell(int col, int row, std::string_view value) {
  if (row <= 0 || col <= 0) return {};
  if (NumberParse parsed = ParseNumber(value); parsed.ok) {
    if (auto stored = StoredValue(parsed.value); stored && *stored >= 0) return {};
  }
  if (value == kForbiddenMark) return {};
  return {true, ""};
}

std::optional<SizeRefusal> CheckAssignmentSizes(int tasks, int servers) {
  if (auto refusal = CheckSize(tasks, kTaskRange)) return refusal;
  return CheckSize(servers, kServerRange);
}

}  // namespace nodra::assignment

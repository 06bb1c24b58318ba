#pragma once
// The fixed limits of the distance window: node count, result memo, and the cost
// values the three models reserve for forbidden links (kRouteLimit and
// kTourInfinity, workspace/reserved_values.h, are theirs too).
#include "workspace/real6.h"
#include "workspace/reserved_values.h"
#include "workspace/size_check.h"

namespace nodra::distance {

inline constexpr int kMaxNodes = 50;

// The node count field's own check accepts 2..50; Calculate reads a count that is
// no integer as 0 nodes and refuses only what the matrices cannot hold.
inline constexpr SizeRange kNodeRange{2, kMaxNodes, kNodeCountMessage, "5"};
inline constexpr SizeRange kCalculateNodeRange{0, kMaxNodes, kNodeCountMessage, "5"};

// Memo2 holds 55 lines, addressed 0..54.
inline constexpr int kResultLineCount = 55;

// A cell that does not parse (empty, "x", any other text) costs this much: the
// Real6 nearest to 1.7E37.
inline constexpr Extended kForbiddenCost = kLargeValue;

// Typed costs must stay below this magnitude, so that a sum of up to 50 allowed
// links stays far below kRouteLimit: in all three models a cost at or above
// kRouteLimit then means exactly "uses a forbidden link".
inline constexpr Extended kLargestCost = 1e29L;

}  // namespace nodra::distance

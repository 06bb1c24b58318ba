#pragma once
// The fixed limits of the distance window: node count, result memo, and the cost
// values the three models reserve for forbidden links and for "nothing found".
#include "workspace/real6.h"

namespace nodra::distance {

inline constexpr int kMaxNodes = 50;

// Memo2 holds 55 lines, addressed 0..54.
inline constexpr int kResultLineCount = 55;

// A cell that does not parse (empty, "x", any other text) costs this much: the
// Real6 nearest to 1.7E37.
inline constexpr Extended kForbiddenCost = 0xc.ca14b6386p+120L;

// Routes, trees and tours whose cost reaches this value use a forbidden link.
inline constexpr Extended kRouteLimit = 1.7e31L;

// Start value of every minimum search of the tour: the Real6 nearest to 1.7E38.
inline constexpr Extended kTourInfinity = 0xf.fc99e3c67p+123L;

// Typed costs must stay below this magnitude, so that a sum of up to 50 allowed
// links stays far below kRouteLimit: in all three models a cost at or above
// kRouteLimit then means exactly "uses a forbidden link".
inline constexpr Extended kLargestCost = 1e29L;

}  // namespace nodra::distance

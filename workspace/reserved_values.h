#pragma once
// Texts and values with a reserved meaning in every problem: the mark of a forbidden
// pair in a grid, and the large values that stand for "no limit" or "not reached".
#include "workspace/real6.h"

namespace nodra {

// A cell holding exactly this text forbids its pair (route, assignment, link).
inline constexpr const char* kForbiddenMark = "x";

// The Real6 nearest to 1.7E38: above every value a Real6 cell can hold in practice;
// the start value of a minimum search.
inline constexpr Extended kHugeValue = 0xf.fc99e3c67p+123L;

// The Real6 nearest to 1.7E37: the cost of a forbidden link, the amount a source
// offers without limit.
inline constexpr Extended kLargeValue = 0xc.ca14b6386p+120L;

// A route, tree or tour whose total reaches this value uses a forbidden link.
inline constexpr Extended kRouteLimit = 1.7e31L;

// The start value of every minimum search of the tour.
inline constexpr Extended kTourInfinity = kHugeValue;

}  // namespace nodra

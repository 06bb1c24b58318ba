#pragma once
// Random distance networks worth solving: costs of the options' range, the share
// of forbidden links "x", symmetric or not, and never an "x" on a drawn round trip
// through every node (both ways), so the network is always connected. For the
// salesman model the network is drawn again, within the seed's sequence, until
// Nodra's tour avoids every "x".
//
//   RandomProblemOptions o = DefaultRandomProblemOptions(RandomProblemKind::Distance);
//   std::optional<GeneratedProblem> p = GenerateDistanceProblem(o);
#include <optional>

#include "distance/distance_limits.h"
#include "workspace/random_problem.h"

namespace nodra::distance {

inline constexpr RandomProblemLimits kDistanceRandomLimits{int(kNodeRange.min), int(kNodeRange.max),
                                                           int(kNodeRange.min), int(kNodeRange.max)};

// The draws tried before giving up (kNoRandomProblemMessage).
inline constexpr int kDistanceDraws = 1000;

// The options must pass CheckRandomProblemOptions with kDistanceRandomLimits.
// Nothing when no draw gave a tour without "x".
std::optional<GeneratedProblem> GenerateDistanceProblem(const RandomProblemOptions& options);

}  // namespace nodra::distance

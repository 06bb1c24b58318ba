#pragma once
// Random transportation problems worth solving: supplies and demands of the
// options' whole range (with equal totals when asked), costs of their range, the
// share of forbidden routes "x", and never an "x" on the routes of the north-west
// corner start, so the problem always has a solution that avoids them. With "x"
// the problem is drawn again, within the seed's sequence, until Nodra's Calculate
// finds that solution too, minimising and maximising (its penalty for a forbidden
// route is a modest one, which the optimum may prefer).
//
//   RandomProblemOptions o = DefaultRandomProblemOptions(RandomProblemKind::Transport);
//   std::optional<GeneratedProblem> p = GenerateTransportProblem(o);   // sizes, amounts, costs
#include <optional>

#include "transport/transport_input.h"
#include "workspace/random_problem.h"

namespace nodra::transport {

// Rows are origins, columns destinations.
inline constexpr RandomProblemLimits kTransportRandomLimits{int(kOriginRange.min), int(kOriginRange.max),
                                                            int(kDestinationRange.min), int(kDestinationRange.max)};

// The draws tried before giving up (kNoRandomProblemMessage).
inline constexpr int kTransportDraws = 1000;

// The options must pass CheckRandomProblemOptions with kTransportRandomLimits.
// Supplies go to column 0, demands to row 0, costs from (2, 2) on, and zero costs
// to the row and column a dummy reads past the grid. Nothing when no
// draw was solved without "x".
std::optional<GeneratedProblem> GenerateTransportProblem(const RandomProblemOptions& options);

}  // namespace nodra::transport

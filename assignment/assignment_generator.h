#pragma once
// Random assignment problems worth solving: costs of the options' range, the
// share of forbidden pairs "x", and never an "x" on one drawn assignment of every
// server (or every task, when there are fewer tasks), so the problem always has a
// solution that avoids them.
//
//   RandomProblemOptions o = DefaultRandomProblemOptions(RandomProblemKind::Assignment);
// With a trait (varias-coberturas) the problem is drawn again within the seed's
// sequence until its steps show it; nothing when no draw of kRandomTraitDraws does.
//
//   std::optional<GeneratedProblem> p = GenerateAssignmentProblem(o);   // ntareas, nserv, the costs
#include <optional>

#include "assignment/assignment_input.h"
#include "workspace/random_problem.h"

namespace nodra::assignment {

// Rows are servers, columns tasks.
inline constexpr RandomProblemLimits kAssignmentRandomLimits{int(kServerRange.min), int(kServerRange.max),
                                                             int(kTaskRange.min), int(kTaskRange.max)};

// The options must pass CheckRandomProblemOptions with kAssignmentRandomLimits.
// The size texts are the tasks' and the servers', the window's order.
std::optional<GeneratedProblem> GenerateAssignmentProblem(const RandomProblemOptions& options);

}  // namespace nodra::assignment

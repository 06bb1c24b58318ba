#pragma once
// The distancia en redes problems' row of the table of problem kinds (app/problem_kinds.h):
// ".dis" files, the DistanceWindow, "--generar distancia".
#include "workspace/problem_kind.h"

namespace nodra {

const ProblemKind& DistanceKind();

}  // namespace nodra

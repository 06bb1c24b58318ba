#pragma once
// The flujo máximo problems' row of the table of problem kinds (app/problem_kinds.h):
// ".flu" files, the FlowWindow, "--generar flujo".
#include "workspace/problem_kind.h"

namespace nodra {

const ProblemKind& FlowKind();

}  // namespace nodra

#pragma once
// The transporte problems' row of the table of problem kinds (app/problem_kinds.h):
// ".trp" files, the TransportWindow, "--generar transporte".
#include "workspace/problem_kind.h"

namespace nodra {

const ProblemKind& TransportKind();

}  // namespace nodra

#pragma once
// The asignación problems' row of the table of problem kinds (app/problem_kinds.h):
// ".asg" files, the AssignmentWindow, "--generar asignacion".
#include "workspace/problem_kind.h"

namespace nodra {

const ProblemKind& AssignmentKind();

}  // namespace nodra

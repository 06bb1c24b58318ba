#pragma once
// The steps of a solution as plain UTF-8 text, for a terminal or a text file:
// first the marks its tables use, each once with its meaning ("[x] en el camino;
// |x| saturada"), then each step's title on its own line, its sentences and key
// lines, each table as TAB-separated rows (a cell that matters written with the
// mark of its role, step_roles.h), an empty line between steps, LF line ends. A
// part the document folds for an export (StepsDocument::folds) is its summary
// sentence instead.
//
//   std::string text = WriteStepsText(window.stepsDocument());
#include <string>

#include "workspace/steps_document.h"

namespace nodra {

std::string WriteStepsText(const StepsDocument& document);

}  // namespace nodra

#pragma once
// The steps of a solution as plain UTF-8 text, for a terminal or a text file:
// each step's title on its own line, then its sentences and key lines, each
// table as TAB-separated rows (a cell that matters written "[text]"), an empty
// line between steps, LF line ends.
//
//   std::string text = WriteStepsText(window.stepsDocument());
#include <string>

#include "workspace/steps_document.h"

namespace nodra {

std::string WriteStepsText(const StepsDocument& document);

}  // namespace nodra

#pragma once
// A problem file opened and calculated without a display, by the document of its
// kind: it opens the file as Abrir does, Calculate runs where Abrir does not
// already run it, and the origin question of the shortest routes takes the answer
// given. Every message a window would show goes to the console desktop (standard
// error), as the window's message boxes would.
//
//   ConsoleDesktop desktop(std::cerr);
//   ui::Application app(desktop);
//   HeadlessProblem p = OpenAndCalculate(desktop, "red.flu", std::nullopt);
//   if (p.status == HeadlessStatus::Calculated) Write(p.document->stepsDocument());
#include <memory>
#include <optional>
#include <string>

#include "app/console_desktop.h"
#include "workspace/problem_document.h"

namespace nodra {

enum class HeadlessStatus {
  Calculated,   // the document holds the result of this problem (also "infeasible")
  UnknownKind,  // no known extension: nothing opened
  Unreadable,   // "No se pudo leer el archivo"
  Refused,      // Calculate refused the problem, or a run-time error ended it
};

struct HeadlessProblem {
  HeadlessStatus status = HeadlessStatus::Refused;
  std::unique_ptr<ProblemDocument> document;  // nullptr for UnknownKind
};

// `origin`: a node's number or label for the shortest route (default "1", the
// dialog's own answer). The application of `desktop` must exist (the standard
// error box of a run-time error is its own).
HeadlessProblem OpenAndCalculate(ConsoleDesktop& desktop, const std::string& path,
                                 const std::optional<std::string>& origin);

}  // namespace nodra

#pragma once
// A problem file opened and calculated without a display, by the same window
// class and commands a user would use: the window of its kind opens the file as
// Abrir does, Calculate runs where Abrir does not already run it, and the origin
// question of the shortest route takes the answer given. Every message the window
// shows goes to the console desktop (standard error).
//
//   ConsoleDesktop desktop(std::cerr);
//   ui::Application app(desktop);
//   HeadlessProblem p = OpenAndCalculate(app, desktop, "red.flu", std::nullopt);
//   if (p.status == HeadlessStatus::Calculated) Write(p.window->stepsDocument());
#include <optional>
#include <string>

#include "app/console_desktop.h"
#include "ui/application.h"
#include "workspace/problem_window.h"

namespace nodra {

enum class HeadlessStatus {
  Calculated,   // the window shows the result of this problem (also "infeasible")
  UnknownKind,  // no known extension: nothing opened
  Unreadable,   // "No se pudo leer el archivo"
  Refused,      // Calculate refused the problem, or a run-time error ended it
};

struct HeadlessProblem {
  HeadlessStatus status = HeadlessStatus::Refused;
  ProblemWindow* window = nullptr;  // nullptr for UnknownKind
};

// `origin`: a node's number or label for the shortest route (default "1", the
// dialog's own answer).
HeadlessProblem OpenAndCalculate(ui::Application& app, ConsoleDesktop& desktop, const std::string& path,
                                 const std::optional<std::string>& origin);

}  // namespace nodra

#pragma once
// Start-up of Nodra, without the event loop: the application title and help
// file, the main window (the application's main form), the hidden About box,
// and the main window shown, then each file named on the command line in a new
// window of its kind, one after another, as Abrir opens it (a file that cannot be
// read says so and the next still opens). The caller then runs events until the
// application is terminated (the main window closed).
//
//   ui::Application app(desktop);
//   StartNodra(app);
//   while (!app.terminated()) RunOneEvent();
#include <string>
#include <vector>

#include "ui/application.h"

namespace nodra {

inline constexpr const char* kApplicationTitle = "Nodra";
inline constexpr const char* kHelpFile = "nodra.hlp";

void StartNodra(ui::Application& app, const std::vector<std::string>& files = {});

}  // namespace nodra

#pragma once
// A problem file opened in a new window of its kind, its kind from the extension
// (.flu maximum flow, .asg assignment, .trp transportation, .dis distance): from
// a drop, from the list of recent files of another window, and from the command
// line.
#include <string>

#include "ui/application.h"
#include "workspace/windows/problem_window.h"

namespace nodra {

// The window of the kind `path` names, created hidden; nullptr for an unknown kind.
ProblemWindow* CreateWindowForFile(ui::Application& app, const std::string& path);

// Opens `path` as Abrir does (".trp" and ".asg" files are calculated) in a new
// window, shown when the file was read. When it cannot be read the window shows
// the defined message and stays closed; an unknown kind is said in a message box.
ProblemWindow* OpenProblemFile(ui::Application& app, const std::string& path);

// Whether Abrir also calculates a problem of the kind `path` names (".trp" and
// ".asg" files).
bool OpenCalculates(const std::string& path);

// The message for a file whose extension names no problem.
std::string UnknownKindMessage(const std::string& path);

}  // namespace nodra

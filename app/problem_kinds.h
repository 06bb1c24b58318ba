#pragma once
// The four kinds of problem file, known by their extensions: each opens in a new
// window of its kind. Open calculates a transportation and an assignment problem
// right away, and not the other two.
//
//   if (const ProblemKind* kind = KindOfFile("red.flu")) kind->create(app).openFile("red.flu");
#include <string>

#include "ui/application.h"
#include "workspace/problem_window.h"

namespace nodra {

struct ProblemKind {
  const char* extension;  // ".flu", without the name
  bool openCalculates;
  ProblemWindow& (*create)(ui::Application& app);
};

// The kind of a file by its extension (in any case), or nullptr.
const ProblemKind* KindOfFile(const std::string& path);

// For the message about a file of no known kind.
inline constexpr const char* kKnownExtensions = ".flu, .asg, .trp o .dis";
std::string UnknownKindMessage(const std::string& path);

// A new window of the file's kind, shown, opens the file as its Abrir would
// (nullptr and a message for a file of no known kind). A file that cannot be read
// leaves the window with its message, as Abrir leaves it.
ProblemWindow* OpenInNewWindow(ui::Application& app, const std::string& path);

}  // namespace nodra

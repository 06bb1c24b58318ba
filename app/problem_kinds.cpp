/*
 * Keeps the problem kinds in one table that ties an extension to a way of creating its window.
 * KindOfFile searches the table, and OpenInNewWindow uses the row found to create, show and fill a
 * window.
 */
#include "app/problem_kinds.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "transport/transport_window.h"
#include "ui/dispatcher.h"
#include "workspace/messages.h"

namespace nodra {

namespace {

// Gives the different window classes one function type, returning the base reference, so that the
// table can hold plain pointers.
template <class Window>
ProblemWindow& Create(ui::Application& app) {
  return app.createForm<Window>();
}

const ProblemKind kKinds[] = {{".flu", false, &Create<Tflujo>},
                              {".asg", true, &Create<Tasignacion1>},
                              {".trp", true, &Create<Ttransporte>},
                              {".dis", false, &Create<Tdistancia>}};

}  // namespace

const ProblemKind* KindOfFile(const std::string& path) {
  // extension() keeps the dot, as the table does, and lower case lets RED.FLU match .flu. A file
  // named just .flu has no extension by the library's rule and finds no kind.
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const ProblemKind& kind : kKinds)
    if (ext == kind.extension) return &kind;
  return nullptr;
}

std::string UnknownKindMessage(const std::string& path) {
  return "El archivo " + std::filesystem::path(path).filename().string() +
         " no es un problema de Nodra: su extensión debe ser " + kKnownExtensions;
}

ProblemWindow* OpenInNewWindow(ui::Application& app, const std::string& path) {
  const ProblemKind* kind = KindOfFile(path);
  if (!kind) {
    ShowMessage(UnknownKindMessage(path));
    return nullptr;
  }
  ProblemWindow& window = kind->create(app);
  window.show();
  // The window is already shown when it reads, and the result of openFile is dropped: a non-null
  // return means that the kind was known, not that the file was read.
  ui::RaiseEvent([&] { window.openFile(path); });
  return &window;
}

}  // namespace nodra

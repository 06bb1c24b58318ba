/*
 * Looks up a path's kind in the table of kinds and lets that row create the window or say whether
 * opening also calculates. An unknown extension comes back as nullptr or false from the lookups.
 * OpenProblemFile turns it into a message box.
 */
#include "app/problem_files.h"

#include <filesystem>

#include "app/problem_kinds.h"
#include "workspace/problem_file_opener.h"
#include "workspace/windows/show_message.h"

namespace nodra {

ProblemWindow* CreateWindowForFile(ui::Application& app, const std::string& path) {
  const ProblemKind* kind = KindOfFile(path);
  return kind ? &kind->createWindow(app) : nullptr;
}

bool OpenCalculates(const std::string& path) {
  const ProblemKind* kind = KindOfFile(path);
  return kind && kind->calculatesOnOpen;
}

std::string UnknownKindMessage(const std::string& path) {
  // ".flu (flujo máximo), .asg (asignación), .trp (transporte) o .dis (distancia en redes)"
  const std::string kinds =
      NamesOfKinds([](const ProblemKind& k) { return std::string(".") + k.extension + " (" + k.title + ")"; });
  return "Nodra no sabe qué problema guarda " + std::filesystem::path(path).filename().string() +
         ": los problemas se guardan con la extensión " + kinds;
}

ProblemWindow* OpenProblemFile(ui::Application& app, const std::string& path) {
  ProblemWindow* window = CreateWindowForFile(app, path);
  if (!window) {
    ShowMessage(UnknownKindMessage(path));
    return nullptr;
  }
  // Showing comes after reading, so a file that fails to load leaves the window hidden and the
  // caller gets nullptr.
  if (!window->openFile(path)) return nullptr;
  window->show();
  return window;
}

}  // namespace nodra

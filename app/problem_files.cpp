#include "app/problem_files.h"

#include <filesystem>

#include "assignment/assignment_window.h"
#include "distance/distance_window.h"
#include "flow/flow_window.h"
#include "transport/transport_window.h"
#include "workspace/messages.h"
#include "workspace/problem_file_opener.h"

namespace nodra {

ProblemWindow* CreateWindowForFile(ui::Application& app, const std::string& path) {
  const std::string ext = ExtensionOf(path);
  if (ext == "flu") return &app.createForm<FlowWindow>();
  if (ext == "asg") return &app.createForm<AssignmentWindow>();
  if (ext == "trp") return &app.createForm<TransportWindow>();
  if (ext == "dis") return &app.createForm<DistanceWindow>();
  return nullptr;
}

bool OpenCalculates(const std::string& path) {
  const std::string ext = ExtensionOf(path);
  return ext == "trp" || ext == "asg";
}

std::string UnknownKindMessage(const std::string& path) {
  return "Nodra no sabe qué problema guarda " + std::filesystem::path(path).filename().string() +
         ": los problemas se guardan con la extensión .flu (flujo máximo), .asg (asignación), "
         ".trp (transporte) o .dis (distancia en redes)";
}

ProblemWindow* OpenProblemFile(ui::Application& app, const std::string& path) {
  ProblemWindow* window = CreateWindowForFile(app, path);
  if (!window) {
    ShowMessage(UnknownKindMessage(path));
    return nullptr;
  }
  if (!window->openFile(path)) return nullptr;
  window->show();
  return window;
}

}  // namespace nodra

#include "ui/dispatcher.h"

#include <stdexcept>

#include "ui/application.h"

namespace ui {

namespace {
int g_depth = 0;

struct DepthGuard {
  DepthGuard() { ++g_depth; }
  ~DepthGuard() { --g_depth; }
};
}  // namespace

bool InEvent() { return g_depth > 0; }

void RaiseEvent(const std::function<void()>& handler) {
  if (!handler) return;
  if (g_depth > 0) {  // nested: the outermost handler reports
    DepthGuard guard;
    handler();
    return;
  }
  try {
    DepthGuard guard;
    handler();
  } catch (const std::runtime_error& error) {
    if (!Application::exists()) throw;
    Application::current().showRunTimeError(error.what());
  }
}

}  // namespace ui

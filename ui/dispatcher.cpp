#include "ui/dispatcher.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "ui/application.h"

namespace ui {

namespace {
int g_depth = 0;
std::vector<std::function<void()>> g_afterEvent;

struct DepthGuard {
  DepthGuard() { ++g_depth; }
  // The outermost handler's end delivers what waited for it, also when it threw
  // (before its error is shown).
  ~DepthGuard() {
    if (--g_depth == 0) DeliverAfterEvent();
  }
};
}  // namespace

bool InEvent() { return g_depth > 0; }

void AfterEvent(std::function<void()> notify) {
  if (g_depth == 0)
    notify();
  else
    g_afterEvent.push_back(std::move(notify));
}

void DeliverAfterEvent() {
  while (!g_afterEvent.empty()) {
    std::vector<std::function<void()>> waiting = std::move(g_afterEvent);
    g_afterEvent.clear();
    for (auto& notify : waiting) notify();
  }
}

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

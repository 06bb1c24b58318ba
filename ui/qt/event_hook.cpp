/*
 * Passes a target's events to a stored function, whose result decides whether they go further.
 */
#include "ui/qt/event_hook.h"

#include <utility>

namespace ui::qt {

EventHook::EventHook(QObject* target, std::function<bool(QEvent*)> hook) : QObject(target), hook_(std::move(hook)) {
  target->installEventFilter(this);
}

bool EventHook::eventFilter(QObject*, QEvent* event) { return hook_(event); }

}  // namespace ui::qt

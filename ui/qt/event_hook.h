#pragma once
// Runs a function on every event of a target object; the function returns true
// to eat the event. The hook is a child of its target and dies with it.
#include <QObject>
#include <functional>

class QEvent;

namespace ui::qt {

class EventHook : public QObject {
 public:
  EventHook(QObject* target, std::function<bool(QEvent*)> hook);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(QEvent*)> hook_;
};

}  // namespace ui::qt

#include "ui/qt/qt_binding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop_services.h"

namespace ui::qt {

int RunUntilTerminated(Application& app) {
  if (app.terminated()) return 0;
  const std::size_t id = app.terminateRequested.connect([] { QCoreApplication::exit(0); });
  const int status = QCoreApplication::exec();
  app.terminateRequested.disconnect(id);
  return status;
}

QtBinding::QtBinding(Application& app) : app_(app) {
  createdConnection_ = app.formCreated.connect([this](Form& form) { adopt(form); });
  for (const auto& form : app.forms()) {
    adopt(*form);
    if (form->visible()) ensureWindow(*form).show();
  }
  qApp->installEventFilter(this);
  // A dialog raised while no window is active goes over the window last active.
  QtDesktopServices::setWindowOfCommand([this] { return lastActive_.data(); });
}

QtBinding::~QtBinding() {
  qApp->removeEventFilter(this);
  QtDesktopServices::setWindowOfCommand(nullptr);
  app_.formCreated.disconnect(createdConnection_);
  for (auto& [form, id] : shownConnections_) form->shown.disconnect(id);
  for (auto& [form, id] : releasedConnections_) form->released.disconnect(id);
  windows_.clear();
}

void QtBinding::adopt(Form& form) {
  shownConnections_.emplace_back(&form, form.shown.connect([this, &form] { ensureWindow(form).show(); }));
  // The window goes once the event that closed it is done with it.
  releasedConnections_.emplace_back(&form, form.released.connect([this, &form] {
    QMetaObject::invokeMethod(
        this, [this, &form] { windows_.erase(&form); }, Qt::QueuedConnection);
  }));
}

FormWindow& QtBinding::ensureWindow(Form& form) {
  auto& window = windows_[&form];
  if (!window) window = std::make_unique<FormWindow>(form);
  return *window;
}

FormWindow* QtBinding::windowOf(const Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* QtBinding::widgetOf(const Form& form) const {
  FormWindow* window = windowOf(form);
  return window ? window->window() : nullptr;
}

QWidget* QtBinding::widgetOf(const Component& component) const {
  Form* form = component.form();
  FormWindow* window = form ? windowOf(*form) : nullptr;
  return window ? window->widgetFor(component) : nullptr;
}

bool QtBinding::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate)
    for (const auto& [form, window] : windows_)
      if (window->window() == watched) lastActive_ = window->window();
  // A text field asks to keep keys such as Ctrl+C for itself (ShortcutOverride);
  // the window's own keys are refused to it here, so the shortcut runs instead.
  // A menu key whose item is disabled reaches the field as a key press: eaten, so
  // that a field's own undo never answers Ctrl+Z.
  const bool overriding = event->type() == QEvent::ShortcutOverride;
  if ((!overriding && event->type() != QEvent::KeyPress) || !watched->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const QKeySequence sequence(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
  QWidget* top = static_cast<QWidget*>(watched)->window();
  for (const auto& [form, window] : windows_) {
    if (window->window() != top) continue;
    if (overriding && window->claimsKey(sequence)) {
      key->ignore();
      return true;
    }
    if (!overriding && window->ownsMenuKey(sequence)) return true;
  }
  return false;
}

}  // namespace ui::qt

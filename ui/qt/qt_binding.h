#pragma once
// The Qt backend's entry point: it turns every Form of the application into a
// real window when the form is first shown, and routes the window-wide keys
// (menu shortcuts such as Ctrl+C, F1, Esc) to the window from wherever the focus
// is, text fields and the grid's cell editor included.
//
//   ui::Application app(desktop);
//   ui::qt::QtBinding binding(app);   // before the first form is shown
//   StartNodra(app);                  // forms shown from here get windows
//   return RunUntilTerminated(app);   // the event loop, until the main form closes
//
// The binding must be destroyed before the application and its forms.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <unordered_map>

#include "ui/application.h"

namespace ui::qt {

class FormWindow;

// Runs Qt's event loop until the application is terminated (its main form was
// closed) and returns the exit status. Termination leaves the loop at once with
// every window; the windows are not asked to close first, since a problem window
// refuses that (its close only hides it) and would keep the program running.
int RunUntilTerminated(Application& app);

class QtBinding : public QObject {
 public:
  explicit QtBinding(Application& app);
  ~QtBinding() override;

  // The window of a form, or nullptr when the form has not been shown yet.
  FormWindow* windowOf(const Form& form) const;
  QWidget* widgetOf(const Form& form) const;
  QWidget* widgetOf(const Component& component) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void adopt(Form& form);
  FormWindow& ensureWindow(Form& form);

  Application& app_;
  std::size_t createdConnection_ = 0;
  std::vector<std::pair<Form*, std::size_t>> shownConnections_;
  std::vector<std::pair<Form*, std::size_t>> releasedConnections_;
  std::unordered_map<const Form*, std::unique_ptr<FormWindow>> windows_;
  QPointer<QWidget> lastActive_;
};

}  // namespace ui::qt

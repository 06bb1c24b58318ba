#pragma once
// The application: title, help file, its forms (it owns them), the main form and
// the desktop services. One exists at a time; components reach it through
// Application::current().
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/desktop_services.h"
#include "ui/form.h"
#include "ui/signal.h"

namespace ui {

class Application {
 public:
  explicit Application(DesktopServices& desktop);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& current();
  static bool exists();

  std::string title;
  std::string helpFile;

  DesktopServices& desktop() { return desktop_; }

  // Creates a form owned by the application; the first one created becomes the
  // main form.
  template <class F, class... Args>
  F& createForm(Args&&... args) {
    auto form = std::make_unique<F>(std::forward<Args>(args)...);
    F& ref = *form;
    adopt(std::move(form));
    return ref;
  }
  const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }
  Form* mainForm() const { return mainForm_; }

  // Before the application ends: asks every shown form but `closing` whether it may
  // close, in order of creation; false at the first that refuses. Forms already
  // closed (hidden) are not asked.
  bool mayCloseOtherForms(const Form& closing);

  // Ends the application (the main form was closed).
  void terminate();
  bool terminated() const { return terminated_; }

  // The standard error box: the error's message, the title as caption, a stop
  // icon and OK.
  void showRunTimeError(const std::string& message);

  Signal<Form&> formCreated;
  Signal<> terminateRequested;

 private:
  void adopt(std::unique_ptr<Form> form);

  DesktopServices& desktop_;
  std::vector<std::unique_ptr<Form>> forms_;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
};

}  // namespace ui

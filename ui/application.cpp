/*
 * Keeps the single current application and owns its forms, from adoption to destruction. The
 * constructor registers the instance that components find through current(), so it must exist
 * before they ask for it.
 */
#include "ui/application.h"

#include <cassert>

namespace ui {

namespace {
Application* g_current = nullptr;
}

Application::Application(DesktopServices& desktop) : desktop_(desktop) {
  assert(!g_current && "one application at a time");
  g_current = this;
}

Application::~Application() {
  // Forms go first, while current() still works for code run by their destructors.
  forms_.clear();
  g_current = nullptr;
}

Application& Application::current() {
  assert(g_current);
  return *g_current;
}

bool Application::exists() { return g_current != nullptr; }

void Application::adopt(std::unique_ptr<Form> form) {
  Form& ref = *form;
  forms_.push_back(std::move(form));
  if (!mainForm_) mainForm_ = &ref;
  formCreated.emit(ref);
}

bool Application::mayCloseOtherForms(const Form& closing) {
  for (const auto& form : forms_)
    if (form.get() != &closing && form->visible() && !form->mayClose()) return false;
  return true;
}

void Application::terminate() {
  if (terminated_) return;
  // Set before the signal, so a listener that calls terminate() again does not raise it twice.
  terminated_ = true;
  terminateRequested.emit();
}

void Application::showRunTimeError(const std::string& message) {
  desktop_.messageBox(message, title, MessageButtons::Ok, MessageIcon::Stop);
}

}  // namespace ui

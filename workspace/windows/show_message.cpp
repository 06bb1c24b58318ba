/*
 * Shows a message box with only an OK button, and finds the About form by its name.
 */
#include "workspace/windows/show_message.h"

#include "ui/application.h"

namespace nodra {

void ShowMessage(const std::string& text, const std::string& caption) {
  ui::Application::current().desktop().messageBox(text, caption, ui::MessageButtons::Ok, ui::MessageIcon::None);
}

// Without a form of that name, nothing happens.
void ShowAboutBox() {
  for (const auto& form : ui::Application::current().forms())
    if (form->name() == kAboutBoxName) {
      form->show();
      return;
    }
}

}  // namespace nodra

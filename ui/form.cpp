/*
 * Carries a window's state and runs its handlers through RaiseEvent, while showing and focusing
 * are passed on as signals. Closing asks for consent first and changes nothing until it is given.
 */
#include "ui/form.h"

#include <utility>

#include "ui/application.h"
#include "ui/dispatcher.h"

namespace ui {

Form::Form(std::string name) : Container(nullptr, std::move(name)) { setVisible(false); }

void Form::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}

void Form::setClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  notifyChanged();
}

void Form::show() {
  setVisible(true);
  shown.emit();
}

bool Form::close() {
  if (!mayClose()) return false;
  // The main form's own answer comes first; the other forms are asked only once it has agreed.
  if (Application::exists() && Application::current().mainForm() == this &&
      !Application::current().mayCloseOtherForms(*this))
    return false;
  if (onClose) RaiseEvent(onClose);
  setVisible(false);
  if (Application::exists() && Application::current().mainForm() == this) Application::current().terminate();
  return true;
}

bool Form::mayClose() {
  if (!onCloseQuery) return true;
  // Starts false so that a handler ended by an error, which RaiseEvent may show without
  // rethrowing, counts as a refusal.
  bool agreed = false;
  RaiseEvent([&] { agreed = onCloseQuery(); });
  return agreed;
}

bool Form::pressKey(const std::string& key) {
  // The first command with the key wins, and a command without a function still counts as handling
  // it.
  for (const KeyCommand& command : keyCommands)
    if (command.key == key) {
      if (command.run) RaiseEvent(command.run);
      return true;
    }
  return false;
}

void Form::activate() {
  if (onActivate) RaiseEvent(onActivate);
}

void Form::focus(Control& control) {
  activeControl = &control;
  focusRequested.emit(&control);
}

void Form::help() {
  RaiseEvent([this] {
    Application& app = Application::current();
    // A window without a topic of its own shows the index.
    if (helpContext == 0)
      app.desktop().showHelpIndex(app.helpFile);
    else
      app.desktop().showHelpTopic(app.helpFile, helpContext);
  });
}

}  // namespace ui

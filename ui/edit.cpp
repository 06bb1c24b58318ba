/*
 * Stores the new text and notifies before onChange runs, so the handler already reads the new
 * value through text().
 */
#include "ui/edit.h"

#include <utility>

#include "ui/dispatcher.h"

namespace ui {

void Edit::setText(std::string text) {
  text_ = std::move(text);
  notifyChanged();
  if (onChange) RaiseEvent(onChange);
}

void Edit::enter() {
  if (onEnter) RaiseEvent(onEnter);
}

void Edit::exit() {
  if (onExit) RaiseEvent(onExit);
}

void Edit::pressReturn() {
  if (onReturn) RaiseEvent(onReturn);
}

}  // namespace ui

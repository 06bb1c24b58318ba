#pragma once
// A one-line edit field. Setting the text by code raises OnChange exactly as
// typing does; OnEnter / OnExit are raised when the focus arrives / leaves, and
// OnReturn when Enter is pressed in it.
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class Edit : public Control {
 public:
  using Control::Control;

  const std::string& text() const { return text_; }
  void setText(std::string text);

  // The focus arrives at / leaves the field (the backend or a test calls these).
  void enter();
  void exit();
  // Enter pressed in the field (the backend or a test calls it).
  void pressReturn();

  std::function<void()> onChange;
  std::function<void()> onEnter;
  std::function<void()> onExit;
  std::function<void()> onReturn;

 private:
  std::string text_;
};

}  // namespace ui

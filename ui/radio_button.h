#pragma once
// A radio button: radio buttons with the same parent exclude each other.
// Checking one by code raises OnClick, as a user's click does.
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class RadioButton : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool checked() const { return checked_; }
  // Checking one unchecks its siblings; raises OnClick when it becomes checked.
  void setChecked(bool checked);
  void click() { setChecked(true); }
  std::function<void()> onClick;

 private:
  std::string caption_;
  bool checked_ = false;
};

}  // namespace ui

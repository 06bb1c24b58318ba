#pragma once
// A check box. Changing its state by code raises OnClick, as a user's click does.
// Its caption keeps its "&" mnemonic.
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class CheckBox : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  bool checked() const { return checked_; }
  // Raises OnClick when the state changes.
  void setChecked(bool checked);
  // A user's click: toggles the state.
  void click() { setChecked(!checked_); }
  std::function<void()> onClick;

 private:
  std::string caption_;
  bool checked_ = false;
};

}  // namespace ui

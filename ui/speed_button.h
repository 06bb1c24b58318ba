#pragma once
// A toolbar button with a picture (named by the backend's resource name); it
// never takes the focus.
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class SpeedButton : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const std::string& glyph() const { return glyph_; }
  void setGlyph(std::string glyph);
  bool flat = false;
  void click();
  std::function<void()> onClick;

 private:
  std::string caption_;
  std::string glyph_;
};

}  // namespace ui

/*
 * Holds a caption and how it is laid out. The fields are private so that a change goes through a
 * setter, which also calls notifyChanged.
 */
#pragma once
// Static text on a window.
#include <string>

#include "ui/control.h"

namespace ui {

class Label : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);

 private:
  std::string caption_;
  Alignment alignment_ = Alignment::Left;
  bool wordWrap_ = false;
};

}  // namespace ui

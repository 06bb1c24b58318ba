#pragma once
// Static text, and the simple containers and pictures of a window.
#include <string>

#include "ui/component.h"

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

enum class Bevel { None, Lowered, Raised };

class Panel : public Container {
 public:
  using Container::Container;
  Bevel bevelInner = Bevel::None;
  Bevel bevelOuter = Bevel::Raised;
  int bevelWidth = 1;
  int borderWidth = 0;
  bool singleBorder = false;
  Color color = kButtonFace;
};

// A framed group with a caption (the frame of a set of radio buttons).
class GroupBox : public Container {
 public:
  using Container::Container;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

 private:
  std::string caption_;
};

// A picture, named by the backend's resource name for it.
class Image : public Control {
 public:
  using Control::Control;
  std::string picture;
  bool stretch = false;
};

}  // namespace ui

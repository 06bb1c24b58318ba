#pragma once
// A framed group with a caption (the frame of a set of radio buttons).
#include <string>

#include "ui/container.h"

namespace ui {

class GroupBox : public Container {
 public:
  using Container::Container;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

 private:
  std::string caption_;
};

}  // namespace ui

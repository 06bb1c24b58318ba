#pragma once
// A picture, named by the backend's resource name for it.
#include <string>

#include "ui/control.h"

namespace ui {

class Image : public Control {
 public:
  using Control::Control;
  std::string picture;
  bool stretch = false;
};

}  // namespace ui

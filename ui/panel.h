#pragma once
// A container drawn as a raised or lowered plate (the frame around a group of
// controls, a status line).
#include "ui/container.h"

namespace ui {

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

}  // namespace ui

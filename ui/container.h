#pragma once
// A control that holds others (a form, a panel, a group box), in the order they
// were constructed.
#include <vector>

#include "ui/control.h"

namespace ui {

class Container : public Control {
 public:
  using Control::Control;
  const std::vector<Component*>& children() const { return children_; }

 private:
  friend class Component;
  std::vector<Component*> children_;
};

}  // namespace ui

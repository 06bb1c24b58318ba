#pragma once
// A timer: the backend raises OnTimer every `interval` milliseconds while it is
// enabled; tests call fire().
#include <functional>

#include "ui/component.h"

namespace ui {

class Timer : public Component {
 public:
  using Component::Component;
  int interval = 1000;
  bool enabled = true;
  void fire();
  std::function<void()> onTimer;
};

}  // namespace ui

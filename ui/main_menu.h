#pragma once
// The menu bar of a window: its top-level items in construction order.
#include <vector>

#include "ui/component.h"
#include "ui/menu_item.h"

namespace ui {

class MainMenu : public Component {
 public:
  using Component::Component;
  const std::vector<MenuItem*>& items() const { return items_; }

 private:
  friend class MenuItem;
  std::vector<MenuItem*> items_;
};

}  // namespace ui

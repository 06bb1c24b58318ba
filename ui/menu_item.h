#pragma once
// An item of a window's menu bar: a caption with its "&" mnemonic, a shortcut
// ("Ctrl+S") and a hint, with items of its own nested to any depth.
#include <functional>
#include <string>
#include <vector>

#include "ui/signal.h"

namespace ui {

class MainMenu;

class MenuItem {
 public:
  MenuItem(MainMenu& menu, std::string name, std::string caption);
  MenuItem(MenuItem& parent, std::string name, std::string caption);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& name() const { return name_; }
  const std::string& caption() const { return caption_; }
  // A caption or state set while the window is shown: the backend follows `changed`.
  void setCaption(std::string caption);
  void setEnabled(bool on);
  // A hidden item takes no place in its menu (the unused places of a list).
  bool visible() const { return visible_; }
  void setVisible(bool on);
  std::string shortcut;           // "Ctrl+S", empty for none
  std::string alternateShortcut;  // a second key for the same item ("Ctrl+Shift+Z")
  std::string hint;
  bool enabled = true;
  Signal<> changed;
  const std::vector<MenuItem*>& items() const { return items_; }

  void click();
  std::function<void()> onClick;

 private:
  std::string name_;
  std::string caption_;
  bool visible_ = true;
  std::vector<MenuItem*> items_;
};

}  // namespace ui

/*
 * Links items into a menu tree in construction order and emits changed only when a setter's value
 * really differs.
 */
#include "ui/menu_item.h"

#include <utility>

#include "ui/dispatcher.h"
#include "ui/main_menu.h"

namespace ui {

MenuItem::MenuItem(MainMenu& menu, std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {
  // The list keeps the bare address, so the item must live as long as the list is used.
  menu.items_.push_back(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {
  parent.items_.push_back(this);
}

void MenuItem::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed.emit();
}

void MenuItem::setEnabled(bool on) {
  if (on == enabled) return;
  enabled = on;
  changed.emit();
}

void MenuItem::setVisible(bool on) {
  if (on == visible_) return;
  visible_ = on;
  changed.emit();
}

void MenuItem::click() {
  // The test sits here, so a click made by code on a disabled item does nothing either.
  if (enabled && onClick) RaiseEvent(onClick);
}

}  // namespace ui

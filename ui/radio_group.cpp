/*
 * Holds the caption, items and chosen index of a group, notifying on changes.
 */
#include "ui/radio_group.h"

#include <utility>

#include "ui/dispatcher.h"

namespace ui {

void RadioGroup::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}
void RadioGroup::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // A choice past the new end is dropped without OnClick.
  if (itemIndex_ >= int(items_.size())) itemIndex_ = -1;
  notifyChanged();
}
void RadioGroup::setItemIndex(int index) {
  // Any index outside the items counts as no choice, which also raises OnClick if something was
  // chosen.
  if (index < -1 || index >= int(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  notifyChanged();
  if (onClick) RaiseEvent(onClick);
}

}  // namespace ui

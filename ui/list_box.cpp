/*
 * Keeps the selection inside the list; when it moves, indexChanged is emitted before OnChange
 * runs.
 */
#include "ui/list_box.h"

#include <algorithm>
#include <utility>

#include "ui/dispatcher.h"

namespace ui {

void ListBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  itemsChanged.emit();
}

void ListBox::setItemIndex(int index) {
  // With 3 items, 7 becomes 2 and -5 becomes -1.
  index = items_.empty() ? -1 : std::clamp(index, -1, int(items_.size()) - 1);
  if (index == itemIndex_) return;
  itemIndex_ = index;
  indexChanged.emit();
  if (onChange) RaiseEvent(onChange);
}

}  // namespace ui

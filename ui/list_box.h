#pragma once
// A list of text entries of which one (or none) is selected. Choosing an entry,
// by code or by the user, raises OnChange once when the selection moves.
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/signal.h"

namespace ui {

class ListBox : public Control {
 public:
  using Control::Control;

  const std::vector<std::string>& items() const { return items_; }
  // Replaces the entries; the selection is cleared (ItemIndex -1) without OnChange.
  void setItems(std::vector<std::string> items);
  std::size_t count() const { return items_.size(); }

  // -1 when nothing is selected.
  int itemIndex() const { return itemIndex_; }
  // Selects an entry (clamped to the list; -1 clears); raises OnChange when the
  // selection moved.
  void setItemIndex(int index);

  std::function<void()> onChange;

  // For a backend: the entries were replaced / the selection moved.
  Signal<> itemsChanged;
  Signal<> indexChanged;

 private:
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

}  // namespace ui

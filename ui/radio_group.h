#pragma once
// A framed list of exclusive choices; ItemIndex -1 when none is chosen.
// Changing the choice by code raises OnClick, as a user's click does.
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class RadioGroup : public Control {
 public:
  using Control::Control;
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);
  int itemIndex() const { return itemIndex_; }
  // Raises OnClick when the choice changes.
  void setItemIndex(int index);
  int columns = 1;
  std::function<void()> onClick;

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

}  // namespace ui

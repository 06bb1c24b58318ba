/*
 * Keeps a check box's caption and state; setting the state it already has neither notifies nor
 * runs onClick.
 */
#include "ui/check_box.h"

#include <utility>

#include "ui/dispatcher.h"

namespace ui {

void CheckBox::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}
void CheckBox::setChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  notifyChanged();
  if (onClick) RaiseEvent(onClick);
}

}  // namespace ui

/*
 * Keeps the caption and state of a radio button and its exclusion of checked siblings under the
 * same parent.
 */
#include "ui/radio_button.h"

#include <utility>

#include "ui/container.h"
#include "ui/dispatcher.h"

namespace ui {

void RadioButton::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}
void RadioButton::setChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  if (checked && parent()) {
    // Siblings are cleared directly, so they notify but raise no OnClick, and the handler below
    // already finds this button the only one checked.
    for (Component* sibling : parent()->children())
      if (auto* radio = dynamic_cast<RadioButton*>(sibling); radio && radio != this && radio->checked_) {
        radio->checked_ = false;
        radio->notifyChanged();
      }
  }
  notifyChanged();
  if (checked && onClick) RaiseEvent(onClick);
}

}  // namespace ui

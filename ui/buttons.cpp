/*
 * Holds the state of buttons and choices. Setters store the value and notify the backend first,
 * then run onClick where a choice changed, so handlers see the new state.
 */
#include "ui/buttons.h"

#include <utility>

#include "ui/dispatcher.h"

namespace ui {

void CheckBox::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}
void CheckBox::setChecked(bool checked) {
  // Stops a backend that writes the same state back from raising onClick again.
  if (checked_ == checked) return;
  checked_ = checked;
  notifyChanged();
  if (onClick) RaiseEvent(onClick);
}

void RadioButton::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}
void RadioButton::setChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  if (checked && parent()) {
    for (Component* sibling : parent()->children())
      if (auto* radio = dynamic_cast<RadioButton*>(sibling); radio && radio != this && radio->checked_) {
        // Written directly rather than through setChecked, so siblings are redrawn but their
        // onClick does not run.
        radio->checked_ = false;
        radio->notifyChanged();
      }
  }
  notifyChanged();
  // Unchecking by code notifies but raises no onClick.
  if (checked && onClick) RaiseEvent(onClick);
}

void RadioGroup::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}
void RadioGroup::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // A choice past the end of the new list is dropped without onClick: index 3 with three items
  // becomes -1.
  if (itemIndex_ >= int(items_.size())) itemIndex_ = -1;
  notifyChanged();
}
void RadioGroup::setItemIndex(int index) {
  // Out-of-range indexes count as no choice, so they raise onClick only if something was chosen.
  if (index < -1 || index >= int(items_.size())) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  notifyChanged();
  if (onClick) RaiseEvent(onClick);
}

void SpeedButton::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}
void SpeedButton::setGlyph(std::string glyph) {
  glyph_ = std::move(glyph);
  notifyChanged();
}
void SpeedButton::click() {
  if (enabled() && onClick) RaiseEvent(onClick);
}

void BitBtn::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}
void BitBtn::setGlyph(std::string glyph) {
  glyph_ = std::move(glyph);
  notifyChanged();
}
void BitBtn::setLayout(GlyphLayout layout) {
  layout_ = layout;
  notifyChanged();
}
void BitBtn::click() {
  if (enabled() && onClick) RaiseEvent(onClick);
}

}  // namespace ui

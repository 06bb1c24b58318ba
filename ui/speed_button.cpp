/*
 * Stores caption and picture name, notifying on each set, and passes clicks on to the handler.
 */
#include "ui/speed_button.h"

#include <utility>

#include "ui/dispatcher.h"

namespace ui {

void SpeedButton::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}
void SpeedButton::setGlyph(std::string glyph) {
  glyph_ = std::move(glyph);
  notifyChanged();
}
void SpeedButton::click() {
  // A disabled button ignores clicks.
  if (enabled() && onClick) RaiseEvent(onClick);
}

}  // namespace ui

/*
 * Stores the button's caption, picture and layout, notifying on every set, changed or not; click()
 * does nothing while the button is disabled.
 */
#include "ui/bit_btn.h"

#include <utility>

#include "ui/dispatcher.h"

namespace ui {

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

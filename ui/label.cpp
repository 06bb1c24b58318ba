/*
 * Each setter stores its value and then calls notifyChanged, even when the value is the same as
 * before.
 */
#include "ui/label.h"

#include <utility>

namespace ui {

void Label::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}
void Label::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  notifyChanged();
}
void Label::setWordWrap(bool on) {
  wordWrap_ = on;
  notifyChanged();
}

}  // namespace ui

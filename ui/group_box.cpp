/*
 * Stores the caption before notifyChanged, so whoever reacts reads the new one.
 */
#include "ui/group_box.h"

#include <utility>

namespace ui {

void GroupBox::setCaption(std::string caption) {
  caption_ = std::move(caption);
  notifyChanged();
}

}  // namespace ui

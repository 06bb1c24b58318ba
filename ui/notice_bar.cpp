/*
 * Keeps the texts and picture name of the strip and calls notifyChanged when they are set; setting
 * the caption it already has notifies nobody.
 */
#include "ui/notice_bar.h"

#include <utility>

#include "ui/dispatcher.h"

namespace ui {

void NoticeBar::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  notifyChanged();
}
void NoticeBar::setButtonCaption(std::string caption) {
  buttonCaption_ = std::move(caption);
  notifyChanged();
}
void NoticeBar::setGlyph(std::string glyph) {
  glyph_ = std::move(glyph);
  notifyChanged();
}
void NoticeBar::click() {
  if (enabled() && visible() && onClick) RaiseEvent(onClick);
}

}  // namespace ui

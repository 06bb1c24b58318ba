/*
 * Each setter stores the new value first and then raises changed, so a backend that re-reads the
 * control on that signal finds the new state.
 */
#include "ui/control.h"

#include <utility>

namespace ui {

void Control::setBounds(int left, int top, int width, int height) {
  bounds_ = {left, top, width, height};
  notifyChanged();
}
void Control::setWidth(int width) {
  bounds_.width = width;
  notifyChanged();
}
void Control::setHeight(int height) {
  bounds_.height = height;
  notifyChanged();
}
void Control::setVisible(bool visible) {
  // An equal value raises nothing here or in setDimmed(); the other setters notify even then.
  if (visible_ == visible) return;
  visible_ = visible;
  notifyChanged();
}
void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  notifyChanged();
}
void Control::setDimmed(bool dimmed) {
  if (dimmed_ == dimmed) return;
  dimmed_ = dimmed;
  notifyChanged();
}
void Control::setHint(std::string hint) {
  hint_ = std::move(hint);
  notifyChanged();
}
void Control::setFont(Font font) {
  font_ = std::move(font);
  notifyChanged();
}

}  // namespace ui

#include "ui/component.h"

#include <utility>

#include "ui/form.h"

namespace ui {

Component::Component(Container* parent, std::string name) : parent_(parent), name_(std::move(name)) {
  if (parent_) parent_->children_.push_back(this);
}

Form* Component::form() const {
  const Component* c = this;
  while (c->parent_) c = c->parent_;
  return const_cast<Form*>(dynamic_cast<const Form*>(c));
}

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
  if (visible_ == visible) return;
  visible_ = visible;
  notifyChanged();
}
void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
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

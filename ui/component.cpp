/*
 * Links each component to its parent at construction and finds its form by climbing to the root,
 * giving null if that is no form.
 */
#include "ui/component.h"

#include <utility>

#include "ui/container.h"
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

}  // namespace ui

#pragma once
// The base of every component: a name and its parent container. Components are
// members of their window and register with their parent container in
// construction order, which is also the tab order.
#include <string>

#include "ui/signal.h"

namespace ui {

class Container;
class Form;

class Component {
 public:
  Component(Container* parent, std::string name);
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::string& name() const { return name_; }
  Container* parent() const { return parent_; }
  Form* form() const;

  // Raised on every change of state made by code or by the user; a backend
  // re-reads the component from it.
  Signal<> changed;

 protected:
  void notifyChanged() { changed.emit(); }

 private:
  Container* parent_;
  std::string name_;
};

}  // namespace ui

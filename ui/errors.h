#pragma once
// Run-time errors raised by the components themselves (a grid refusing a fixed
// count). Like every std::runtime_error they end the running event handler and
// reach the standard error box through the event dispatcher.
#include <stdexcept>
#include <string>

namespace ui {

class ComponentError : public std::runtime_error {
 public:
  explicit ComponentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ui

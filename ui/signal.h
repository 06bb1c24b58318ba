#pragma once
// A minimal observer list: components announce state changes through it so that a
// backend (the Qt one, or none in tests) can mirror them.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  std::size_t connect(Slot slot) {
    slots_.push_back(std::move(slot));
    return slots_.size() - 1;
  }
  void disconnect(std::size_t id) {
    if (id < slots_.size()) slots_[id] = nullptr;
  }
  void emit(Args... args) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i]) slots_[i](args...);
  }

 private:
  std::vector<Slot> slots_;
};

}  // namespace ui

#pragma once
// Checks that a window's controls lie inside its client area and none that shows
// overlaps another, as a student would see a tidy window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/toolkit.h"

namespace nodra::testing {

// The window's own controls that take room (a width above 0).
inline std::vector<const ui::Control*> PlacedControls(const ui::Form& form) {
  std::vector<const ui::Control*> controls;
  for (const ui::Component* c : form.children())
    if (auto* control = dynamic_cast<const ui::Control*>(c); control && control->width() > 0)
      controls.push_back(control);
  return controls;
}

inline void ExpectApartInsideTheClientArea(const ui::Form& form, const std::vector<const ui::Control*>& controls,
                                           const std::string& when) {
  for (const ui::Control* a : controls) {
    EXPECT_GE(a->left(), 0) << a->name() << " " << when;
    EXPECT_GE(a->top(), 0) << a->name() << " " << when;
    EXPECT_LE(a->left() + a->width(), form.clientWidth()) << a->name() << " " << when;
    EXPECT_LE(a->top() + a->height(), form.clientHeight()) << a->name() << " " << when;
    for (const ui::Control* b : controls) {
      // Two controls may share a place when only one of them shows at a time.
      const bool apart = a == b || !a->visible() || !b->visible() || a->left() + a->width() <= b->left() ||
                         b->left() + b->width() <= a->left() || a->top() + a->height() <= b->top() ||
                         b->top() + b->height() <= a->top();
      EXPECT_TRUE(apart) << a->name() << " overlaps " << b->name() << " " << when;
    }
  }
}

}  // namespace nodra::testing

#pragma once
// How a sizeable window shares the room it gains beyond its designed client size.
// The controls it names as growing take that room: growing controls side by side
// (apart left to right) share the extra width, stacked ones (apart top to bottom,
// in the same columns) the extra height. Every other control keeps its place
// beside and below them: it moves right by the growth of the growing controls on
// its left, down by the growth of those above it, and with a growing control that
// it stands beside (or under).
//
//   form.growing = {&costos, &solucion};
//   Rect r = Grown(c.bounds(), GrowthOf(c, form.growing), extraWidth, extraHeight);
#include <vector>

#include "ui/control.h"

namespace ui {

// Fractions of the extra width and height by which a control moves and grows.
struct Growth {
  double moveX = 0, growX = 0, moveY = 0, growY = 0;
  bool operator==(const Growth&) const = default;
};

// The growths of a control anchored to the window's edges.
inline constexpr Growth kToTheRight{1, 0, 0, 0};      // right and top
inline constexpr Growth kToTheBottom{0, 0, 1, 0};     // left and bottom
inline constexpr Growth kToTheCorner{1, 0, 1, 0};     // right and bottom
inline constexpr Growth kTaller{0, 0, 0, 1};          // left, top and bottom
inline constexpr Growth kWiderAndTaller{0, 1, 0, 1};  // every edge

// The growth of `control` (a control of the window, growing or not) when
// `growing` take the extra room, from their bounds as they are now.
Growth GrowthOf(const Control& control, const std::vector<const Control*>& growing);

// `bounds` moved and grown by its share of the extra room (0 or more each way).
Rect Grown(const Rect& bounds, const Growth& growth, int extraWidth, int extraHeight);

}  // namespace ui

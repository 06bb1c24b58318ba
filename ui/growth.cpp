#include "ui/growth.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

bool OverlapX(const Rect& a, const Rect& b) { return a.left < b.left + b.width && b.left < a.left + a.width; }
// Strictly apart (an empty control is never apart from itself).
bool LeftOf(const Rect& a, const Rect& b) { return &a != &b && a.width > 0 && a.left + a.width <= b.left; }
bool Above(const Rect& a, const Rect& b) {
  return &a != &b && a.height > 0 && a.top + a.height <= b.top && OverlapX(a, b);
}

// A growing control's share of the extra width (height): one over the number of
// growing controls side by side with it (stacked with it), itself included.
double ShareX(const Rect& g, const std::vector<const Control*>& growing) {
  int n = 0;
  for (const Control* h : growing) n += !OverlapX(g, h->bounds()) || &h->bounds() == &g;
  return 1.0 / std::max(1, n);
}
double ShareY(const Rect& g, const std::vector<const Control*>& growing) {
  int n = 0;
  for (const Control* h : growing) n += Above(g, h->bounds()) || Above(h->bounds(), g) || &h->bounds() == &g;
  return 1.0 / std::max(1, n);
}

// How far a control moves: as far as the right (bottom) edge of the growing
// controls left of (above) it moves.
double MoveX(const Rect& r, const std::vector<const Control*>& growing) {
  double move = 0;
  for (const Control* g : growing)
    if (LeftOf(g->bounds(), r)) move = std::max(move, MoveX(g->bounds(), growing) + ShareX(g->bounds(), growing));
  return move;
}
double MoveY(const Rect& r, const std::vector<const Control*>& growing) {
  double move = 0;
  for (const Control* g : growing)
    if (Above(g->bounds(), r)) move = std::max(move, MoveY(g->bounds(), growing) + ShareY(g->bounds(), growing));
  return move;
}

}  // namespace

Growth GrowthOf(const Control& control, const std::vector<const Control*>& growing) {
  const Rect& r = control.bounds();
  Growth growth{MoveX(r, growing), 0, MoveY(r, growing), 0};
  if (std::find(growing.begin(), growing.end(), &control) != growing.end()) {
    growth.growX = ShareX(r, growing);
    growth.growY = ShareY(r, growing);
    return growth;
  }
  // Beside a growing control (its middle within the control's height) it goes
  // down with it; under one, right with it.
  const int middleX = r.left + r.width / 2, middleY = r.top + r.height / 2;
  for (const Control* g : growing) {
    const Rect& b = g->bounds();
    if (middleY >= b.top && middleY < b.top + b.height) growth.moveY = std::max(growth.moveY, MoveY(b, growing));
    if (middleX >= b.left && middleX < b.left + b.width) growth.moveX = std::max(growth.moveX, MoveX(b, growing));
  }
  return growth;
}

Rect Grown(const Rect& bounds, const Growth& growth, int extraWidth, int extraHeight) {
  const int w = std::max(0, extraWidth), h = std::max(0, extraHeight);
  const int left = bounds.left + int(std::lround(growth.moveX * w));
  const int top = bounds.top + int(std::lround(growth.moveY * h));
  const int right = bounds.left + bounds.width + int(std::lround((growth.moveX + growth.growX) * w));
  const int bottom = bounds.top + bounds.height + int(std::lround((growth.moveY + growth.growY) * h));
  return {left, top, right - left, bottom - top};
}

}  // namespace ui

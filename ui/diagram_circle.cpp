/*
 * Spaces nodes evenly on one circle and counts the crossings among a polygon's sides.
 */
#include "ui/diagram_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

std::vector<Point> PlaceOnCircle(std::size_t n, const std::vector<int>& order, double chord) {
  std::vector<Point> at(n);
  if (n == 0) return at;
  std::vector<int> sequence;
  std::vector<bool> placed(n, false);
  // Indices out of range or repeated are skipped, so sequence ends up holding each node once.
  for (int k : order)
    if (k >= 0 && std::size_t(k) < n && !placed[std::size_t(k)]) {
      sequence.push_back(k);
      placed[std::size_t(k)] = true;
    }
  for (std::size_t k = 0; k < n; ++k)
    if (!placed[k]) sequence.push_back(int(k));
  // A single node stays at the origin: sin(pi) is almost 0 and would give a huge radius.
  if (n == 1) return at;
  // The chord between neighbours of n points on a circle of radius r is 2 r sin(pi / n).
  const double radius = std::max(chord / (2 * std::sin(std::numbers::pi / double(n))), chord * 0.75);
  for (std::size_t k = 0; k < n; ++k) {
    // With y growing downwards, four nodes land at top, right, bottom and left.
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * double(k) / double(n);
    at[std::size_t(sequence[k])] = {radius * std::cos(angle), radius * std::sin(angle)};
  }
  return at;
}

int CountCrossings(const std::vector<Point>& corners) {
  const std::size_t n = corners.size();
  // In a triangle each pair of sides shares a corner.
  if (n < 4) return 0;
  int crossings = 0;
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = a + 1; b < n; ++b) {
      const std::size_t a2 = (a + 1) % n, b2 = (b + 1) % n;
      if (a2 == b || b2 == a) continue;  // neighbouring sides meet at their shared corner
      if (SegmentsCross(corners[a], corners[a2], corners[b], corners[b2])) ++crossings;
    }
  return crossings;
}

}  // namespace ui

#pragma once
// A tour drawn as a tour: its nodes on a circle in tour order, so that its links
// are the sides of a convex polygon and never cross; the nodes outside the tour
// follow on the same circle.
//
//   std::vector<Point> at = PlaceOnCircle(diagram.nodes.size(), diagram.order, chord);
//   CountCrossings(polygonOfTour);   // 0
#include <cstddef>
#include <vector>

#include "ui/diagram_geometry.h"

namespace ui {

// The centre of each of `n` nodes on a circle around (0, 0), clockwise from the
// top in the order `order` (indices; those missing follow in index order), with
// at least `chord` between neighbours.
std::vector<Point> PlaceOnCircle(std::size_t n, const std::vector<int>& order, double chord);

// How many pairs of sides of the closed polygon `corners` cross (sides that
// share a corner do not count).
int CountCrossings(const std::vector<Point>& corners);

}  // namespace ui

#include "ui/diagram_routes.h"

#include <cmath>
#include <limits>

namespace ui {

namespace {

constexpr double kClearance = 5;  // between an arc and a node it passes
constexpr int kTries = 6;

// How many nodes other than the two ends the curve runs through or grazes.
int NodesMet(const std::vector<NodeShape>& nodes, int from, int to, const Curve& c) {
  const std::vector<Point> line = c.polyline(10);
  Box reach;
  for (Point p : line) reach = reach.united(Box{p.x, p.y, 1e-6, 1e-6});
  int met = 0;
  for (int k = 0; k < int(nodes.size()); ++k) {
    if (k == from || k == to) continue;
    const NodeShape& n = nodes[std::size_t(k)];
    const double radius = std::max(n.size.width, n.size.height) / 2 + kClearance;
    if (!reach.grown(radius).contains(n.centre)) continue;
    for (std::size_t s = 1; s < line.size(); ++s)
      if (DistanceToSegment(n.centre, line[s - 1], line[s]) < radius) {
        ++met;
        break;
      }
  }
  return met;
}

Curve Between(const NodeShape& a, const NodeShape& b, Point control, bool straight) {
  if (straight) return Curve::Straight(OutlinePoint(a, b.centre), OutlinePoint(b, a.centre));
  return {OutlinePoint(a, control), control, OutlinePoint(b, control)};
}

}  // namespace

Point OutlinePoint(const NodeShape& node, Point towards) {
  const Point d = UnitOf(towards - node.centre);
  const double a = node.size.width / 2, b = node.size.height / 2;
  if (a <= 0 || b <= 0) return node.centre;
  if (node.box) {
    const double tx = d.x != 0 ? a / std::abs(d.x) : std::numeric_limits<double>::infinity();
    const double ty = d.y != 0 ? b / std::abs(d.y) : std::numeric_limits<double>::infinity();
    return node.centre + d * std::min(tx, ty);
  }
  // Where the ray meets the ellipse x^2/a^2 + y^2/b^2 = 1.
  return node.centre + d * (1 / std::sqrt(d.x * d.x / (a * a) + d.y * d.y / (b * b)));
}

Curve RouteArc(const std::vector<NodeShape>& nodes, int from, int to, double bend, bool avoidNodes) {
  const NodeShape& a = nodes[std::size_t(from)];
  const NodeShape& b = nodes[std::size_t(to)];
  const Point middle = (a.centre + b.centre) * 0.5;
  const Point left = NormalOf(b.centre - a.centre);
  Curve best = Between(a, b, middle + left * bend, bend == 0);
  if (!avoidNodes) return best;
  int bestMet = NodesMet(nodes, from, to, best);
  if (bestMet == 0) return best;
  // The bow grows in steps of a node's size; a curve's middle leaves the chord by
  // half its control point's offset.
  const double step = std::max(a.size.width, a.size.height) * 1.3;
  for (int k = 1; k <= kTries && bestMet > 0; ++k)
    for (double side : {1.0, -1.0}) {
      // A pair's arc keeps to its own side.
      if (bend != 0 && side * bend < 0) continue;
      const Curve c = Between(a, b, middle + left * (bend + side * k * step), false);
      const int met = NodesMet(nodes, from, to, c);
      if (met < bestMet) {
        best = c;
        bestMet = met;
        if (met == 0) break;
      }
    }
  return best;
}

}  // namespace ui

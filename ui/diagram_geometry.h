#pragma once
// Plane geometry for laying out network diagrams: points, boxes, and the
// quadratic curves arcs are drawn as. Coordinates are pixels of the drawing at
// its natural size, y growing downwards.
//
//   Box a{0, 0, 20, 10}, b{15, 5, 20, 10};
//   a.intersects(b);                           // true: they share area
//   Curve c = Curve::Straight({0, 0}, {100, 0});
//   c.at(0.5);                                 // (50, 0)
#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

struct Point {
  double x = 0, y = 0;
  Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  Point operator*(double k) const { return {x * k, y * k}; }
  bool operator==(const Point&) const = default;
};

inline double Length(Point v) { return std::hypot(v.x, v.y); }
inline double Distance(Point a, Point b) { return Length(a - b); }
inline Point UnitOf(Point v) {
  const double l = Length(v);
  return l > 0 ? v * (1 / l) : Point{1, 0};
}
// The left-hand normal of a direction (y grows downwards: "left" as drawn).
inline Point NormalOf(Point v) { return UnitOf({v.y, -v.x}); }

struct Size {
  double width = 0, height = 0;
};

struct Box {
  double left = 0, top = 0, width = 0, height = 0;

  static Box Around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  Point centre() const { return {left + width / 2, top + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  // Shares area with `o` (touching edges do not count).
  bool intersects(const Box& o) const {
    return !empty() && !o.empty() && left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
  }
  bool contains(Point p) const { return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom(); }
  Box grown(double by) const { return {left - by, top - by, width + 2 * by, height + 2 * by}; }
  Box united(const Box& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const double l = std::min(left, o.left), t = std::min(top, o.top);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
};

// Width over height, or height over width: at least 1 for any box with area.
inline double AspectOf(const Box& b) {
  if (b.width <= 0 || b.height <= 0) return 1;
  return std::max(b.width / b.height, b.height / b.width);
}

// Whether the segments a-b and c-d cross (touching at an end counts).
inline bool SegmentsCross(Point a, Point b, Point c, Point d) {
  auto side = [](Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto within = [](Point p, Point q, Point r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
         (d4 == 0 && within(a, b, d));
}

// Whether the segment a-b runs through the box (edges included): the segment
// clipped to the box, one side at a time (Liang and Barsky), keeps some length.
inline bool SegmentMeetsBox(Point a, Point b, const Box& box) {
  double enter = 0, leave = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  auto clip = [&](double p, double q) {  // the part of the segment where p t <= q
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0)
      enter = std::max(enter, t);
    else
      leave = std::min(leave, t);
    return enter <= leave;
  };
  return clip(-dx, a.x - box.left) && clip(dx, box.right() - a.x) && clip(-dy, a.y - box.top) &&
         clip(dy, box.bottom() - a.y);
}

// How far the point p is from the segment a-b.
inline double DistanceToSegment(Point p, Point a, Point b) {
  const Point ab = b - a;
  const double l2 = ab.x * ab.x + ab.y * ab.y;
  const double t = l2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / l2, 0.0, 1.0) : 0;
  return Distance(p, a + ab * t);
}

// A quadratic Bezier curve from `start` to `end` pulled towards `control`; a
// straight arc has its control point halfway.
struct Curve {
  Point start, control, end;

  static Curve Straight(Point a, Point b) { return {a, (a + b) * 0.5, b}; }
  bool straight() const {
    const Point mid = (start + end) * 0.5;
    return Distance(mid, control) < 1e-9;
  }
  Point at(double t) const {
    const double u = 1 - t;
    return start * (u * u) + control * (2 * u * t) + end * (t * t);
  }
  // The direction of travel at t.
  Point tangent(double t) const { return UnitOf((control - start) * (2 * (1 - t)) + (end - control) * (2 * t)); }
  // `pieces` + 1 points along the curve.
  std::vector<Point> polyline(int pieces = 12) const {
    std::vector<Point> points;
    if (straight()) return {start, end};
    for (int k = 0; k <= pieces; ++k) points.push_back(at(double(k) / pieces));
    return points;
  }
};

}  // namespace ui

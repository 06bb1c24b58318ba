#pragma once
// How an arc runs between its two nodes: straight from outline to outline,
// bowed to its left when the opposite arc is drawn too (the pair i -> j, j -> i
// stays apart), and bowed round any other node it would run through.
//
//   std::vector<NodeShape> nodes = ...;   // where each node is and how large
//   Curve c = RouteArc(nodes, 0, 3, 0);   // from node 0 to node 3, no pair
#include <vector>

#include "ui/diagram_geometry.h"

namespace ui {

struct NodeShape {
  Point centre;
  Size size;
  bool box = false;  // a rounded box (bipartite drawings); an ellipse otherwise
};

// Where the line from the node's centre towards `towards` leaves its outline.
Point OutlinePoint(const NodeShape& node, Point towards);

// The curve of the arc from node `from` to node `to`. `bend`: how far the
// control point leaves the middle to the arc's left (the bow of a pair); the arc
// bows further, on the side that clears, when it would run through another node.
Curve RouteArc(const std::vector<NodeShape>& nodes, int from, int to, double bend, bool avoidNodes = true);

}  // namespace ui

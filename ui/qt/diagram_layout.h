#pragma once
// Where the nodes of a network diagram go, and how its arcs run. Layered
// diagrams are laid out by Graphviz's dot from left to right (the first node on
// the left, the last on the right), free ones by neato's spring model, and the
// two bipartite problems in two columns in grid order. Coordinates are in
// points, y growing downwards.
//
//   DiagramPlacement p = PlaceDiagram(diagram);
//   p.centres[i];   // where node i goes
//   p.routes[k];    // arc k as cubic Bezier control points (1 + 3m), or empty: straight
//
// Dense networks: Graphviz is given the arcs that matter (those not Faint, the
// heaviest first, at most kMaxLaidOutArcs), and routes splines only for sparse
// ones; every other arc is drawn straight between its nodes. At 50 nodes and
// 2,450 arcs a placement takes well under half a second.
#include <QPointF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "ui/network_diagram.h"

namespace ui::qt {

inline constexpr int kMaxLaidOutArcs = 250;
inline constexpr int kMaxRoutedArcs = 120;

struct DiagramPlacement {
  std::vector<QPointF> centres;
  std::vector<std::vector<QPointF>> routes;
};

// A fresh layout of the whole diagram; `sizes[i]` is how large node i is drawn.
DiagramPlacement PlaceDiagram(const NetworkDiagram& diagram, const std::vector<QSizeF>& sizes);

// A layout that keeps the nodes whose place is known (`known[i]` for node i) and
// places only the others; every arc is then drawn straight.
DiagramPlacement PlaceDiagramKeeping(const NetworkDiagram& diagram, const std::vector<QSizeF>& sizes,
                                     const std::vector<std::optional<QPointF>>& known);

}  // namespace ui::qt

#pragma once
// Graphviz in the diagrams: neato's spring model places the nodes of a free
// diagram (a distance network), and Graphviz's own layout of a whole diagram
// (dot for layered and bipartite ones, neato for the others) is what the
// drawing benchmark compares Nodra's layout with. Coordinates are in points,
// y growing downwards.
//
//   ui::FreePlacer placer = GraphvizFreePlacer();
//   ui::DiagramDrawing p = ui::LayOutDiagram(diagram, measure, drawn, placer);
//
// neato is given the arcs that matter for the state shown (the tree, the
// routes), so that the picture takes their shape; when none does, every arc,
// the heaviest first, at most kMaxLaidOutArcs.
#include <optional>
#include <vector>

#include "ui/diagram_drawing.h"
#include "ui/network_diagram.h"

namespace ui::qt {

inline constexpr int kMaxLaidOutArcs = 250;

// neato's placement of a free diagram; known nodes are pinned where they are.
ui::FreePlacer GraphvizFreePlacer();

// Graphviz's own layout of the diagram with every drawn arc (`drawn[k]`), as it
// would draw it alone: dot for layered and bipartite diagrams, neato otherwise.
// Nothing when Graphviz cannot be loaded.
std::optional<std::vector<ui::Point>> GraphvizOwnLayout(const NetworkDiagram& diagram, const std::vector<bool>& drawn,
                                                        ui::Size nodeSize);

}  // namespace ui::qt

#pragma once
// Where the texts of a diagram's arcs go, so that none hides another or covers a
// node: along its arc, away from where other arcs cross it, beside the line when
// the line itself is crowded, or a little away with a short leader line. A text
// that finds no free place is left out (the drawing shows it when zoomed in or
// when the mouse is over its arc).
//
//   std::vector<LabelRequest> wanted = ...;   // one per arc text, its size and its arc's path
//   std::vector<LabelPlace> at = PlaceLabels(wanted, nodeBoxes, arcPaths);
//   at[k].placed ? at[k].box : nothing;
//
// Greedy, most important texts first, each at its cheapest free place; a text left
// out may move one that blocks it. O(texts x places) with a grid of the boxes.
#include <vector>

#include "ui/diagram_geometry.h"

namespace ui {

struct LabelRequest {
  int arc = 0;               // the arc whose text this is: an index into the paths
  Size size;                 // of the text's box
  double preferredAt = 0.5;  // where along the arc (0 its start, 1 its end) the text reads best
  int priority = 0;          // higher ones are placed first
};

struct LabelPlace {
  bool placed = false;
  Box box;
  Point anchor;         // the point of the arc the text belongs to
  bool leader = false;  // a short line joins the text to its arc
};

// Texts are kept `gap` apart from each other and from the obstacles (the nodes
// and their texts). `paths[k]`: arc k as a polyline (empty when not drawn).
std::vector<LabelPlace> PlaceLabels(const std::vector<LabelRequest>& requests, const std::vector<Box>& obstacles,
                                    const std::vector<std::vector<Point>>& paths, double gap = 1.5);

// Pairs of placed texts whose boxes share area, and placed texts that share area
// with an obstacle: what the placement never leaves.
int OverlappingLabels(const std::vector<LabelPlace>& places, const std::vector<Box>& obstacles);

}  // namespace ui

#pragma once
// A network drawn in layers, as textbooks draw a flow network: the first node
// (the source) alone on the left, every other node in the layer of its distance
// in arcs from it, the last node (the sink) alone on the right; arcs then run
// mostly from left to right. A layer too tall for the page is wrapped into
// staggered sub-columns, and a run of layers too wide into bands one below the
// other, so that the picture keeps its width and height within a ratio.
//
//   std::vector<int> layer = LayersFromFirstNode(diagram);   // 0 for the source
//   std::vector<Point> at = PlaceInLayers(diagram, layer, spacing, 2.5);
//
// O(n + arcs) for the layers, O(n^2) for the placement.
#include <vector>

#include "ui/diagram_geometry.h"
#include "ui/network_diagram.h"

namespace ui {

// The layer of each node: its distance in arcs from node 0 along the arcs'
// directions; a node that cannot be reached that way takes its distance ignoring
// directions (or 1 when it has none); the last node is alone in the last layer.
std::vector<int> LayersFromFirstNode(const NetworkDiagram& diagram);

struct LayerSpacing {
  double layerGap = 150;     // from one layer to the next, centre to centre
  double rowGap = 74;        // between the nodes of one sub-column
  double subColumnGap = 90;  // between the sub-columns of one wrapped layer
};

// The centre of each node; the picture's width and height (node extents
// included, `nodeSize`) stay within `maxAspect` of each other where any wrapping
// allows. Within a layer the nodes are ordered to keep arcs from crossing.
std::vector<Point> PlaceInLayers(const NetworkDiagram& diagram, const std::vector<int>& layer,
                                 const LayerSpacing& spacing, Size nodeSize, double maxAspect);

}  // namespace ui

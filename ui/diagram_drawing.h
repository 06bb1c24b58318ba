#pragma once
// A network diagram laid out for drawing: one size for every node, where each
// node goes, how each arc runs, and where each arc's text goes. The picture is
// laid out by the diagram's kind (layers, two columns, a circle, or the positions
// a spring model gives the free kind), spread out until every text finds a free
// place (or, in a large network, nearly every one), and kept within an aspect
// ratio of 2.5 and a size that a page of 4000 pixels holds with readable text.
//
//   MeasureText measure = [](const std::string& s) { return Size{7.0 * s.size(), 14}; };
//   DiagramDrawing p = LayOutDiagram(diagram, measure, ArcsDrawn(diagram, false));
//   p.centres[i]; p.curves[k]; p.labels[k].placed ? p.labels[k].box : ...;
//   PlaceArcTexts(diagram, p, measure, drawn, 1.5);   // again, texts half as large again
//
// Geometry only: the backend measures the texts and draws what this computes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/diagram_geometry.h"
#include "ui/diagram_labels.h"
#include "ui/diagram_routes.h"
#include "ui/network_diagram.h"

namespace ui {

// The size a text takes in the diagram's font at the drawing's natural size.
using MeasureText = std::function<Size(const std::string&)>;

// Where a spring model puts the nodes of a free diagram, given the nodes whose
// place is known; nothing when it cannot (they then go on a circle).
using FreePlacer = std::function<std::optional<std::vector<Point>>(const NetworkDiagram&, Size nodeSize,
                                                                   const std::vector<std::optional<Point>>& known)>;

inline constexpr double kMaxAspect = 2.5;
// The longest side a picture is spread to: a PNG of at most 4000 pixels then
// draws its 12-pixel texts at 10 pixels or more.
inline constexpr double kMaxPictureSide = 4600;
// Padding round an arc's text, inside its white patch.
inline constexpr double kLabelPadX = 6, kLabelPadY = 2;

struct DiagramDrawing {
  bool boxes = false;  // nodes are rounded boxes (bipartite drawings), else circles
  Size nodeSize;
  std::vector<Point> centres;
  std::vector<std::string> shownLabels;  // each node's label as drawn: cut short with "…" when too long
  std::vector<Box> nodeTexts;            // the box of each node's second line (empty when it has none)
  std::vector<Curve> curves;             // each arc; arcs from a node to itself have none
  std::vector<LabelPlace> labels;        // each arc's text
  std::vector<Box> reserved;             // kept free of arc texts (a title inside the picture)
  double labelScale = 1;                 // the size of arc texts over their natural size
  double nodeTextScale = 1;              // the size of the second lines: as the arc texts, while they fit

  std::vector<NodeShape> shapes() const;
  Box nodeBox(int i) const { return Box::Around(centres[std::size_t(i)], nodeSize); }
  // The nodes, their second lines and the reserved boxes: what an arc's text must not cover.
  std::vector<Box> obstacles() const;
  // Everything drawn: nodes, their texts, the arcs drawn and the texts placed.
  Box bounds(const std::vector<bool>& drawn) const;
  // Texts of drawn arcs, and those of them left without a place.
  int textsWanted(const NetworkDiagram& d, const std::vector<bool>& drawn) const;
  int textsLeftOut(const NetworkDiagram& d, const std::vector<bool>& drawn) const;
};

// `known[i]`: where node i is already drawn (kept exactly); the others are placed.
DiagramDrawing LayOutDiagram(const NetworkDiagram& diagram, const MeasureText& measure, const std::vector<bool>& drawn,
                             const FreePlacer& freePlacer = {}, const std::vector<std::optional<Point>>& known = {});

// Places the texts of the drawn arcs again, at `labelScale` times their size
// (as the picture is zoomed out they grow relative to it, and fewer fit); the
// nodes' second lines grow as much, as far as they fit between the nodes.
void PlaceArcTexts(const NetworkDiagram& diagram, DiagramDrawing& drawing, const MeasureText& measure,
                   const std::vector<bool>& drawn, double labelScale);

// The boxes of the nodes' second lines at `scale` times their size, after their
// texts changed (a new step). PlaceArcTexts measures them at its own scale.
void MeasureNodeTexts(const NetworkDiagram& diagram, DiagramDrawing& drawing, const MeasureText& measure,
                      double scale = 1);

// Node i moved to `centre`: its arcs run again from there (texts are not placed again).
void MoveDiagramNode(const NetworkDiagram& diagram, DiagramDrawing& drawing, int node, Point centre);

// `text` cut short with "…" to fit `width`, whole when it fits.
std::string ElideText(const std::string& text, double width, const MeasureText& measure);

}  // namespace ui

#pragma once
// A network diagram as a graphics scene: a node item for every node (dragged by
// the mouse, its arcs following), an arc item for every arc and an item for each
// arc text that found a place, styled by their roles. Showing a new diagram of
// the same nodes keeps where they are; a different set of nodes, or relayout(),
// lays it out again. In a large network only the arcs that matter are drawn
// until every arc is asked for.
//
// The texts of the arcs keep a readable size on screen: a view zoomed out makes
// them larger relative to the picture (and those that no longer fit wait until
// the view is zoomed in, or the mouse is over their arc); zoomed far in, they
// grow less than the picture.
#include <QGraphicsScene>
#include <QPointF>
#include <functional>
#include <optional>
#include <vector>

#include "ui/diagram_drawing.h"
#include "ui/diagram_legend.h"
#include "ui/network_diagram.h"

namespace ui::qt {

class DiagramNodeItem;
class DiagramArcItem;
class DiagramLabelItem;

// The size of the arc texts relative to the picture for a view at `zoom`.
double LabelScaleForZoom(double zoom);

class DiagramScene : public QGraphicsScene {
 public:
  explicit DiagramScene(QObject* parent = nullptr);

  void showDiagram(const NetworkDiagram& diagram);
  void relayout();
  // Every arc drawn, or (off) only those that matter.
  void setShowAllArcs(bool show);
  bool showAllArcs() const { return showAll_; }
  // The zoom of the view that shows the scene, for the size of the arc texts.
  void setViewZoom(double zoom);
  // The arc texts laid out for a picture drawn at `scale` (an export): in
  // proportion with the nodes, unless that would draw them too small to read;
  // until the next setViewZoom or restoreViewTexts.
  void placeTextsForScale(double scale);
  void restoreViewTexts();
  double labelScale() const { return drawing_.labelScale; }

  const NetworkDiagram& diagram() const { return diagram_; }
  const ui::DiagramDrawing& drawing() const { return drawing_; }
  const std::vector<bool>& drawnArcs() const { return drawn_; }
  // Where node i is now (after any drag); moveNode places it as a drag does.
  QPointF nodeCentre(int i) const;
  void moveNode(int i, QPointF centre);
  // How many arcs are drawn.
  int visibleArcCount() const;
  // Texts of drawn arcs that found no place at the current size.
  int hiddenTextCount() const;
  // The rectangle the picture takes, with a margin.
  QRectF pictureRect() const;
  // What the looks of the drawing mean.
  std::vector<ui::LegendEntry> legend() const;
  // Node labels drawn cut short, with their whole text.
  std::vector<std::pair<std::string, std::string>> shortenedLabels() const;

  // Called back when the texts shown changed (their count, for a legend).
  std::function<void()> textsChanged;
  // Called back when a node or an arc is clicked without being dragged.
  std::function<void(int node)> nodeClicked;
  std::function<void(int arc)> arcClicked;

  // Called by the items.
  void nodeMoved(int index);
  void arcHovered(int arc, QPointF at);

 private:
  void rebuild(const std::vector<std::optional<ui::Point>>& known);
  void placeTexts(double scale);
  void showTexts();
  void updateBounds();
  bool sameNodes(const NetworkDiagram& other) const;

  NetworkDiagram diagram_;
  ui::DiagramDrawing drawing_;
  std::vector<bool> drawn_;
  bool showAll_ = false;
  double viewScale_ = 1;  // the texts' scale for the view
  bool building_ = false;
  bool textsPending_ = false;
  QRectF bounds_;
  std::vector<DiagramNodeItem*> nodes_;
  std::vector<DiagramArcItem*> arcs_;
  std::vector<DiagramLabelItem*> labels_;
  DiagramLabelItem* hoverLabel_ = nullptr;
  QGraphicsSimpleTextItem* title_ = nullptr;
};

}  // namespace ui::qt

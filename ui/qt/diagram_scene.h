#pragma once
// A network diagram as a graphics scene: a node item for every node (dragged by
// the mouse, its arcs following), an arc item for every arc, styled by their
// roles. Showing a new diagram of the same nodes keeps where they are; a
// different set of nodes, or relayout(), lays it out again.
#include <QGraphicsScene>
#include <QPointF>
#include <optional>
#include <vector>

#include "ui/network_diagram.h"

namespace ui::qt {

class DiagramNodeItem;
class DiagramArcItem;

class DiagramScene : public QGraphicsScene {
 public:
  explicit DiagramScene(QObject* parent = nullptr);

  void showDiagram(const NetworkDiagram& diagram);
  void relayout();
  void setShowFaint(bool show);
  bool showFaint() const { return showFaint_; }

  const NetworkDiagram& diagram() const { return diagram_; }
  // Where node i is now (after any drag); moveNode places it as a drag does.
  QPointF nodeCentre(int i) const;
  void moveNode(int i, QPointF centre);
  // How many arcs are drawn (faint ones count only while shown).
  int visibleArcCount() const;
  // The rectangle the picture takes, with a margin.
  QRectF pictureRect() const;

  // Called by a node item when the user moved it.
  void nodeMoved(int index);

 private:
  void rebuild(const std::vector<std::optional<QPointF>>& known, bool freshLayout);
  bool sameNodes(const NetworkDiagram& other) const;

  NetworkDiagram diagram_;
  bool showFaint_ = false;
  std::vector<DiagramNodeItem*> nodes_;
  std::vector<DiagramArcItem*> arcs_;
  QGraphicsSimpleTextItem* title_ = nullptr;
};

}  // namespace ui::qt

#pragma once
// The items a diagram scene is made of: a node (ellipse, or a rounded box in a
// bipartite diagram, with its label inside and its text below) and an arc (a
// line or Graphviz's route, an arrowhead, its text on a white patch halfway).
#include <QGraphicsItem>
#include <QPainterPath>
#include <vector>

#include "ui/network_diagram.h"

namespace ui::qt {

class DiagramScene;

// The font every diagram is drawn in, and the size a node takes for its label.
QFont DiagramFont();
QSizeF DiagramNodeSize(const DiagramNode& node, DiagramLayout layout);

class DiagramNodeItem : public QGraphicsItem {
 public:
  DiagramNodeItem(DiagramScene& scene, int index, const DiagramNode& node, DiagramLayout layout);

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  // The point where a line from the centre towards `towards` leaves the outline.
  QPointF outlinePoint(QPointF towards) const;
  // A new role or text for the same node (a new step): the same size and place.
  void restyle(const DiagramNode& node);

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

 private:
  DiagramScene& scene_;
  int index_;
  DiagramNode node_;
  bool box_;
  QSizeF size_;
};

class DiagramArcItem : public QGraphicsItem {
 public:
  // `bend`: how far a straight arc bows to its left, so that the two arcs of a
  // pair i -> j, j -> i stay apart.
  DiagramArcItem(const DiagramArc& arc, double bend);

  // Lays the arc between its two nodes; `route` (Graphviz's control points) is
  // used while neither node has moved since the layout.
  void place(const DiagramNodeItem& from, const DiagramNodeItem& to, const std::vector<QPointF>& route);
  // A new role or text for the same arc (a new step): the same path.
  void restyle(const DiagramArc& arc);
  const std::vector<QPointF>& route() const { return route_; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  DiagramArc arc_;
  double bend_;
  std::vector<QPointF> route_;
  QPainterPath path_;
  QPointF tip_, tipDirection_;
  QPointF textAt_;
};

}  // namespace ui::qt

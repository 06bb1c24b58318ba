#pragma once
// The items a diagram scene is made of: a node (a circle, or a rounded box in a
// bipartite diagram, every node of a drawing the same size, its label inside and
// its second line below), an arc (its curve and arrowhead, thicker while the
// mouse is over it), and an arc's text (on a white patch where the layout put it,
// with a short leader line when it stands off its arc).
#include <QGraphicsItem>
#include <QPainterPath>

#include "ui/diagram_drawing.h"
#include "ui/network_diagram.h"

namespace ui::qt {

class DiagramScene;

class DiagramNodeItem : public QGraphicsItem {
 public:
  DiagramNodeItem(DiagramScene& scene, int index, const DiagramNode& node, const std::string& shownLabel, QSizeF size,
                  bool box);

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  // A new role or text for the same node (a new step): the same size and place.
  void restyle(const DiagramNode& node);
  // The second line at `secondLine` times its size; the label inside grows up to
  // `label` times, as far as the node holds it.
  void setTextScale(double secondLine, double label);

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
  // A press and a release in the same place is a click; a drag moves the node.
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  QRectF textRect() const;
  QPointF pressedAt_;

  DiagramScene& scene_;
  int index_;
  DiagramNode node_;
  QString shown_;
  QSizeF size_;
  bool box_;
  double textScale_ = 1;
  double labelScale_ = 1;
};

class DiagramArcItem : public QGraphicsItem {
 public:
  DiagramArcItem(DiagramScene& scene, int index, const DiagramArc& arc);

  void setCurve(const ui::Curve& curve);
  // A new role or text for the same arc (a new step): the same curve.
  void restyle(const DiagramArc& arc);
  const QPainterPath& path() const { return path_; }

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  DiagramScene& scene_;
  int index_;
  DiagramArc arc_;
  QPainterPath path_;
  mutable QPainterPath hitShape_;
  QPointF tip_, tipDirection_;
  bool hovered_ = false;
};

class DiagramLabelItem : public QGraphicsItem {
 public:
  DiagramLabelItem(const DiagramArc& arc, const ui::LabelPlace& place, double scale, bool highlighted = false);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  DiagramArc arc_;
  QString text_;
  QRectF box_;
  QPointF anchor_;
  bool leader_;
  double scale_;
  bool highlighted_;
};

}  // namespace ui::qt

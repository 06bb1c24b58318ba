/*
 * Draws a diagram's nodes, arcs and arc texts as graphics items and passes what the mouse does to
 * the scene. A node that changes place reports it through itemChange; clicks and hovers go out
 * with the item's index, which tells the scene which node or arc is meant. Nodes are drawn around
 * their own origin, while an arc takes its shape from setCurve and a text its box from the
 * constructor. Z values set the stacking: arcs at 0 or 1, nodes at 2, texts at 3 or 5.
 */
#include "ui/qt/diagram_items.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

#include "ui/diagram_visibility.h"
#include "ui/qt/diagram_look.h"
#include "ui/qt/diagram_scene.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

// The stroke is centred on the line, so this reaches 4 units to each side of it.
constexpr double kHitWidth = 8;  // how near the mouse must come to an arc

QPointF ToQPoint(ui::Point p) { return {p.x, p.y}; }

QString NodeTip(const DiagramNode& node) {
  return PlainToolTip(node.text.empty() ? node.label : node.label + "\n" + node.text);
}

// The point of the box's outline nearest to p, for a leader line.
QPointF NearestOnBox(const QRectF& box, QPointF p) {
  // Clamping each coordinate gives the nearest point: for a box from (0,0) to (40,20), p = (60,10)
  // gives (40,10). A p inside the box comes back unchanged.
  return {std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom())};
}

}  // namespace

DiagramNodeItem::DiagramNodeItem(DiagramScene& scene, int index, const DiagramNode& node, const std::string& shownLabel,
                                 QSizeF size, bool box)
    : scene_(scene), index_(index), node_(node), shown_(ToQt(shownLabel)), size_(size), box_(box) {
  // Without ItemSendsGeometryChanges Qt would not send ItemPositionHasChanged, and itemChange
  // could not tell the scene of a move.
  setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
  setCursor(Qt::OpenHandCursor);
  setZValue(2);
  setToolTip(NodeTip(node));
}

// Hangs 1 unit below the node, centred on it, and grows with textScale_. Empty when the node has
// no second line.
QRectF DiagramNodeItem::textRect() const {
  if (node_.text.empty()) return {};
  const QFontMetricsF metrics(DiagramFont());
  const double w = (metrics.horizontalAdvance(ToQt(node_.text)) + ui::kLabelPadX) * textScale_;
  return {-w / 2, size_.height() / 2 + 1, w, (metrics.height() + ui::kLabelPadY) * textScale_};
}

QRectF DiagramNodeItem::boundingRect() const {
  // The 2 units of margin hold the outer half of the outline: a selected source node has a pen of
  // 2 + 1 = 3, so 1.5 lies outside the shape.
  const QRectF r(-size_.width() / 2 - 2, -size_.height() / 2 - 2, size_.width() + 4, size_.height() + 4);
  return node_.text.empty() ? r : r.united(textRect());
}

// The outline that paint draws and that Qt tests the mouse against; the second line below is not
// part of it, so a press there does not take hold of the node.
QPainterPath DiagramNodeItem::shape() const {
  QPainterPath path;
  const QRectF r(-size_.width() / 2, -size_.height() / 2, size_.width(), size_.height());
  if (box_)
    path.addRoundedRect(r, 8, 8);
  else
    path.addEllipse(r);
  return path;
}

void DiagramNodeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const NodeLook look = LookOf(node_.role);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(look.border, isSelected() ? look.width + 1 : look.width, look.line));
  painter->setBrush(look.fill);
  painter->drawPath(shape());
  painter->setFont(DiagramFont());
  painter->setPen(Qt::black);
  painter->save();
  painter->scale(labelScale_, labelScale_);
  // The rectangle is divided by the scale so that it covers the node again once the painter
  // enlarges it: at 1.5, a node 60 wide gives -20 to 20, drawn from -30 to 30.
  const QRectF r(-size_.width() / 2 / labelScale_, -size_.height() / 2 / labelScale_, size_.width() / labelScale_,
                 size_.height() / labelScale_);
  painter->drawText(r, Qt::AlignCenter, shown_);
  painter->restore();
  if (!node_.text.empty()) {
    const QRectF t = textRect();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 220));
    painter->drawRoundedRect(t, 3, 3);
    painter->setPen(QColor(0x33, 0x33, 0x33));
    painter->translate(t.center());
    painter->scale(textScale_, textScale_);
    const QSizeF natural = t.size() / textScale_;
    painter->drawText(QRectF(QPointF(-natural.width() / 2, -natural.height() / 2), natural), Qt::AlignCenter,
                      ToQt(node_.text));
  }
}

void DiagramNodeItem::setTextScale(double secondLine, double label) {
  const QFontMetricsF metrics(DiagramFont());
  // As large as asked, while the label stays inside the node with a little room.
  const double room = box_ ? size_.width() - 8 : size_.width() - 6;
  // With room for 52 units, a label 40 wide may grow 1.3 times, if the height allows it. The lower
  // bound of 1 on the advance avoids a division by zero for an empty label.
  const double fits =
      std::min(room / std::max(1.0, metrics.horizontalAdvance(shown_)), (size_.height() - 4) / metrics.height());
  // The label never goes below its natural size, even when fits is under 1.
  const double labelScale = std::max(1.0, std::min(label, fits));
  if (secondLine == textScale_ && labelScale == labelScale_) return;
  // Must come before textScale_ changes, because boundingRect depends on it through textRect and
  // the scene has to know the old area first.
  prepareGeometryChange();
  textScale_ = secondLine;
  labelScale_ = labelScale;
  update();
}

// Takes over only the role and the second line; the label, the size and the scales stay. The
// geometry is announced because a second line that appears, goes or changes length alters
// boundingRect.
void DiagramNodeItem::restyle(const DiagramNode& node) {
  prepareGeometryChange();
  node_.role = node.role;
  node_.text = node.text;
  setToolTip(NodeTip(node_));
  update();
}

QVariant DiagramNodeItem::itemChange(GraphicsItemChange change, const QVariant& value) {
  // Runs for a setPos from code as well as for a drag, so nodeMoved must be ready for both.
  if (change == ItemPositionHasChanged) scene_.nodeMoved(index_);
  return QGraphicsItem::itemChange(change, value);
}

void DiagramNodeItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  pressedAt_ = pos();
  QGraphicsItem::mousePressEvent(event);
}

void DiagramNodeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // The base class goes first, so Qt has finished its own handling of the selection and the drag
  // when nodeClicked runs.
  QGraphicsItem::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && pos() == pressedAt_ && scene_.nodeClicked) scene_.nodeClicked(index_);
}

DiagramArcItem::DiagramArcItem(DiagramScene& scene, int index, const DiagramArc& arc)
    : scene_(scene), index_(index), arc_(arc) {
  // Arcs with a role that stands out lie over faint and normal ones where they cross, and still
  // under the nodes.
  setZValue(arc.role == ArcRole::Faint || arc.role == ArcRole::Normal ? 0 : 1);
  setAcceptHoverEvents(true);
}

// The path is kept, so this holds only while the arc's ends and its direction are those of the
// last setCurve.
void DiagramArcItem::restyle(const DiagramArc& arc) {
  prepareGeometryChange();
  arc_ = arc;
  setZValue(arc.role == ArcRole::Faint || arc.role == ArcRole::Normal ? 0 : 1);
  update();
}

// Reads arc_.directed, so the arc must be set before its curve. Clearing hitShape_ makes shape()
// build the mouse area anew from the new path.
void DiagramArcItem::setCurve(const ui::Curve& c) {
  prepareGeometryChange();
  path_ = QPainterPath();
  hitShape_ = QPainterPath();
  path_.moveTo(ToQPoint(c.start));
  if (c.straight())
    path_.lineTo(ToQPoint(c.end));
  else
    path_.quadTo(ToQPoint(c.control), ToQPoint(c.end));
  tip_ = ToQPoint(c.end);
  const ui::Point t = c.tangent(1);
  tipDirection_ = QPointF(t.x, t.y);
  // The line stops short of the tip, under the arrowhead.
  if (arc_.directed) {
    const double back = 8;
    QPainterPath shortened;
    shortened.moveTo(ToQPoint(c.start));
    const QPointF end = tip_ - tipDirection_ * back;
    if (c.straight())
      shortened.lineTo(end);
    else
      shortened.quadTo(ToQPoint(c.control), end);
    path_ = shortened;
  }
}

QRectF DiagramArcItem::boundingRect() const {
  // The margin of 12 covers the widest case, a line of 5 made 7 by hovering, whose arrowhead
  // reaches 7.5 to each side. The tip gets a size of 1 by 1 because united ignores a null
  // rectangle.
  return path_.boundingRect().united(QRectF(tip_, QSizeF(1, 1))).adjusted(-12, -12, 12, 12);
}

QPainterPath DiagramArcItem::shape() const {
  // Built on first use after setCurve and then kept, since Qt asks for the shape often while the
  // mouse moves.
  if (hitShape_.isEmpty()) {
    QPainterPathStroker stroker;
    stroker.setWidth(kHitWidth);
    hitShape_ = stroker.createStroke(path_);
  }
  return hitShape_;
}

void DiagramArcItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  ArcLook look = LookOf(arc_);
  // Needs no geometry change, as boundingRect already leaves room for the extra width.
  if (hovered_) look.width += 2;
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(look.colour, look.width, look.line, Qt::FlatCap, Qt::RoundJoin));
  painter->setBrush(Qt::NoBrush);
  painter->drawPath(path_);
  if (arc_.directed) PaintArrowhead(*painter, tip_, tipDirection_, look);
}

void DiagramArcItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
  hovered_ = true;
  update();
  scene_.arcHovered(index_, event->scenePos());
}

void DiagramArcItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
  hovered_ = false;
  update();
  // An index of -1 means that the mouse is over no arc.
  scene_.arcHovered(-1, {});
}

void DiagramArcItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  // Only a diagram that takes arc clicks keeps the press; otherwise it drags the view.
  if (event->button() != Qt::LeftButton || !scene_.arcClicked) event->ignore();
}

void DiagramArcItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // The accepted press made this item the mouse grabber, so the release arrives here even from
  // elsewhere; testing the shape lets the user cancel a click by moving off the arc.
  if (event->button() == Qt::LeftButton && scene_.arcClicked && shape().contains(event->pos()))
    scene_.arcClicked(index_);
}

DiagramLabelItem::DiagramLabelItem(const DiagramArc& arc, const ui::LabelPlace& place, double scale, bool highlighted)
    : arc_(arc),
      text_(ToQt(ArcCaption(arc))),
      box_(place.box.left, place.box.top, place.box.width, place.box.height),
      anchor_(place.anchor.x, place.anchor.y),
      leader_(place.leader),
      scale_(scale),
      highlighted_(highlighted) {
  // A highlighted text lies over the other texts, which it may cover.
  setZValue(highlighted ? 5 : 3);
  // Presses pass through to the arc or the view underneath.
  setAcceptedMouseButtons(Qt::NoButton);
}

QRectF DiagramLabelItem::boundingRect() const {
  QRectF r = box_.adjusted(-2, -2, 2, 2);
  if (leader_) r = r.united(QRectF(anchor_, QSizeF(1, 1)).adjusted(-2, -2, 2, 2));
  return r;
}

void DiagramLabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  const QColor colour = TextColourOf(arc_);
  // Drawn before the patch, so that the patch's edge covers the end of the line.
  if (leader_) {
    painter->setPen(QPen(colour, 1));
    painter->drawLine(anchor_, NearestOnBox(box_, anchor_));
  }
  painter->setPen(highlighted_ ? QPen(colour, 1.2) : Qt::NoPen);
  painter->setBrush(QColor(255, 255, 255, arc_.role == ArcRole::Faint ? 200 : 240));
  painter->drawRoundedRect(box_, 3, 3);
  painter->save();
  painter->translate(box_.center());
  painter->scale(scale_, scale_);
  painter->setFont(DiagramFont());
  painter->setPen(colour);
  // The box is already at its final size; dividing by the scale gives the text its natural room
  // inside the scaled painter.
  const QSizeF natural = box_.size() / scale_;
  painter->drawText(QRectF(QPointF(-natural.width() / 2, -natural.height() / 2), natural), Qt::AlignCenter, text_);
  painter->restore();
}

}  // namespace ui::qt

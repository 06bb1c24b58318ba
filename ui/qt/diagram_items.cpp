/*
 * Draws the nodes and arcs of a diagram and keeps arcs attached to nodes that move. A node takes
 * its size once from its label, and its bounds, shape, painting and outline points all work from
 * that size. When its position changes it tells the scene, which calls place on the arcs that
 * touch it. place stores the path, the tip with its direction and the text point; paint and
 * boundingRect read these, and restyle changes looks and text without touching them.
 */
#include "ui/qt/diagram_items.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "ui/qt/diagram_scene.h"
#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {

constexpr double kMinCircle = 40;  // diameter of a node with a short label
constexpr double kBoxHeight = 30;
constexpr double kArrowLength = 10;

struct NodeLook {
  QColor fill, border;
  Qt::PenStyle line = Qt::SolidLine;
  double width = 1.4;
};

NodeLook LookOf(NodeRole role) {
  switch (role) {
    case NodeRole::Source: return {QColor(0xc8, 0xf0, 0xc8), QColor(0x2e, 0x7d, 0x32), Qt::SolidLine, 2};
    case NodeRole::Sink: return {QColor(0xff, 0xd9, 0xcc), QColor(0xbf, 0x36, 0x0c), Qt::SolidLine, 2};
    case NodeRole::InCut: return {QColor(0xcf, 0xe3, 0xff), QColor(0x1f, 0x4e, 0x8c), Qt::SolidLine, 2};
    case NodeRole::InTree: return {QColor(0xff, 0xf3, 0xb0), QColor(0x8a, 0x6d, 0x00), Qt::SolidLine, 1.8};
    case NodeRole::Labelled: return {QColor(0xe6, 0xf7, 0xe6), QColor(0x2e, 0x7d, 0x32), Qt::SolidLine, 1.6};
    case NodeRole::Dummy: return {QColor(0xee, 0xee, 0xee), QColor(0x75, 0x75, 0x75), Qt::DashLine, 1.4};
    case NodeRole::Normal: break;
  }
  return {Qt::white, QColor(0x33, 0x33, 0x33)};
}

struct ArcLook {
  QColor colour;
  double width;
  Qt::PenStyle line = Qt::SolidLine;
};

ArcLook LookOf(const DiagramArc& arc) {
  // The weight is clamped to 0..1, so widths run from 1.6 to 5.0; a weight of 0.5 gives 3.3. Cut
  // and path arcs have a lower bound, so a path arc of weight 0 is still 3.0 wide.
  const double heavy = 1.6 + 3.4 * std::clamp(arc.weight, 0.0, 1.0);
  switch (arc.role) {
    case ArcRole::Faint: return {QColor(0xc8, 0xc8, 0xc8), 0.8};
    case ArcRole::Solution: return {QColor(0x1f, 0x4e, 0x8c), heavy};
    case ArcRole::Saturated: return {QColor(0x6a, 0x1b, 0x9a), heavy};
    case ArcRole::Cut: return {QColor(0xc6, 0x28, 0x28), std::max(heavy, 2.6), Qt::DashLine};
    case ArcRole::OnPath: return {QColor(0xef, 0x6c, 0x00), std::max(heavy, 3.0)};
    case ArcRole::LoopPlus: return {QColor(0x2e, 0x7d, 0x32), 3.0};
    case ArcRole::LoopMinus: return {QColor(0xc6, 0x28, 0x28), 3.0, Qt::DashLine};
    case ArcRole::Normal: break;
  }
  return {QColor(0x55, 0x55, 0x55), 1.2};
}

// The sign alone remains when a loop arc has no text: "+ " is trimmed to "+". Painting, bounds and
// tooltip share this string, so they agree on its width.
QString ArcCaption(const DiagramArc& arc) {
  QString text = ToQt(arc.text);
  if (arc.role == ArcRole::LoopPlus) text = QStringLiteral("+ ") + text;
  if (arc.role == ArcRole::LoopMinus) text = QStringLiteral("\u2212 ") + text;
  return text.trimmed();
}

// A zero vector has no direction and would divide by zero; it yields (1, 0), so two nodes on the
// same spot still give finite points.
QPointF Unit(QPointF v) {
  const double length = std::hypot(v.x(), v.y());
  return length > 0 ? v / length : QPointF(1, 0);
}

}  // namespace

QFont DiagramFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(9);
  return font;
}

// Measured in the font that paint uses, or labels would not fit. A label 50 wide gives a circle of
// 64 (50 + 14), but a box of 76 by 30, since 50 + 20 stays under the minimum.
QSizeF DiagramNodeSize(const DiagramNode& node, DiagramLayout layout) {
  const QFontMetricsF metrics(DiagramFont());
  const double label = metrics.horizontalAdvance(ToQt(node.label));
  if (layout == DiagramLayout::Bipartite) return {std::max(76.0, label + 20), kBoxHeight};
  const double side = std::max(kMinCircle, label + 14);
  return {side, side};
}

DiagramNodeItem::DiagramNodeItem(DiagramScene& scene, int index, const DiagramNode& node, DiagramLayout layout)
    : scene_(scene), index_(index), node_(node), box_(layout == DiagramLayout::Bipartite),
      size_(DiagramNodeSize(node, layout)) {
  // Without ItemSendsGeometryChanges Qt does not report position changes to itemChange, and arcs
  // would stay behind a dragged node.
  setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
  setCursor(Qt::OpenHandCursor);
  setZValue(2);
  setToolTip(ToQt(node.text.empty() ? node.label : node.label + "\n" + node.text));
}

QRectF DiagramNodeItem::boundingRect() const {
  // The outline is centred on its edge: at its widest, 2 plus 1 when selected, 1.5 falls outside
  // the shape, within the margin of 2.
  QRectF r(-size_.width() / 2 - 2, -size_.height() / 2 - 2, size_.width() + 4, size_.height() + 4);
  if (!node_.text.empty()) {
    const QFontMetricsF metrics(DiagramFont());
    const double w = metrics.horizontalAdvance(ToQt(node_.text)) + 8;
    r = r.united(QRectF(-w / 2, size_.height() / 2, w, metrics.height() + 6));
  }
  return r;
}

// Used for painting and by Qt for mouse hits. The text below the node is left out, so a node is
// grabbed by its body.
QPainterPath DiagramNodeItem::shape() const {
  QPainterPath path;
  const QRectF r(-size_.width() / 2, -size_.height() / 2, size_.width(), size_.height());
  if (box_) path.addRoundedRect(r, 8, 8);
  else path.addEllipse(r);
  return path;
}

void DiagramNodeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const NodeLook look = LookOf(node_.role);
  painter->setRenderHint(QPainter::Antialiasing);
  QPen pen(look.border, isSelected() ? look.width + 1 : look.width, look.line);
  painter->setPen(pen);
  painter->setBrush(look.fill);
  painter->drawPath(shape());
  painter->setFont(DiagramFont());
  painter->setPen(Qt::black);
  const QRectF r(-size_.width() / 2, -size_.height() / 2, size_.width(), size_.height());
  painter->drawText(r, Qt::AlignCenter, ToQt(node_.label));
  if (!node_.text.empty()) {
    const QFontMetricsF metrics(DiagramFont());
    painter->setPen(QColor(0x33, 0x33, 0x33));
    painter->drawText(QRectF(-size_.width(), size_.height() / 2 + 2, 2 * size_.width(), metrics.height() + 2),
                      Qt::AlignHCenter | Qt::AlignTop, ToQt(node_.text));
  }
}

QPointF DiagramNodeItem::outlinePoint(QPointF towards) const {
  // The distance is measured along a unit vector from the centre. For a box of 76 by 30 and
  // direction (0.6, 0.8) the side is reached after 38 / 0.6 = 63.3 and the bottom after 15 / 0.8 =
  // 18.75; the smaller wins, giving the offset (11.25, 15). A zero component never meets its side,
  // hence the huge distance.
  const QPointF d = Unit(towards - pos());
  const double a = size_.width() / 2, b = size_.height() / 2;
  if (box_) {
    const double tx = d.x() != 0 ? a / std::abs(d.x()) : 1e9, ty = d.y() != 0 ? b / std::abs(d.y()) : 1e9;
    return pos() + d * std::min(tx, ty);
  }
  // Where the ray meets the ellipse x^2/a^2 + y^2/b^2 = 1.
  const double t = 1 / std::sqrt(d.x() * d.x() / (a * a) + d.y() * d.y() / (b * b));
  return pos() + d * t;
}

void DiagramNodeItem::restyle(const DiagramNode& node) {
  // Must come before node_.text changes, because boundingRect depends on the text and Qt needs to
  // clear the old area.
  prepareGeometryChange();
  node_.role = node.role;
  node_.text = node.text;
  setToolTip(ToQt(node.text.empty() ? node.label : node.label + "\n" + node.text));
  update();
}

QVariant DiagramNodeItem::itemChange(GraphicsItemChange change, const QVariant& value) {
  // Runs after the move, so the arcs are laid from the new pos(). It also fires for setPos in
  // code, not just for dragging.
  if (change == ItemPositionHasChanged) scene_.nodeMoved(index_);
  return QGraphicsItem::itemChange(change, value);
}

DiagramArcItem::DiagramArcItem(const DiagramArc& arc, double bend) : arc_(arc), bend_(bend) {
  setZValue(arc.role == ArcRole::Faint ? 0 : 1);
  setToolTip(ArcCaption(arc));
}

void DiagramArcItem::restyle(const DiagramArc& arc) {
  prepareGeometryChange();
  arc_ = arc;
  setZValue(arc.role == ArcRole::Faint ? 0 : 1);
  setToolTip(ArcCaption(arc));
  update();
}

void DiagramArcItem::place(const DiagramNodeItem& from, const DiagramNodeItem& to,
                           const std::vector<QPointF>& route) {
  prepareGeometryChange();
  route_ = route;
  path_ = QPainterPath();
  // A route is a start point followed by three points per cubic piece: 7 points make two pieces,
  // starting at indices 1 and 4. Fewer than 4 points cannot hold one piece, and the arc is drawn
  // directly between the nodes.
  if (route_.size() >= 4) {
    path_.moveTo(route_[0]);
    for (std::size_t j = 1; j + 2 < route_.size(); j += 3) path_.cubicTo(route_[j], route_[j + 1], route_[j + 2]);
  } else {
    const QPointF a = from.pos(), b = to.pos();
    // The normal turns with the arc's direction, so one positive bend separates a pair. From (0,
    // 0) to (100, 0) with bend 16 the control point is (50, 16); for the arc back it is (50, -16).
    const QPointF normal = Unit(QPointF(-(b - a).y(), (b - a).x()));
    const QPointF control = (a + b) / 2 + normal * bend_;
    // A bent arc leaves the outline towards its control point, since that is the direction in
    // which the curve starts and ends.
    const QPointF start = from.outlinePoint(bend_ != 0 ? control : b);
    const QPointF end = to.outlinePoint(bend_ != 0 ? control : a);
    path_.moveTo(start);
    if (bend_ != 0) path_.quadTo(control, end);
    else path_.lineTo(end);
  }
  tip_ = path_.currentPosition();
  // Taken from the last 3 percent of the path rather than from the last control point, which can
  // coincide with the tip in a route and would give no direction.
  tipDirection_ = Unit(tip_ - path_.pointAtPercent(0.97));
  textAt_ = path_.pointAtPercent(0.5);
}

QRectF DiagramArcItem::boundingRect() const {
  const QFontMetricsF metrics(DiagramFont());
  const double w = metrics.horizontalAdvance(ArcCaption(arc_)) + 8, h = metrics.height() + 4;
  // The margin of 12 covers the arrowhead, whose half width is at most 4 + 5 / 2 = 6.5, and the
  // stroke. The caption is joined in because it can be larger than a short arc.
  return path_.boundingRect().adjusted(-12, -12, 12, 12).united(QRectF(textAt_.x() - w / 2, textAt_.y() - h / 2, w, h));
}

void DiagramArcItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const ArcLook look = LookOf(arc_);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(look.colour, look.width, look.line, Qt::RoundCap, Qt::RoundJoin));
  painter->setBrush(Qt::NoBrush);
  painter->drawPath(path_);
  if (arc_.directed) {
    // The head grows with the line: at width 3 it is 13 long and 11 across, so a heavy stroke does
    // not hide it.
    const QPointF back = tip_ - tipDirection_ * (kArrowLength + look.width);
    const QPointF side(-tipDirection_.y(), tipDirection_.x());
    const double half = 4 + look.width / 2;
    QPolygonF head({tip_, back + side * half, back - side * half});
    painter->setPen(QPen(look.colour, 1));
    painter->setBrush(look.colour);
    painter->drawPolygon(head);
  }
  const QString caption = ArcCaption(arc_);
  if (caption.isEmpty()) return;
  painter->setFont(DiagramFont());
  const QFontMetricsF metrics(DiagramFont());
  const double w = metrics.horizontalAdvance(caption) + 6, h = metrics.height() + 2;
  const QRectF box(textAt_.x() - w / 2, textAt_.y() - h / 2, w, h);
  painter->setPen(Qt::NoPen);
  painter->setBrush(QColor(255, 255, 255, arc_.role == ArcRole::Faint ? 170 : 235));
  painter->drawRoundedRect(box, 3, 3);
  painter->setPen(arc_.role == ArcRole::Faint ? QColor(0x99, 0x99, 0x99) : look.colour.darker(130));
  painter->drawText(box, Qt::AlignCenter, caption);
}

}  // namespace ui::qt

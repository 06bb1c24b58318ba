/*
 * Turns roles into colours, dashes and widths, and paints the arrowheads and the legend's samples
 * from them. The items and the legend get their looks from the same LookOf functions, so a change
 * there reaches both. Text is measured with the font that paints it, which keeps the boxes the
 * layout reserves in step with what is drawn.
 */
#include "ui/qt/diagram_look.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>

#include "ui/qt/qt_text.h"

namespace ui::qt {

namespace {
// The head's length before the line's width is added; PaintArcSample also ends its line this far
// from the tip.
constexpr double kArrowLength = 10;
}  // namespace

QFont DiagramFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  // In pixels rather than points, so the text keeps its proportion to the drawing whatever the
  // device's resolution.
  font.setPixelSize(12);
  return font;
}

QFont DiagramTitleFont() {
  QFont font = DiagramFont();
  font.setPixelSize(15);
  font.setBold(true);
  return font;
}

ui::MeasureText DiagramTextMeasure() {
  // The metrics are made once and kept inside the returned function, as the layout may measure
  // many texts.
  return [metrics = QFontMetricsF(DiagramFont())](const std::string& text) {
    return ui::Size{metrics.horizontalAdvance(ToQt(text)), metrics.height()};
  };
}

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
  // Leaves the line and the width at NodeLook's defaults, solid and 1.4.
  return {Qt::white, QColor(0x33, 0x33, 0x33)};
}

ArcLook LookOf(ArcRole role, double weight, bool forbidden) {
  // From 1.6 to 5: a weight of 0.5 gives 3.3, and one above 1 still gives 5.
  const double heavy = 1.6 + 3.4 * std::clamp(weight, 0.0, 1.0);
  ArcLook look{QColor(0x55, 0x55, 0x55), 1.2};
  switch (role) {
    case ArcRole::Faint: look = {QColor(0xc8, 0xc8, 0xc8), 0.8}; break;
    case ArcRole::Solution: look = {QColor(0x1f, 0x4e, 0x8c), heavy}; break;
    case ArcRole::Saturated: look = {QColor(0x6a, 0x1b, 0x9a), heavy}; break;
    // The lower limit keeps a light arc noticeable: weight 0 would give 1.6 and becomes 2.6.
    case ArcRole::Cut: look = {QColor(0xc6, 0x28, 0x28), std::max(heavy, 2.6), Qt::DashLine}; break;
    case ArcRole::OnPath: look = {QColor(0xef, 0x6c, 0x00), std::max(heavy, 3.0)}; break;
    case ArcRole::LoopPlus: look = {QColor(0x2e, 0x7d, 0x32), 3.0}; break;
    case ArcRole::LoopMinus: look = {QColor(0xc6, 0x28, 0x28), 3.0, Qt::DashLine}; break;
    case ArcRole::Labelling: look = {QColor(0x2e, 0x7d, 0x32), 1.8, Qt::DotLine}; break;
    case ArcRole::Normal: break;
  }
  // Comes after the switch so that it overrides the role's colour and dash; the role's width
  // stays.
  if (forbidden) {
    look.colour = QColor(0xb7, 0x1c, 0x1c);
    look.line = Qt::DashDotLine;
  }
  return look;
}

QColor TextColourOf(const DiagramArc& arc) {
  // Faint and normal arcs return before LookOf is asked, so being forbidden does not colour their
  // text.
  if (arc.role == ArcRole::Faint) return QColor(0x88, 0x88, 0x88);
  if (arc.role == ArcRole::Normal) return QColor(0x33, 0x33, 0x33);
  // Darker than the line, for small letters on a white patch.
  return LookOf(arc).colour.darker(130);
}

void PaintArrowhead(QPainter& painter, QPointF tip, QPointF direction, const ArcLook& look) {
  // A wider line gets a longer and broader head. With the tip at (100,0), direction (1,0) and
  // width 2, the back is at x = 88 and the corners are 5 above and below.
  const QPointF back = tip - direction * (kArrowLength + look.width);
  const QPointF side(-direction.y(), direction.x());
  const double half = 4 + look.width / 2;
  // A solid pen, so a dashed arc still has a whole head. The painter's pen and brush stay changed
  // afterwards, so callers draw the head last or restore the painter.
  painter.setPen(QPen(look.colour, 1));
  painter.setBrush(look.colour);
  painter.drawPolygon(QPolygonF({tip, back + side * half, back - side * half}));
}

void PaintArcSample(QPainter& painter, const QRectF& box, const ArcLook& look, bool directed) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double y = box.center().y();
  const QPointF a(box.left() + 2, y), b(box.right() - 2, y);
  painter.setPen(QPen(look.colour, look.width, look.line, Qt::FlatCap));
  // In the legend's box, 38 wide, the tip is at 36 and the line ends at 26, already under the
  // head.
  painter.drawLine(a, directed ? b - QPointF(kArrowLength, 0) : b);
  if (directed) PaintArrowhead(painter, b, QPointF(1, 0), look);
  painter.restore();
}

void PaintNodeSample(QPainter& painter, const QRectF& box, const NodeLook& look, bool rounded) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(look.border, look.width, look.line));
  painter.setBrush(look.fill);
  // The 2 taken off leave 1 on each side for the outer half of an outline up to 2 wide.
  const double side = std::min(box.width(), box.height()) - 2;
  if (rounded) {
    // Wider than high, like a box with a label: a side of 12 gives 19.2 by 12.
    const QRectF r(box.center().x() - side * 0.8, box.center().y() - side / 2, side * 1.6, side);
    painter.drawRoundedRect(r, 4, 4);
  } else {
    painter.drawEllipse(QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side));
  }
  painter.restore();
}

}  // namespace ui::qt

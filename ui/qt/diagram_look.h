#pragma once
// How a diagram looks: its fonts, the colour, dash and thickness of each arc
// role, the fill and outline of each node role. Shared by the picture, its
// legend and its exports, so that the legend shows exactly what is drawn.
#include <QColor>
#include <QFont>
#include <QPainter>

#include "ui/diagram_drawing.h"
#include "ui/network_diagram.h"

namespace ui::qt {

// Every text of a diagram is 12 pixels high at the drawing's natural size.
QFont DiagramFont();
QFont DiagramTitleFont();
// The size of a text in DiagramFont, for the layout.
ui::MeasureText DiagramTextMeasure();

struct NodeLook {
  QColor fill, border;
  Qt::PenStyle line = Qt::SolidLine;
  double width = 1.4;
};
NodeLook LookOf(NodeRole role);

struct ArcLook {
  QColor colour;
  double width;
  Qt::PenStyle line = Qt::SolidLine;
};
ArcLook LookOf(ArcRole role, double weight, bool forbidden);
inline ArcLook LookOf(const DiagramArc& arc) { return LookOf(arc.role, arc.weight, arc.forbidden); }
// The colour of an arc's text.
QColor TextColourOf(const DiagramArc& arc);

// A short arc or a small node in `box`, as the legend shows them.
void PaintArcSample(QPainter& painter, const QRectF& box, const ArcLook& look, bool directed);
void PaintNodeSample(QPainter& painter, const QRectF& box, const NodeLook& look, bool rounded);

// An arrowhead ending at `tip`, pointing along `direction` (a unit vector).
void PaintArrowhead(QPainter& painter, QPointF tip, QPointF direction, const ArcLook& look);

}  // namespace ui::qt

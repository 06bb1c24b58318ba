#include "ui/qt/panel_widget.h"

#include <QPainter>

namespace ui::qt {

namespace {

// Draws `width` nested one-pixel rectangles inside `r`, light on the top and left
// edges and dark on the others for a raised bevel, the other way round for a
// lowered one; returns the rectangle left inside.
QRect DrawBevel(QPainter& p, QRect r, Bevel bevel, int width, const QPalette& palette) {
  if (bevel == Bevel::None) return r;
  const QColor light = bevel == Bevel::Raised ? palette.color(QPalette::Light) : palette.color(QPalette::Dark);
  const QColor dark = bevel == Bevel::Raised ? palette.color(QPalette::Dark) : palette.color(QPalette::Light);
  for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  }
  return r;
}

}  // namespace

PanelWidget::PanelWidget(QWidget* parent) : QWidget(parent) {}

void PanelWidget::setLook(const Panel& panel) {
  outer_ = panel.bevelOuter;
  inner_ = panel.bevelInner;
  bevelWidth_ = panel.bevelWidth;
  borderWidth_ = panel.borderWidth;
  singleBorder_ = panel.singleBorder;
  color_ = QColor(panel.color.r, panel.color.g, panel.color.b);
  update();
}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  p.fillRect(r, color_);
  if (singleBorder_) {
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  r = DrawBevel(p, r, outer_, bevelWidth_, palette());
  r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
  DrawBevel(p, r, inner_, bevelWidth_, palette());
}

}  // namespace ui::qt

/*
 * Shows the scene in a view and keeps zoom, fit and legend in step. zoomBy and fit both end in
 * zoomChanged, which lets the scene resize its texts; placing them calls back legendChanged, which
 * may change the right margin and fit again. inLegend_ stops that circle, and autoFit_ holds until
 * the user zooms.
 */
#include "ui/qt/diagram_widget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace ui::qt {

namespace {
constexpr double kZoomStep = 1.2;
constexpr double kMinZoom = 0.1, kMaxZoom = 8;
constexpr int kLegendPadding = 10;
constexpr double kLegendTextWidth = 170;  // the window's legend wraps its meanings here
}  // namespace

DiagramLegendPanel::DiagramLegendPanel(DiagramScene& scene, QWidget* parent) : QWidget(parent), scene_(scene) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xfa, 0xfa, 0xfa));
  setPalette(p);
}

int DiagramLegendPanel::refresh() {
  rows_ = LegendRows(scene_, LegendUse::Window);
  update();
  if (rows_.empty()) return 0;
  // The width is rounded up and padded on both sides: 120.3 becomes 121 + 20 = 141. paintEvent
  // must use the same rows and limits, or the block would not match the width asked for here.
  return int(std::ceil(LegendBlockSize(rows_, {1, kLegendTextWidth}).width())) + 2 * kLegendPadding;
}

void DiagramLegendPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QColor(0xdd, 0xdd, 0xdd));
  painter.drawLine(0, 0, 0, height());
  PaintLegendBlock(painter, QPointF(kLegendPadding, kLegendPadding), rows_, {1, kLegendTextWidth});
}

DiagramWidget::DiagramWidget(QWidget* parent)
    : QGraphicsView(parent), scene_(this), legend_(new DiagramLegendPanel(scene_, this)) {
  setScene(&scene_);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  setDragMode(QGraphicsView::ScrollHandDrag);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
  setBackgroundBrush(Qt::white);
  scene_.textsChanged = [this] { legendChanged(); };
  legendChanged();
}

void DiagramWidget::legendChanged() {
  if (inLegend_) return;  // a new fit places the texts again, which tells the legend
  inLegend_ = true;
  const int width = legend_->refresh();
  if (viewportMargins().right() != width) {
    // Changing the margins resizes the viewport, which can lead back here through resizeEvent; the
    // guard above ends that call at once.
    setViewportMargins(0, 0, width, 0);
    if (autoFit_) fit();
  }
  legend_->setVisible(width > 0);
  // Read after the margins are set, so the legend takes the strip they left free.
  const QRect area = viewport()->geometry();
  legend_->setGeometry(area.right() + 1, area.top(), width, area.height());
  inLegend_ = false;
}

void DiagramWidget::zoomBy(double factor) {
  autoFit_ = false;
  // The target is clamped, not the factor: at zoom 7.5 a step of 1.2 asks for 9, gets 8, and
  // scales by 8 / 7.5.
  const double next = std::clamp(zoom() * factor, kMinZoom, kMaxZoom);
  scale(next / zoom(), next / zoom());
  zoomChanged();
}

void DiagramWidget::zoomChanged() { scene_.setViewZoom(zoom()); }

void DiagramWidget::fitToWindow() {
  autoFit_ = true;
  fit();
}

void DiagramWidget::pictureChanged() {
  if (autoFit_) fit();
  legendChanged();
}

void DiagramWidget::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (autoFit_) fit();
  legendChanged();
}

void DiagramWidget::showEvent(QShowEvent* event) {
  QGraphicsView::showEvent(event);
  if (autoFit_) fit();
  legendChanged();
}

void DiagramWidget::fit() {
  resetTransform();
  const QRectF picture = scene_.pictureRect();
  // Before the first diagram the picture's rectangle is empty and there is nothing to fit.
  if (picture.isEmpty()) return;
  fitInView(picture, Qt::KeepAspectRatio);
  // A small network is drawn larger, but not blown up past twice its size.
  if (zoom() > 2) {
    resetTransform();
    scale(2, 2);
  }
  centerOn(picture.center());
  zoomChanged();
}

void DiagramWidget::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QGraphicsView::wheelEvent(event);
    return;
  }
  // A delta smaller than 120 divides to 0 and zooms nothing; a larger one counts as a single step
  // whatever its size.
  const int steps = event->angleDelta().y() / 120;
  if (steps != 0) zoomBy(steps > 0 ? kZoomStep : 1 / kZoomStep);
  event->accept();
}

void DiagramWidget::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
      zoomBy(kZoomStep);
      return;
    }
    if (event->key() == Qt::Key_Minus) {
      zoomBy(1 / kZoomStep);
      return;
    }
  }
  QGraphicsView::keyPressEvent(event);
}

}  // namespace ui::qt

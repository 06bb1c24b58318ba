/*
 * Keeps a diagram at a zoom that either follows the window or was chosen by the user. The flag
 * autoFit_ decides which: showing, resizing and new pictures refit while it is set, zoomBy clears
 * it and fitToWindow sets it again. The zoom itself lives in the view's transform, from which
 * zoom() reads it.
 */
#include "ui/qt/diagram_widget.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWheelEvent>
#include <algorithm>

namespace ui::qt {

namespace {
constexpr double kZoomStep = 1.2;
constexpr double kMinZoom = 0.1, kMaxZoom = 8;
}  // namespace

DiagramWidget::DiagramWidget(QWidget* parent) : QGraphicsView(parent), scene_(this) {
  setScene(&scene_);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  setDragMode(QGraphicsView::ScrollHandDrag);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
  setBackgroundBrush(Qt::white);
}

void DiagramWidget::zoomBy(double factor) {
  autoFit_ = false;
  // The clamped target, not the factor, is applied: at zoom 7 a step of 1.2 wants 8.4, gets 8, and
  // so scales by 8/7.
  const double next = std::clamp(zoom() * factor, kMinZoom, kMaxZoom);
  scale(next / zoom(), next / zoom());
}

void DiagramWidget::fitToWindow() {
  autoFit_ = true;
  fit();
}

void DiagramWidget::pictureChanged() {
  if (autoFit_) fit();
}

void DiagramWidget::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (autoFit_) fit();
}

void DiagramWidget::showEvent(QShowEvent* event) {
  QGraphicsView::showEvent(event);
  if (autoFit_) fit();
}

void DiagramWidget::fit() {
  // An empty picture leaves the view at scale 1.
  resetTransform();
  const QRectF picture = scene_.pictureRect();
  if (picture.isEmpty()) return;
  fitInView(picture, Qt::KeepAspectRatio);
  // A small network is drawn larger, but not blown up past twice its size.
  if (zoom() > 2) {
    resetTransform();
    scale(2, 2);
  }
  centerOn(picture.center());
}

void DiagramWidget::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QGraphicsView::wheelEvent(event);
    return;
  }
  const int steps = event->angleDelta().y() / 120;
  if (steps != 0) zoomBy(steps > 0 ? kZoomStep : 1 / kZoomStep);
  event->accept();
}

void DiagramWidget::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    // Where plus is typed as Shift and "=", this accepts Ctrl+= as well.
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

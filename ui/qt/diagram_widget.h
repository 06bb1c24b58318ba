#pragma once
// The diagram on screen: a graphics view over a DiagramScene that zooms with
// Ctrl+wheel and Ctrl++ / Ctrl+-, fits the picture to the window, and scrolls
// by dragging the background; nodes are dragged by the mouse.
#include <QGraphicsView>

#include "ui/qt/diagram_scene.h"

namespace ui::qt {

class DiagramWidget : public QGraphicsView {
 public:
  explicit DiagramWidget(QWidget* parent = nullptr);

  DiagramScene& diagramScene() { return scene_; }
  void zoomBy(double factor);
  // Fits the picture to the window, now and whenever the window changes size or a
  // new layout is drawn, until the user zooms.
  void fitToWindow();
  // Called after the scene drew a new picture.
  void pictureChanged();
  double zoom() const { return transform().m11(); }

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fit();

  DiagramScene scene_;
  bool autoFit_ = true;
};

}  // namespace ui::qt

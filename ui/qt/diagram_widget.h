#pragma once
// The diagram on screen: a graphics view over a DiagramScene that zooms with
// Ctrl+wheel and Ctrl++ / Ctrl+-, fits the picture to the window, and scrolls
// by dragging the background; nodes are dragged by the mouse. The legend stands
// to the right of the picture.
#include <QGraphicsView>

#include "ui/qt/diagram_legend_block.h"
#include "ui/qt/diagram_scene.h"

namespace ui::qt {

class DiagramLegendPanel;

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
  const DiagramLegendPanel& legend() const { return *legend_; }

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fit();
  void zoomChanged();
  void legendChanged();

  DiagramScene scene_;
  DiagramLegendPanel* legend_;
  bool autoFit_ = true;
  bool inLegend_ = false;
};

// The legend beside the picture.
class DiagramLegendPanel : public QWidget {
 public:
  DiagramLegendPanel(DiagramScene& scene, QWidget* parent);
  // Reads the scene's legend again; the width it needs (0: nothing to show).
  int refresh();
  int rowCount() const { return int(rows_.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DiagramScene& scene_;
  std::vector<LegendRow> rows_;
};

}  // namespace ui::qt

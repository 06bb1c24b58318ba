#include "ui/diagram_view.h"

namespace ui {

void DiagramView::setDiagram(NetworkDiagram diagram) {
  diagram_ = std::move(diagram);
  notifyChanged();
}

void DiagramView::setShowAllArcs(bool show) {
  if (show == showAllArcs_) return;
  showAllArcs_ = show;
  notifyChanged();
}

std::string DiagramView::paintPicture(const std::string& kind, std::string& bytes) const {
  if (!painter) return "No se puede dibujar la red sin una pantalla";
  return painter(kind, bytes);
}

}  // namespace ui

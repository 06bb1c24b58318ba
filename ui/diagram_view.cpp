/*
 * Keeps the diagram shown and reports each change through notifyChanged, while clicks reach the
 * window's handlers through RaiseEvent.
 */
#include "ui/diagram_view.h"

#include "ui/dispatcher.h"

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

void DiagramView::clickNode(int node) {
  // An index outside the diagram is ignored, so the handler can index the nodes directly.
  if (onNodeClick && node >= 0 && node < int(diagram_.nodes.size())) RaiseEvent([this, node] { onNodeClick(node); });
}

void DiagramView::clickArc(int arc) {
  if (onArcClick && arc >= 0 && arc < int(diagram_.arcs.size())) RaiseEvent([this, arc] { onArcClick(arc); });
}

// Without a painter `bytes` stays untouched.
std::string DiagramView::paintPicture(const std::string& kind, std::string& bytes) const {
  if (!painter) return "No se puede dibujar la red sin una pantalla";
  return painter(kind, bytes);
}

}  // namespace ui

#pragma once
// A network diagram on a window. The window gives it the diagram to show; the
// backend lays it out and draws it, and carries out what the user asks of the
// picture: zoom, fit to the window, a new layout, copy, export. Without a
// backend (the tests) the requests are only raised.
#include <functional>
#include <string>
#include <utility>

#include "ui/control.h"
#include "ui/network_diagram.h"
#include "ui/signal.h"

namespace ui {

class DiagramView : public Control {
 public:
  using Control::Control;

  const NetworkDiagram& diagram() const { return diagram_; }
  // A diagram of the same nodes keeps where they are drawn; a different one is
  // laid out afresh.
  void setDiagram(NetworkDiagram diagram);

  // Every arc is drawn while this is on; otherwise those that carry nothing are
  // left out, and in a large network every arc that does not matter for the
  // state shown (ui/diagram_visibility.h).
  bool showAllArcs() const { return showAllArcs_; }
  void setShowAllArcs(bool show);

  void zoomIn() { zoomRequested.emit(+1); }
  void zoomOut() { zoomRequested.emit(-1); }
  void fitToWindow() { fitRequested.emit(); }
  void relayout() { relayoutRequested.emit(); }
  void copyPicture() { copyRequested.emit(); }

  // A node or an arc clicked without being dragged (the backend or a test calls
  // these), by its index in the diagram.
  void clickNode(int node);
  void clickArc(int arc);
  std::function<void(int node)> onNodeClick;
  std::function<void(int arc)> onArcClick;

  // The picture as the bytes of a file of `kind` ("svg", "png" or "pdf"): an empty
  // string, or the message to show. The window saves them.
  std::string paintPicture(const std::string& kind, std::string& bytes) const;
  // Installed by the backend that draws the picture.
  std::function<std::string(const std::string& kind, std::string& bytes)> painter;

  Signal<int> zoomRequested;  // +1 closer, -1 farther
  Signal<> fitRequested;
  Signal<> relayoutRequested;
  Signal<> copyRequested;

 private:
  NetworkDiagram diagram_;
  bool showAllArcs_ = false;
};

}  // namespace ui

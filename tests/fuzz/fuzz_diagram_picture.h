#pragma once
// The diagram window's picture of a network diagram, for the fuzz targets: with the
// Qt drawing built in, laid out and exported as SVG in one scene (a new diagram of
// the same nodes keeps their places, as when the steps window moves on); without
// it, only the model is built.
#include <memory>

#include "workspace/network_diagram.h"

namespace nodra::fuzz {

class DiagramPictures {
 public:
  explicit DiagramPictures(bool showAllArcs);
  ~DiagramPictures();
  void draw(const NetworkDiagram& diagram);

 private:
  struct Scene;
  std::unique_ptr<Scene> scene_;
};

}  // namespace nodra::fuzz

// Without the Qt drawing: the diagram model is built by the caller, nothing drawn.
#include "fuzz_diagram_picture.h"

namespace nodra::fuzz {

struct DiagramPictures::Scene {};

DiagramPictures::DiagramPictures(bool) {}
DiagramPictures::~DiagramPictures() = default;
void DiagramPictures::draw(const NetworkDiagram&) {}

}  // namespace nodra::fuzz

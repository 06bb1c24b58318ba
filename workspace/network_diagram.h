#pragma once
// The network diagram a problem window builds for the diagram window: the
// toolkit's diagram model (ui/network_diagram.h), named here as the problems use it.
#include "ui/network_diagram.h"

namespace nodra {

using ui::ArcRole;
using ui::DiagramArc;
using ui::DiagramLayout;
using ui::DiagramNode;
using ui::NetworkDiagram;
using ui::NodeRole;

}  // namespace nodra

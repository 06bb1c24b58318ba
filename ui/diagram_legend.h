#pragma once
// The legend of a diagram: what each look of its arcs and nodes means, for the
// roles the drawing shows, in the words the problem gave (NetworkDiagram's
// meanings) or in general ones.
//
//   for (const LegendEntry& e : DiagramLegend(diagram, ArcsDrawn(diagram, false))) ...
#include <string>
#include <vector>

#include "ui/network_diagram.h"

namespace ui {

struct LegendEntry {
  enum class Kind { Arc, Node } kind = Kind::Arc;
  ArcRole arcRole = ArcRole::Normal;
  NodeRole nodeRole = NodeRole::Normal;
  bool forbidden = false;  // the look of a forbidden arc ("x")
  bool directed = true;    // an arc entry drawn with its arrowhead
  std::string text;
};

// The entries for the arcs drawn (`drawn[k]` for arc k) and every node, arcs
// first, in a fixed order of roles.
std::vector<LegendEntry> DiagramLegend(const NetworkDiagram& diagram, const std::vector<bool>& drawn);

// The general meaning of a role.
std::string GeneralMeaning(ArcRole role);
std::string GeneralMeaning(NodeRole role);

}  // namespace ui

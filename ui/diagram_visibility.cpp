/*
 * Decides which arcs are drawn from their role and the diagram's size. ArcsLeftOut runs ArcsDrawn
 * both ways, so its count follows the same rules.
 */
#include "ui/diagram_visibility.h"

#include <algorithm>

namespace ui {

bool IsLargeDiagram(const NetworkDiagram& d) {
  if (d.layout == DiagramLayout::Bipartite) {
    const auto left = std::count_if(d.nodes.begin(), d.nodes.end(), [](const DiagramNode& n) { return n.column == 0; });
    const auto right = std::ptrdiff_t(d.nodes.size()) - left;
    // The size is the number of possible pairs: 10 by 10 gives 100 and is not large, 11 by 10
    // gives 110 and is.
    return left * right > kLargeBipartiteCells;
  }
  return int(d.nodes.size()) > kLargeNetworkNodes;
}

bool RoleMatters(ArcRole role) { return role != ArcRole::Normal && role != ArcRole::Faint; }

std::vector<bool> ArcsDrawn(const NetworkDiagram& d, bool showAll) {
  const int n = int(d.nodes.size());
  // Plain arcs are hidden only if some arc matters; otherwise a large network would appear without
  // arcs.
  const bool declutter =
      !showAll && IsLargeDiagram(d) &&
      std::any_of(d.arcs.begin(), d.arcs.end(), [](const DiagramArc& a) { return RoleMatters(a.role); });
  std::vector<bool> drawn(d.arcs.size(), false);
  for (std::size_t k = 0; k < d.arcs.size(); ++k) {
    const DiagramArc& a = d.arcs[k];
    // Arcs with an end outside the nodes stay undrawn even with showAll.
    if (a.from < 0 || a.to < 0 || a.from >= n || a.to >= n || a.from == a.to) continue;
    if (showAll || RoleMatters(a.role))
      drawn[k] = true;
    else
      drawn[k] = a.role == ArcRole::Normal && !declutter;
  }
  return drawn;
}

int ArcsLeftOut(const NetworkDiagram& d) {
  const std::vector<bool> shown = ArcsDrawn(d, false), all = ArcsDrawn(d, true);
  int left = 0;
  for (std::size_t k = 0; k < shown.size(); ++k) left += all[k] && !shown[k];
  return left;
}

std::string ArcCaption(const DiagramArc& arc) {
  const std::string& t = arc.text;
  const auto first = t.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // For "  5/8 " first is 2 and the last non-space 4, so 3 characters are kept.
  return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

}  // namespace ui

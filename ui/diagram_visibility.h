#pragma once
// Which arcs a diagram draws. Arcs that carry nothing in the solution (Faint) are
// drawn only when the user asks for every arc; in a large network (more than 15
// nodes, or a bipartite drawing above 10 x 10) the plain arcs are left out too
// whenever the state shown has arcs that matter (flow, the cut, the plan's routes,
// the tree or tour, the current path or loop), so that those can be read.
//
//   std::vector<bool> drawn = ArcsDrawn(diagram, showAll);
//   int more = ArcsLeftOut(diagram);   // what "Mostrar todos los arcos" adds
#include <string>
#include <vector>

#include "ui/network_diagram.h"

namespace ui {

inline constexpr int kLargeNetworkNodes = 15;
inline constexpr int kLargeBipartiteCells = 100;

bool IsLargeDiagram(const NetworkDiagram& diagram);

// Whether the role marks an arc that matters for the state shown.
bool RoleMatters(ArcRole role);

// For each arc, whether it is drawn (an arc from a node to itself never is).
std::vector<bool> ArcsDrawn(const NetworkDiagram& diagram, bool showAll);
int ArcsLeftOut(const NetworkDiagram& diagram);

// The text an arc shows: its text, trimmed.
std::string ArcCaption(const DiagramArc& arc);

}  // namespace ui

#pragma once
// A network as a student draws it: nodes with labels and roles, arcs with texts
// and roles, and the kind of layout that suits the problem. Built by
// <problem>_diagram from the problem, its result (if any) and the step shown;
// laid out by ui/diagram_drawing.h, drawn and exported by the diagram window.
#include <string>
#include <utility>
#include <vector>

namespace ui {

enum class DiagramLayout {
  Layered,    // left to right in layers of distance from the first node; the last on the right (flow)
  Bipartite,  // two columns in grid order (assignment, transportation)
  Free,       // placed by a spring model (distance)
  Circular,   // on a circle in the order of `NetworkDiagram::order` (a tour)
};

enum class NodeRole {
  Normal,
  Source,    // the first node of a flow network, the origin of the routes
  Sink,      // the last node of a flow network
  InCut,     // a node of the side S of the minimum cut
  InTree,    // already in the tree or the tour of the step shown
  Labelled,  // labelled in the step shown
  Dummy,     // a dummy row, column, origin or destination
};

enum class ArcRole {
  Normal,     // drawn plainly
  Faint,      // carries nothing in the solution: faint, or hidden by the switch
  Solution,   // carries flow, is assigned, ships, or is in the tree, routes or tour
  Saturated,  // a flow arc filled to its capacity
  Cut,        // an arc of the minimum cut
  OnPath,     // on the augmenting path, the alternating path, or the link just taken
  LoopPlus,   // a + route of a stepping-stone loop
  LoopMinus,  // a - route of a stepping-stone loop
  Labelling,  // the arc through which a node of the step got its label
};

struct DiagramNode {
  std::string label;  // as in the grid
  std::string text;   // a second line: a supply, a demand, a distance (may be empty)
  NodeRole role = NodeRole::Normal;
  int column = 0;  // Bipartite: 0 on the left, 1 on the right; grid order within
};

struct DiagramArc {
  int from = 0;  // indices into nodes
  int to = 0;
  std::string text;  // "2/3", a cost, an amount (may be empty)
  ArcRole role = ArcRole::Normal;
  double weight = 0;       // 0..1: how thick, relative to the largest amount drawn
  bool directed = true;    // false for the links of a symmetric network
  bool forbidden = false;  // an "x" of the grid that the solution had to use
};

struct NetworkDiagram {
  std::string title;  // e.g. "Flujo máximo = 3", "Longitud: 21"
  DiagramLayout layout = DiagramLayout::Free;
  std::vector<DiagramNode> nodes;
  std::vector<DiagramArc> arcs;
  // Circular: the nodes in their order around the circle (a tour); nodes not
  // named follow in index order.
  std::vector<int> order;
  // What a role means in this drawing, for the legend ("lleva flujo", "pareja
  // asignada"); a role not named here has its general meaning.
  std::vector<std::pair<ArcRole, std::string>> arcMeanings;
  std::vector<std::pair<NodeRole, std::string>> nodeMeanings;
  bool empty() const { return nodes.empty(); }
};

}  // namespace ui

/*
 * Hands a diagram to Graphviz and reads back the centre of each node. Both public functions choose
 * the arcs and the engine, build a temporary GraphvizGraph, whose constructor does the whole
 * layout, and take its centres before it is destroyed. A library that cannot be loaded or a layout
 * that fails gives an empty optional. Nodes are known by their index throughout, so the points
 * come back in the order of the diagram's nodes.
 */
#include "ui/qt/diagram_layout.h"

#include <algorithm>
#include <string>

#include "ui/diagram_visibility.h"
#include "ui/qt/graphviz_library.h"

namespace ui::qt {

namespace {

// cgraph takes char* for names and attribute values it never changes.
char* Text(const char* s) { return const_cast<char*>(s); }

// Dot takes a directed graph and ranks it from left to right; Neato takes an undirected one and
// can keep pinned nodes.
enum class Engine { Dot, Neato };

// The arcs neato is given: those that matter for the state shown (the tree, the
// routes), so that the picture takes their shape; when none does, every arc, the
// heaviest first, at most kMaxLaidOutArcs.
std::vector<int> ArcsToLayOut(const NetworkDiagram& d) {
  // Holds indices into d.arcs, not copies. Arcs from a node to itself are left out, as they say
  // nothing about distances.
  std::vector<int> arcs;
  const bool anyMatters =
      std::any_of(d.arcs.begin(), d.arcs.end(), [](const DiagramArc& a) { return RoleMatters(a.role); });
  for (int k = 0; k < int(d.arcs.size()); ++k) {
    const DiagramArc& a = d.arcs[std::size_t(k)];
    if (a.from != a.to && (!anyMatters || RoleMatters(a.role))) arcs.push_back(k);
  }
  // Stable, so arcs of equal weight keep the diagram's order and the same input gives the same
  // list: weights 1, 3, 3 give the arcs 1, 2, 0.
  std::stable_sort(arcs.begin(), arcs.end(),
                   [&](int a, int b) { return d.arcs[std::size_t(a)].weight > d.arcs[std::size_t(b)].weight; });
  if (arcs.size() > std::size_t(kMaxLaidOutArcs)) arcs.resize(std::size_t(kMaxLaidOutArcs));
  return arcs;
}

// Owns one cgraph graph and its layout for as long as it lives; copying is deleted because two
// owners would close the same graph twice.
class GraphvizGraph {
 public:
  GraphvizGraph(const NetworkDiagram& d, const std::vector<int>& arcs, Engine engine, ui::Size node,
                const std::vector<std::optional<ui::Point>>& known)
      : gv_(Graphviz()) {
    if (!gv_) return;
    const GraphvizLibrary& gv = *gv_;
    const bool dot = engine == Engine::Dot;
    graph_ = gv.agopen(Text("red"), dot ? *gv.directed : *gv.undirected, nullptr);
    // These calls declare attributes with their defaults. They must come before the nodes are
    // filled in, as agset fails for an attribute that was never declared, "pos" among them.
    gv.agattr(graph_, AGRAPH, Text("splines"), Text("false"));
    gv.agattr(graph_, AGNODE, Text("shape"), Text("ellipse"));
    gv.agattr(graph_, AGNODE, Text("fixedsize"), Text("true"));
    // Graphviz takes node sizes in inches of 72 points: a width of 36 becomes 0.5.
    const std::string w = std::to_string(node.width / 72), h = std::to_string(node.height / 72);
    gv.agattr(graph_, AGNODE, Text("width"), Text(w.c_str()));
    gv.agattr(graph_, AGNODE, Text("height"), Text(h.c_str()));
    gv.agattr(graph_, AGNODE, Text("label"), Text(""));
    gv.agattr(graph_, AGNODE, Text("pos"), Text(""));
    if (dot) {
      gv.agattr(graph_, AGRAPH, Text("rankdir"), Text("LR"));
      gv.agattr(graph_, AGRAPH, Text("nodesep"), Text("0.45"));
      gv.agattr(graph_, AGRAPH, Text("ranksep"), Text("0.9"));
    } else {
      gv.agattr(graph_, AGRAPH, Text("start"), Text("7"));  // the same picture every time
      gv.agattr(graph_, AGRAPH, Text("overlap"), Text("scale"));
      gv.agattr(graph_, AGRAPH, Text("sep"), Text("+14"));
      // In inches, so neighbours are wanted about 100 points apart.
      gv.agattr(graph_, AGEDGE, Text("len"), Text("1.4"));
      gv.agattr(graph_, AGRAPH, Text("inputscale"), Text("72"));  // kept positions are in points
    }
    for (std::size_t i = 0; i < d.nodes.size(); ++i) {
      // Each node needs its own name, since agnode returns the existing node for a repeated one
      // and nodes_ would no longer match d.nodes.
      const std::string name = "n" + std::to_string(i);
      nodes_.push_back(gv.agnode(graph_, Text(name.c_str()), 1));
      // The list may be shorter than the nodes; one without a known place is left for neato to
      // put.
      if (i < known.size() && known[i]) {
        // neato reads positions in points with y upwards; "!" pins the node.
        const std::string pos = std::to_string(known[i]->x) + "," + std::to_string(-known[i]->y) + "!";
        gv.agset(nodes_.back(), Text("pos"), Text(pos.c_str()));
      }
    }
    for (int k : arcs) {
      const DiagramArc& a = d.arcs[std::size_t(k)];
      // GraphvizOwnLayout passes its arcs unfiltered, so ends out of range and loops are stopped
      // here, before they index nodes_.
      if (a.from < 0 || a.to < 0 || a.from >= int(nodes_.size()) || a.to >= int(nodes_.size()) || a.from == a.to)
        continue;
      // The arc's index in the name keeps parallel arcs between the same two nodes apart.
      const std::string name = "e" + std::to_string(k);
      gv.agedge(graph_, nodes_[std::size_t(a.from)], nodes_[std::size_t(a.to)], Text(name.c_str()), 1);
    }
    // gvLayout returns 0 on success; laidOut_ then allows centres() to read and the destructor to
    // free.
    laidOut_ = gv.gvLayout(gv.context, graph_, dot ? "dot" : "neato") == 0;
  }
  ~GraphvizGraph() {
    // The layout's data hangs on the graph, so it has to be freed before the graph is closed.
    if (laidOut_) gv_->gvFreeLayout(gv_->context, graph_);
    if (graph_) gv_->agclose(graph_);
  }
  GraphvizGraph(const GraphvizGraph&) = delete;
  GraphvizGraph& operator=(const GraphvizGraph&) = delete;

  std::optional<std::vector<ui::Point>> centres() const {
    if (!laidOut_) return std::nullopt;
    std::vector<ui::Point> at;
    // Graphviz's y grows upwards, so the sign is turned back, as it was for the pinned positions.
    for (Agnode_t* n : nodes_) at.push_back({ND_coord(n).x, -ND_coord(n).y});
    return at;
  }

 private:
  const GraphvizLibrary* gv_;
  Agraph_t* graph_ = nullptr;
  std::vector<Agnode_t*> nodes_;
  bool laidOut_ = false;
};

}  // namespace

ui::FreePlacer GraphvizFreePlacer() {
  return [](const NetworkDiagram& d, ui::Size node, const std::vector<std::optional<ui::Point>>& known) {
    // No nodes is a success with no points, not a failure, and needs no Graphviz.
    if (d.nodes.empty()) return std::optional<std::vector<ui::Point>>(std::vector<ui::Point>{});
    return GraphvizGraph(d, ArcsToLayOut(d), Engine::Neato, node, known).centres();
  };
}

std::optional<std::vector<ui::Point>> GraphvizOwnLayout(const NetworkDiagram& d, const std::vector<bool>& drawn,
                                                        ui::Size node) {
  std::vector<int> arcs;
  // An arc beyond the end of `drawn` counts as not drawn.
  for (int k = 0; k < int(d.arcs.size()); ++k)
    if (std::size_t(k) < drawn.size() && drawn[std::size_t(k)]) arcs.push_back(k);
  const bool dot = d.layout == DiagramLayout::Layered || d.layout == DiagramLayout::Bipartite;
  return GraphvizGraph(d, arcs, dot ? Engine::Dot : Engine::Neato, node, {}).centres();
}

}  // namespace ui::qt

/*
 * Turns a network diagram into node centres and arc routes, indexed like its nodes and arcs.
 * Bipartite diagrams are computed directly; for others a GraphvizLayout object builds a graph and
 * lays it out in its constructor, copies the result out in placement() and frees the graph in its
 * destructor. If the library is not available or the layout fails, the nodes go on a circle. The
 * keeping variant pins known nodes, skips Graphviz when every place is known, and returns empty
 * routes.
 */
#include "ui/qt/diagram_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/qt/graphviz_library.h"

namespace ui::qt {

namespace {

constexpr double kColumnGap = 260;   // between the two columns of a bipartite diagram
constexpr double kRowGap = 56;       // between the nodes of one column
constexpr double kNodeInches = 0.55; // the size Graphviz reserves for a node

// cgraph takes char* for names and attribute values it never changes.
char* Text(const char* s) { return const_cast<char*>(s); }

// Any column value other than 0 counts as the right column. With 2 nodes on the left and 4 on the
// right, the right ones lie at y = 0, 56, 112 and 168, and the left ones move down by (4 - 2) * 56
// / 2 = 56, to 56 and 112. Routes stay empty, so arcs are straight.
DiagramPlacement PlaceBipartite(const NetworkDiagram& d) {
  DiagramPlacement p;
  p.centres.resize(d.nodes.size());
  p.routes.resize(d.arcs.size());
  int rows[2] = {0, 0};
  for (std::size_t i = 0; i < d.nodes.size(); ++i) {
    const int column = d.nodes[i].column == 0 ? 0 : 1;
    p.centres[i] = QPointF(column * kColumnGap, rows[column]++ * kRowGap);
  }
  // The shorter column is centred against the longer one.
  const int longer = std::max(rows[0], rows[1]);
  for (std::size_t i = 0; i < d.nodes.size(); ++i) {
    const int column = d.nodes[i].column == 0 ? 0 : 1;
    p.centres[i].ry() += (longer - rows[column]) * kRowGap / 2;
  }
  return p;
}

// The arcs Graphviz is given: those that matter first, the heaviest first.
std::vector<int> ArcsToLayOut(const NetworkDiagram& d) {
  std::vector<int> arcs;
  for (int k = 0; k < int(d.arcs.size()); ++k)
    if (d.arcs[std::size_t(k)].from != d.arcs[std::size_t(k)].to) arcs.push_back(k);
  auto matters = [&](int k) { return d.arcs[std::size_t(k)].role != ArcRole::Faint; };
  // Faint arcs sort last and get only the room the others leave under the limit. The stable sort
  // keeps diagram order among equal weights, so the same input selects the same arcs.
  std::stable_sort(arcs.begin(), arcs.end(), [&](int a, int b) {
    if (matters(a) != matters(b)) return matters(a);
    return d.arcs[std::size_t(a)].weight > d.arcs[std::size_t(b)].weight;
  });
  if (arcs.size() > std::size_t(kMaxLaidOutArcs)) arcs.resize(std::size_t(kMaxLaidOutArcs));
  return arcs;
}

class GraphvizLayout {
 public:
  GraphvizLayout(const NetworkDiagram& d, const std::vector<QSizeF>& sizes,
                 const std::vector<std::optional<QPointF>>* known)
      : d_(d), gv_(Graphviz()) {
    // With no library nothing is created: graph_ stays null and laidOut_ false, which placement()
    // and the destructor both rely on.
    if (!gv_) return;
    const GraphvizLibrary& gv = *gv_;
    // Known positions force neato even for a layered diagram, because dot does not honour pinned
    // nodes.
    const bool layered = d.layout == DiagramLayout::Layered && !known;
    graph_ = gv.agopen(Text("red"), layered ? *gv.directed : *gv.undirected, nullptr);
    // agset works only on attributes that were declared, so each one set later on a node or on the
    // graph is declared here first with its default.
    gv.agattr(graph_, AGRAPH, Text("splines"), Text("false"));
    gv.agattr(graph_, AGNODE, Text("shape"), Text("ellipse"));
    gv.agattr(graph_, AGNODE, Text("fixedsize"), Text("true"));
    const std::string size = std::to_string(kNodeInches);
    gv.agattr(graph_, AGNODE, Text("width"), Text(size.c_str()));
    gv.agattr(graph_, AGNODE, Text("height"), Text(size.c_str()));
    gv.agattr(graph_, AGNODE, Text("label"), Text(""));
    gv.agattr(graph_, AGNODE, Text("pos"), Text(""));
    gv.agattr(graph_, AGNODE, Text("pin"), Text("false"));
    gv.agattr(graph_, AGNODE, Text("rank"), Text(""));
    if (layered) {
      gv.agattr(graph_, AGRAPH, Text("rankdir"), Text("LR"));
      gv.agattr(graph_, AGRAPH, Text("nodesep"), Text("0.45"));
      gv.agattr(graph_, AGRAPH, Text("ranksep"), Text("0.9"));
      // Crossing minimisation and network simplex stop early on dense networks.
      gv.agattr(graph_, AGRAPH, Text("mclimit"), Text("0.3"));
      gv.agattr(graph_, AGRAPH, Text("nslimit"), Text("0.3"));
    } else {
      gv.agattr(graph_, AGRAPH, Text("start"), Text("7"));  // the same picture every time
      gv.agattr(graph_, AGRAPH, Text("overlap"), Text("scale"));
      gv.agattr(graph_, AGRAPH, Text("sep"), Text("+14"));
      gv.agattr(graph_, AGEDGE, Text("len"), Text("1.4"));
      gv.agattr(graph_, AGRAPH, Text("inputscale"), Text("72"));  // kept positions are in points
    }
    for (std::size_t i = 0; i < d.nodes.size(); ++i) {
      const std::string name = "n" + std::to_string(i);
      nodes_.push_back(gv.agnode(graph_, Text(name.c_str()), 1));
      // Sizes arrive in points and Graphviz wants inches: a node 36 points wide becomes 0.5. A
      // node without an entry keeps the default size.
      if (i < sizes.size()) {
        // Graphviz ends the arcs' routes on the outline of the node as drawn.
        const std::string w = std::to_string(sizes[i].width() / 72), h = std::to_string(sizes[i].height() / 72);
        gv.agset(nodes_.back(), Text("width"), Text(w.c_str()));
        gv.agset(nodes_.back(), Text("height"), Text(h.c_str()));
      }
      if (known && i < known->size() && (*known)[i]) {
        const QPointF c = *(*known)[i];
        // neato reads positions in points with y upwards; "!" pins the node.
        const std::string pos = std::to_string(c.x()) + "," + std::to_string(-c.y()) + "!";
        gv.agset(nodes_.back(), Text("pos"), Text(pos.c_str()));
      }
    }
    if (layered && d.nodes.size() >= 2) {
      gv.agset(nodes_.front(), Text("rank"), Text("source"));
      gv.agset(nodes_.back(), Text("rank"), Text("sink"));
      // dot reads rank constraints from subgraphs, so the first and last nodes each get their own.
      // With rankdir LR, source is the left edge and sink the right. One node could not be both,
      // hence the minimum of two.
      Agraph_t* first = gv.agsubg(graph_, Text("primero"), 1);
      gv.agsafeset(first, Text("rank"), Text("source"), Text(""));
      gv.agsubnode(first, nodes_.front(), 1);
      Agraph_t* last = gv.agsubg(graph_, Text("ultimo"), 1);
      gv.agsafeset(last, Text("rank"), Text("sink"), Text(""));
      gv.agsubnode(last, nodes_.back(), 1);
    }
    // Indexed by arc, not by order of creation: an arc that is left out keeps a null edge, and
    // placement() gives it an empty route.
    edges_.assign(d.arcs.size(), nullptr);
    const std::vector<int> chosen = ArcsToLayOut(d);
    // Overrides the "false" declared above. With 100 chosen arcs dot routes curves around nodes;
    // with 200 that would cost too much time.
    if (layered && chosen.size() <= std::size_t(kMaxRoutedArcs))
      gv.agset(graph_, Text("splines"), Text("true"));
    for (int k : chosen) {
      const DiagramArc& a = d.arcs[std::size_t(k)];
      if (a.from < 0 || a.to < 0 || a.from >= int(nodes_.size()) || a.to >= int(nodes_.size())) continue;
      // The name is the edge's key, which keeps several arcs between the same two nodes as
      // separate edges.
      const std::string name = "e" + std::to_string(k);
      edges_[std::size_t(k)] = gv.agedge(graph_, nodes_[std::size_t(a.from)], nodes_[std::size_t(a.to)],
                                      Text(name.c_str()), 1);
    }
    laidOut_ = gv.gvLayout(gv.context, graph_, layered ? "dot" : "neato") == 0;
  }
  ~GraphvizLayout() {
    // The layout data hangs on the graph, so it is freed before the graph is closed.
    if (laidOut_) gv_->gvFreeLayout(gv_->context, graph_);
    if (graph_) gv_->agclose(graph_);
  }
  GraphvizLayout(const GraphvizLayout&) = delete;
  GraphvizLayout& operator=(const GraphvizLayout&) = delete;

  DiagramPlacement placement() const {
    DiagramPlacement p;
    p.centres.resize(d_.nodes.size());
    p.routes.resize(d_.arcs.size());
    if (!laidOut_) return FallbackCircle();
    // Graphviz's y grows upwards and the scene's downwards; this undoes the sign change applied to
    // known positions.
    auto flip = [](pointf q) { return QPointF(q.x, -q.y); };
    for (std::size_t i = 0; i < nodes_.size(); ++i) p.centres[i] = flip(ND_coord(nodes_[i]));
    for (std::size_t k = 0; k < edges_.size(); ++k) {
      Agedge_t* e = edges_[k];
      if (!e || !ED_spl(e) || ED_spl(e)->size < 1) continue;
      const bezier& bz = ED_spl(e)->list[0];
      // An edge that Graphviz drew from its tail to its head in the other
      // direction (an undirected edge stored the other way) is reversed.
      std::vector<QPointF> route;
      for (int j = 0; j < bz.size; ++j) route.push_back(flip(bz.list[j]));
      // Graphviz stops the curve short of an arrowhead and gives the tip apart. Three more points
      // add a straight piece to it, so 4 points become 7 and the 1 + 3m form holds. The start
      // below is extended in the same way, at the front.
      if (bz.eflag) {
        const QPointF end = flip(bz.ep);
        route.push_back(route.back());
        route.push_back(end);
        route.push_back(end);
      }
      if (bz.sflag) {
        const QPointF start = flip(bz.sp);
        route.insert(route.begin(), {start, start, route.front()});
      }
      // The arrowhead is drawn at the last point of the path, so a route must run from the arc's
      // own from to its to.
      if (agtail(e) != nodes_[std::size_t(d_.arcs[k].from)]) std::reverse(route.begin(), route.end());
      p.routes[k] = std::move(route);
    }
    return p;
  }

 private:
  DiagramPlacement FallbackCircle() const {
    DiagramPlacement p;
    p.routes.resize(d_.arcs.size());
    const double n = double(std::max<std::size_t>(d_.nodes.size(), 1));
    // The circumference is 80 points per node plus a constant, so neighbours keep their distance
    // as n grows. For 10 nodes the radius is about 167, which leaves some 105 points of arc
    // between centres.
    const double radius = 40 * n / 3.14159 + 40;
    for (std::size_t i = 0; i < d_.nodes.size(); ++i) {
      const double angle = 2 * 3.14159265358979 * double(i) / n;
      p.centres.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return p;
  }

  const NetworkDiagram& d_;
  const GraphvizLibrary* gv_;
  Agraph_t* graph_ = nullptr;
  std::vector<Agnode_t*> nodes_;
  std::vector<Agedge_t*> edges_;
  bool laidOut_ = false;
};

}  // namespace

DiagramPlacement PlaceDiagram(const NetworkDiagram& diagram, const std::vector<QSizeF>& sizes) {
  if (diagram.layout == DiagramLayout::Bipartite) return PlaceBipartite(diagram);
  // The result has no routes either, even if the diagram has arcs, so callers must check an index
  // against the size of routes.
  if (diagram.nodes.empty()) return {};
  return GraphvizLayout(diagram, sizes, nullptr).placement();
}

DiagramPlacement PlaceDiagramKeeping(const NetworkDiagram& diagram, const std::vector<QSizeF>& sizes,
                                     const std::vector<std::optional<QPointF>>& known) {
  if (diagram.layout == DiagramLayout::Bipartite) return PlaceBipartite(diagram);
  // An empty diagram counts as all known and gives no centres, without starting Graphviz. A list
  // shorter than the nodes never does, which also keeps the range passed to all_of within bounds.
  const bool allKnown = known.size() >= diagram.nodes.size() &&
                        std::all_of(known.begin(), known.begin() + std::ptrdiff_t(diagram.nodes.size()),
                                    [](const std::optional<QPointF>& c) { return c.has_value(); });
  DiagramPlacement p;
  if (allKnown) {
    for (std::size_t i = 0; i < diagram.nodes.size(); ++i) p.centres.push_back(*known[i]);
  } else {
    p = GraphvizLayout(diagram, sizes, &known).placement();
    // neato may shift the whole picture: the pinned nodes stay exactly where they were.
    for (std::size_t i = 0; i < diagram.nodes.size() && i < known.size(); ++i)
      if (known[i]) p.centres[i] = *known[i];
  }
  // Replaces whatever routes neato produced: they belong to its own positions, not to the ones
  // restored above.
  p.routes.assign(diagram.arcs.size(), {});
  return p;
}

}  // namespace ui::qt

#pragma once
// The distance network drawn once, for the diagrams of every method: one node per
// grid node, one arc per allowed link with its cost as typed, and an index of the
// arcs by pair (both orders for an undirected edge).
#include <map>
#include <string>
#include <utility>

#include "distance/distance_matrices.h"
#include "distance/distance_steps.h"
#include "workspace/network_diagram.h"

namespace nodra::distance {

inline bool Allowed(const DistanceMatrices& m, int i, int j) { return i != j && m.working(i, j).load() < kRouteLimit; }

// The drawing of the network alone, with an index of its arcs by pair (both
// orders for an undirected edge).
struct Drawing {
  NetworkDiagram diagram;
  std::map<std::pair<int, int>, int> arcOf;
  bool symmetric = true;

  // The arc of link i -> j, added (as a forbidden link, text "x") when the network has none.
  DiagramArc& arc(int i, int j) {
    auto found = arcOf.find({i, j});
    if (found == arcOf.end()) {
      diagram.arcs.push_back({i - 1, j - 1, "x", ArcRole::Normal, 0, !symmetric, true});
      found = arcOf.emplace(std::make_pair(i, j), int(diagram.arcs.size()) - 1).first;
      if (symmetric) arcOf[{j, i}] = found->second;
    }
    return diagram.arcs[std::size_t(found->second)];
  }
  void fade() {
    for (DiagramArc& a : diagram.arcs) a.role = ArcRole::Faint;
  }
  void mark(int i, int j, ArcRole role) {
    DiagramArc& a = arc(i, j);
    a.role = role;
    a.weight = 1;
  }
};

inline Drawing Draw(const DistanceMatrices& m, const NodeLabels& labels, const Matrix<std::string>& texts,
                    bool symmetric) {
  Drawing d;
  d.symmetric = symmetric;
  d.diagram.layout = DiagramLayout::Free;
  d.diagram.title = "Red";
  const int n = m.n;
  for (int k = 1; k <= n; ++k) d.diagram.nodes.push_back({labels.col(k), "", NodeRole::Normal, 0});
  for (int i = 1; i <= n; ++i)
    for (int j = symmetric ? i + 1 : 1; j <= n; ++j) {
      // A symmetric grid holds the same text both ways; an edge is drawn when either way is allowed.
      if (!Allowed(m, i, j) && !(symmetric && Allowed(m, j, i))) continue;
      const int from = symmetric && !Allowed(m, i, j) ? j : i, to = from == i ? j : i;
      d.diagram.arcs.push_back({from - 1, to - 1, texts(from, to), ArcRole::Normal, 0, !symmetric});
      d.arcOf[{i, j}] = int(d.diagram.arcs.size()) - 1;
      if (symmetric) d.arcOf[{j, i}] = int(d.diagram.arcs.size()) - 1;
    }
  return d;
}

}  // namespace nodra::distance

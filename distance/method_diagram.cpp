/*
 * Redraws the network at one step of a chosen method: the method is run again from the start on
 * the problem's matrices, and its recorded steps up to that index are painted.
 * DistanceMethodDiagram picks the painter by the method's name. The painters fade the whole
 * drawing first and then mark links and node roles over it, so the fade has to come before the
 * marks. An index outside the method's range, -1 included, gives the complete answer. Cases the
 * painters do not take go to DistanceSolutionDiagram.
 */
#include "distance/method_diagram.h"

#include <algorithm>
#include <vector>

#include "distance/diagram_drawing.h"
#include "distance/dijkstra.h"
#include "distance/distance_diagram.h"
#include "distance/insertion_heuristic_tour.h"
#include "distance/kruskal.h"
#include "distance/nearest_neighbour_tour.h"
#include "distance/steps_texts.h"
#include "distance/two_opt_tour.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

std::string StepPart(int step) { return "hasta el paso " + FormatInteger(step); }

// Index 0: no link; index k: the first k links considered; later: the whole tree.
void DrawKruskal(Drawing& d, const SolvedDistanceProblem& p, int step) {
  Kruskal method(p.matrices);
  method.run();
  const std::vector<KruskalStep>& links = method.steps();
  // With five links considered, steps 0 to 5 are partial; -1 or 6 shows all five and highlights
  // none of them.
  const bool partial = step >= 0 && step <= int(links.size());
  const int shown = partial ? step : int(links.size());
  d.fade();
  d.diagram.arcMeanings = {{ArcRole::Solution, "enlace del árbol"},
                           {ArcRole::OnPath, "enlace que agregó este paso"},
                           {ArcRole::Cut, "enlace que este paso descartó: formaría un ciclo"},
                           {ArcRole::Faint, "enlace que el árbol no usa"}};
  d.diagram.nodeMeanings = {{NodeRole::InTree, "tocado por un enlace del árbol"}};
  for (int k = 0; k < shown; ++k) {
    const KruskalStep& l = links[std::size_t(k)];
    const bool current = partial && k == shown - 1;
    if (!l.added) {
      // A discarded link is marked only at the step that discards it; at later steps it stays
      // faint like any unused link.
      if (current) d.mark(l.first, l.second, ArcRole::Cut);
      continue;
    }
    d.mark(l.first, l.second, current ? ArcRole::OnPath : ArcRole::Solution);
    // Nodes are numbered from 1 and the diagram's vector from 0, hence the -1 here and in the
    // other painters.
    d.diagram.nodes[std::size_t(l.first - 1)].role = NodeRole::InTree;
    d.diagram.nodes[std::size_t(l.second - 1)].role = NodeRole::InTree;
  }
  // The length, or the news that there is no tree, is kept for the whole answer: a step equal to
  // the number of links still gets the title of a step.
  if (partial)
    d.diagram.title = "Árbol de Kruskal " + StepPart(shown);
  else
    d.diagram.title = method.connected() ? "Longitud del árbol: " + steps::Amount(method.length())
                                         : "La red no es conexa: no existe un árbol de mínima expansión";
}

// Index 0: the origin's label; index k: the nodes fixed by the first k steps with their
// route links; later: every route.
void DrawDijkstra(Drawing& d, const SolvedDistanceProblem& p, int step) {
  Dijkstra method(p.matrices, p.origin);
  method.run();
  const std::vector<DijkstraStep>& fixes = method.steps();
  const int n = p.matrices.n;
  const bool partial = step >= 0 && step <= int(fixes.size());
  const int shown = partial ? step : int(fixes.size());
  d.fade();
  // This indexes with origin - 1, so the origin must lie in 1..n; DistanceMethodDiagram checks
  // that before calling.
  d.diagram.nodes[std::size_t(p.origin - 1)].role = NodeRole::Source;
  d.diagram.arcMeanings = {{ArcRole::Solution, "enlace de la ruta a un nodo fijo"},
                           {ArcRole::OnPath, "enlace por el que llega el nodo que fija este paso"},
                           {ArcRole::Faint, "enlace que ninguna ruta usa"}};
  d.diagram.nodeMeanings = {{NodeRole::Source, "origen de las rutas"}, {NodeRole::InTree, "nodo fijo"}};
  // The state before any step. A node without a label yet keeps this infinity, because the loop
  // below passes over it.
  for (int v = 1; v <= n; ++v) d.diagram.nodes[std::size_t(v - 1)].text = v == p.origin ? "d = 0" : "d = ∞";
  if (shown > 0) {
    // Labels after the step: fixed ones final, the others temporary.
    const DijkstraStep& last = fixes[std::size_t(shown - 1)];
    // Each recorded step holds the labels of all nodes as they stood after it, so only the last
    // step shown is read, not the ones before.
    for (int v = 1; v <= n; ++v) {
      const Extended label = last.label[std::size_t(v)];
      if (label == Dijkstra::kNoLabel) continue;
      d.diagram.nodes[std::size_t(v - 1)].text =
          "d = " + steps::Amount(label) + (last.isFixed[std::size_t(v)] ? "" : " (temporal)");
    }
  }
  for (int k = 0; k < shown; ++k) {
    const int v = fixes[std::size_t(k)].fixed;
    if (v != p.origin) d.diagram.nodes[std::size_t(v - 1)].role = NodeRole::InTree;
    // The route comes from the finished run, and only its last link is drawn: the nodes before it
    // were fixed earlier and brought their own links. With the route 1, 4, 2, fixing 2 marks 4-2,
    // while 1-4 was marked when 4 was fixed.
    const std::vector<int> route = method.path(v);
    // A route of fewer than two nodes, such as the origin's own, has no last link, and size() - 2
    // would wrap around as an unsigned number.
    if (route.size() < 2) continue;
    d.mark(route[route.size() - 2], v, partial && k == shown - 1 ? ArcRole::OnPath : ArcRole::Solution);
  }
  d.diagram.title = partial ? "Etiquetas de Dijkstra " + StepPart(shown) : "Rutas más cortas (Dijkstra)";
}

// A tour (or the path so far) drawn on the circle of `order`; the links at `fresh`
// (their first node's place) highlighted.
void DrawTourLinks(Drawing& d, const std::vector<int>& order, const std::vector<int>& tour,
                   const std::vector<std::pair<int, int>>& fresh) {
  d.fade();
  d.diagram.layout = DiagramLayout::Circular;
  // The places on the circle come from `order`, not from `tour`. Callers pass the finished tour
  // here even for a partial one, so that nodes do not move between steps.
  for (int k : order) d.diagram.order.push_back(k - 1);
  d.diagram.arcMeanings = {{ArcRole::Solution, "enlace del recorrido"},
                           {ArcRole::OnPath, "enlaces que agregó este paso"},
                           {ArcRole::Faint, "enlace que el recorrido no usa"}};
  d.diagram.nodeMeanings = {{NodeRole::InTree, "ya en el recorrido"}};
  const int n = int(d.diagram.nodes.size());
  for (int k : tour)
    if (k >= 1 && k <= n) d.diagram.nodes[std::size_t(k - 1)].role = NodeRole::InTree;
  for (std::size_t t = 1; t < tour.size(); ++t) {
    const int a = tour[t - 1], b = tour[t];
    // A network of one node has the tour 1, 1, which holds no link to draw.
    if (a == b) continue;
    // Pairs are compared in the direction of travel: {2, 5} does not match a tour that runs 5, 2.
    // Callers give pairs as the tour runs them, or both ways.
    const bool isFresh = std::find(fresh.begin(), fresh.end(), std::make_pair(a, b)) != fresh.end();
    d.mark(a, b, isFresh ? ArcRole::OnPath : ArcRole::Solution);
  }
}

std::string TourTitle(const DistanceMatrices& m, const std::vector<int>& tour) {
  const TourResult r = TourResultOf(m, tour);
  return r.status == TourResult::Status::Tour ? "Longitud: " + steps::Amount(r.total)
                                              : "El recorrido usa enlaces prohibidos";
}

void DrawNearestNeighbour(Drawing& d, const SolvedDistanceProblem& p, int step) {
  NearestNeighbourTour method(p.matrices);
  method.run();
  const std::vector<int>& path = method.path();
  const std::vector<int> tour = method.tourNodes();
  // The path has one node more than it has moves: with five nodes, steps 0 to 4 are partial, and
  // step 4 shows all five nodes without the way back. The link that closes the tour appears from
  // step 5 on.
  const int moves = int(path.size()) - 1;
  if (step >= 0 && step <= moves) {
    const std::vector<int> sofar(path.begin(), path.begin() + step + 1);
    std::vector<std::pair<int, int>> fresh;
    if (step >= 1) fresh.push_back({path[std::size_t(step - 1)], path[std::size_t(step)]});
    DrawTourLinks(d, tour, sofar, fresh);
    d.diagram.title = "Recorrido " + StepPart(step);
    return;
  }
  DrawTourLinks(d, tour, tour, {});
  d.diagram.title = TourTitle(p.matrices, tour);
}

void DrawInsertion(Drawing& d, const SolvedDistanceProblem& p, InsertionRule rule, int step) {
  InsertionHeuristicTour method(p.matrices, rule);
  method.run();
  const std::vector<HeuristicStep>& inserted = method.steps();
  const std::vector<int>& tour = method.tourNodes();
  const int count = int(inserted.size());
  if (step >= 0 && step <= count) {
    // Each insertion records the tour before it, so the tour after step k is the one before the
    // next insertion, at index k. With three insertions, step 1 reads inserted[1].tourBefore, and
    // step 3, with no insertion after it, reads the finished tour.
    const std::vector<int>& now = step < count ? inserted[std::size_t(step)].tourBefore : tour;
    std::vector<std::pair<int, int>> fresh;
    if (step >= 1) {
      const int node = inserted[std::size_t(step - 1)].chosen.node;
      for (std::size_t t = 1; t < now.size(); ++t)
        if (now[t - 1] == node || now[t] == node) fresh.push_back({now[t - 1], now[t]});
    }
    DrawTourLinks(d, tour, now, fresh);
    d.diagram.title = "Recorrido " + StepPart(step);
    return;
  }
  DrawTourLinks(d, tour, tour, {});
  d.diagram.title = TourTitle(p.matrices, tour);
}

void DrawTwoOpt(Drawing& d, const SolvedDistanceProblem& p, const DistanceSolution& s, int step) {
  // The exchanges start from the solution's own tour, which is therefore what step 0 shows.
  TwoOptTour method(p.matrices, s.tour.tourNodes);
  method.run();
  const std::vector<TwoOptExchange>& exchanges = method.exchanges();
  const std::vector<int>& tour = method.tourNodes();
  const int count = int(exchanges.size());
  if (step >= 0 && step <= count) {
    // Here the tour after the exchange is recorded, unlike in the insertions: step 2 reads
    // exchanges[1].
    const std::vector<int>& now = step == 0 ? s.tour.tourNodes : exchanges[std::size_t(step - 1)].tourAfter;
    std::vector<std::pair<int, int>> fresh;
    if (step >= 1) {
      const TwoOptExchange& e = exchanges[std::size_t(step - 1)];
      // X-Z and Y-W, whichever way the tour runs them now.
      fresh = {{e.x, e.z}, {e.z, e.x}, {e.y, e.w}, {e.w, e.y}};
    }
    DrawTourLinks(d, tour, now, fresh);
    d.diagram.title = step == 0 ? "Recorrido de partida" : "Recorrido tras el cambio " + FormatInteger(step);
    return;
  }
  DrawTourLinks(d, tour, tour, {});
  d.diagram.title = TourTitle(p.matrices, tour);
}

}  // namespace

NetworkDiagram DistanceMethodDiagram(const SolvedDistanceProblem& p, const DistanceSolution& s,
                                     const DistanceTrace& trace, const std::string& method, int step) {
  // This comes before any method is built, since the tours start at node 1 and would index past
  // the end of an empty network.
  if (p.matrices.n == 0) return DistanceSolutionDiagram(p, s, trace, step);
  // Moves the index back by one: step 1 becomes 0, and 0 or less becomes -1, the whole answer.
  if (method == "dijkstra" && !Dijkstra(p.matrices, p.origin).applies())
    return DistanceSolutionDiagram(p, s, trace, step <= 0 ? -1 : step - 1);  // its steps are Floyd's, after one
  Drawing d = Draw(p.matrices, p.labels, p.costTexts, p.symmetric);
  // An origin outside 1..n matches no branch below either, so "dijkstra" then ends in the last
  // else.
  if (method == "dijkstra" && p.origin >= 1 && p.origin <= p.matrices.n)
    DrawDijkstra(d, p, step);
  else if (method == "kruskal")
    DrawKruskal(d, p, step);
  else if (method == "vecino-mas-cercano")
    DrawNearestNeighbour(d, p, step);
  else if (method == "insercion-mas-barata" || method == "insercion-mas-lejana")
    DrawInsertion(d, p, method == "insercion-mas-barata" ? InsertionRule::Cheapest : InsertionRule::Farthest, step);
  else if (method == "2-opt")
    DrawTwoOpt(d, p, s, step);
  else
    return DistanceSolutionDiagram(p, s, trace, step);
  return d.diagram;
}

}  // namespace nodra::distance

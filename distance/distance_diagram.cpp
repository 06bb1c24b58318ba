/*
 * Sets roles, captions and titles on the drawn network to show either a finished solution or the
 * state after one step. Draw supplies the plain network, and one function per model then works on
 * it. A step index within the recorded range selects a partial picture, and other values, -1
 * included, select the final one. Where arcs are highlighted, fade comes first and mark after it,
 * since fade resets the role of each arc.
 */
#include "distance/distance_diagram.h"

#include <utility>

#include "distance/diagram_drawing.h"
#include "distance/steps_texts.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

void DrawRoutes(Drawing& d, const SolvedDistanceProblem& p, const DistanceSolution& s, const DistanceTrace& trace,
                int step) {
  const int n = p.matrices.n;
  const int o = p.origin;
  if (o < 1 || o > n) return;  // no origin was accepted: the network as typed
  const std::vector<std::string> names = StepNodeNames(p.labels, n);
  d.diagram.nodes[std::size_t(o - 1)].role = NodeRole::Source;
  d.diagram.nodeMeanings = {{NodeRole::Source, "origen de las rutas"}};
  const int ks = int(trace.floyd.improved.size());
  // Floyd pages are handled before the negative cycle test, so the steps can still be viewed for
  // such a network.
  if (step >= 0 && step <= ks) {
    // The distances from the origin known after intermediate node `step`.
    std::vector<Extended> from(std::size_t(n) + 1);
    // Starts from the direct links; the origin's own entry is 0 whatever the matrix holds.
    for (int j = 1; j <= n; ++j) from[std::size_t(j)] = j == o ? 0 : p.matrices.working(o, j).load();
    // Replays the recorded improvements in order, keeping those of the origin's row. If node 3
    // starts at 9 and k = 2 improves it to 7, step 1 shows 9 and step 2 shows 7.
    for (int k = 1; k <= step; ++k)
      for (const FloydImprovement& c : trace.floyd.improved[std::size_t(k - 1)])
        if (c.i == o) from[std::size_t(c.j)] = c.value;
    for (int j = 1; j <= n; ++j)
      d.diagram.nodes[std::size_t(j - 1)].text =
          from[std::size_t(j)] < kRouteLimit ? "d = " + steps::Amount(from[std::size_t(j)]) : "d = ∞";
    d.diagram.title =
        step == 0 ? "Distancias desde " + names[std::size_t(o)] + ": los enlaces directos"
                  : "Distancias desde " + names[std::size_t(o)] + " pasando hasta por " + names[std::size_t(step)];
    return;
  }
  if (s.negativeCycle()) {
    d.diagram.title = "La red tiene un ciclo de costo negativo";
    return;
  }
  d.fade();
  d.diagram.arcMeanings = {{ArcRole::Solution, "en una ruta más corta desde el origen"},
                           {ArcRole::Faint, "enlace que ninguna ruta usa"}};
  d.diagram.title = "Rutas más cortas desde " + names[std::size_t(o)];
  // Nodes other than the origin start as having no route, and the loop over the routes overwrites
  // the text of those that have one.
  for (int j = 1; j <= n; ++j) d.diagram.nodes[std::size_t(j - 1)].text = j == o ? "d = 0" : "sin ruta";
  for (const Route& r : s.routes.routes) {
    d.diagram.nodes[std::size_t(r.node - 1)].text = "d = " + steps::Amount(r.total);
    // A route 1, 3, 2 marks the arcs 1 to 3 and 3 to 2; arcs shared by several routes are simply
    // marked again.
    for (std::size_t t = 1; t < r.nodes.size(); ++t) d.mark(r.nodes[t - 1], r.nodes[t], ArcRole::Solution);
  }
}

void DrawTree(Drawing& d, const DistanceSolution& s, int step) {
  const int n = int(d.diagram.nodes.size());
  const int links = int(s.tree.links.size());
  // Step 0 is the tree of node 1 alone; step k has the first k links, the k-th just taken.
  const bool partial = step >= 0 && step <= links;
  const int shown = partial ? step : links;
  d.fade();
  d.diagram.arcMeanings = {{ArcRole::Solution, "enlace del árbol"},
                           {ArcRole::OnPath, "enlace que agregó este paso"},
                           {ArcRole::Faint, "enlace que el árbol no usa"}};
  d.diagram.nodeMeanings = {{NodeRole::InTree, "ya en el árbol"}};
  // Node 1 gets its role here because the tree grows from it; the loop gives the role only to the
  // joining end of each link.
  if (n >= 1) d.diagram.nodes[0].role = NodeRole::InTree;
  for (int k = 0; k < shown; ++k) {
    const TreeLink& l = s.tree.links[std::size_t(k)];
    // Only a partial view singles out its last link: at step 3, links 1 and 2 are Solution and
    // link 3 is OnPath.
    d.mark(l.node, l.neighbour, partial && k == shown - 1 ? ArcRole::OnPath : ArcRole::Solution);
    d.diagram.nodes[std::size_t(l.node - 1)].role = NodeRole::InTree;
  }
  if (partial) {
    d.diagram.title = "Árbol hasta el paso " + FormatInteger(shown);
  } else {
    d.diagram.title = s.tree.status == SpanningTreeResult::Status::Tree
                          ? "Longitud del árbol: " + steps::Amount(s.tree.length)
                          : "La red no es conexa: no existe un árbol de mínima expansión";
  }
}

void DrawTour(Drawing& d, const DistanceSolution& s, const DistanceTrace& trace, int step) {
  const int insertions = int(trace.insertions.size());
  d.fade();
  // On a circle in the order of the whole tour: each partial tour keeps that order, so no step crosses itself.
  d.diagram.layout = DiagramLayout::Circular;
  // Tour nodes count from 1 and diagram nodes from 0.
  for (int k : s.tour.tourNodes) d.diagram.order.push_back(k - 1);
  d.diagram.arcMeanings = {{ArcRole::Solution, "enlace del recorrido"},
                           {ArcRole::OnPath, "enlaces que agregó este paso"},
                           {ArcRole::Faint, "enlace que el recorrido no usa"}};
  d.diagram.nodeMeanings = {{NodeRole::InTree, "ya en el recorrido"}};
  std::vector<int> tour = s.tour.tourNodes;
  const bool partial = step >= 0 && step <= insertions;
  // Step 0 is the tour of node 1 alone, and step k uses the tour recorded after the k-th
  // insertion.
  if (partial) tour = step == 0 ? std::vector<int>{1} : trace.insertions[std::size_t(step - 1)].tourSoFar;
  const int n = int(d.diagram.nodes.size());
  for (int k : tour)
    if (k >= 1 && k <= n) d.diagram.nodes[std::size_t(k - 1)].role = NodeRole::InTree;
  for (std::size_t t = 1; t < tour.size(); ++t) {
    const int a = tour[t - 1], b = tour[t];
    if (a == b) continue;  // a tour of one node
    // An arc is new when either end is the node just inserted: if 4 enters and the tour becomes 1,
    // 4, 3, 1, the arcs 1 to 4 and 4 to 3 are new and 3 to 1 is not.
    const bool fresh =
        partial && step >= 1 &&
        (b == trace.insertions[std::size_t(step - 1)].node || a == trace.insertions[std::size_t(step - 1)].node);
    d.mark(a, b, fresh ? ArcRole::OnPath : ArcRole::Solution);
  }
  if (partial) {
    d.diagram.title = "Recorrido hasta el paso " + FormatInteger(step);
  } else {
    d.diagram.title = s.tour.status == TourResult::Status::Tour ? "Longitud: " + steps::Amount(s.tour.total)
                                                                : "El recorrido usa enlaces prohibidos";
  }
}

}  // namespace

NetworkDiagram DistanceProblemDiagram(const DistanceMatrices& matrices, const NodeLabels& labels,
                                      const Matrix<std::string>& costTexts, bool symmetric) {
  return Draw(matrices, labels, costTexts, symmetric).diagram;
}

NetworkDiagram DistanceSolutionDiagram(const SolvedDistanceProblem& problem, const DistanceSolution& solution,
                                       const DistanceTrace& trace, int step) {
  Drawing d = Draw(problem.matrices, problem.labels, problem.costTexts, problem.symmetric);
  // An empty node count calculates (the tour report still names node 1): there is
  // no node to draw, and the diagram says so.
  if (problem.matrices.n == 0) {
    d.diagram.title = kNoNodesTitle;
    return d.diagram;
  }
  switch (problem.model) {
    case DistanceModel::ShortestRoute: DrawRoutes(d, problem, solution, trace, step); break;
    case DistanceModel::SpanningTree: DrawTree(d, solution, step); break;
    case DistanceModel::SalesmanTour: DrawTour(d, solution, trace, step); break;
  }
  return d.diagram;
}

}  // namespace nodra::distance

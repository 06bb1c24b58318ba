/*
 * Builds the drawable network of a maximum-flow problem, either as typed or at a chosen point of a
 * solved trace. Both public functions start from Nodes() and add the arcs that IsArc accepts, so
 * they show the same network. The solved one replays the flows up to the step, marks the arcs of
 * the cut or of the path and labels in two matrices, and then gives each arc its text, weight and
 * role. Problem data is numbered from 1 and diagram nodes from 0, hence the i - 1 and j - 1.
 */
#include "flow/flow_diagram.h"

#include <string>
#include <vector>

#include "workspace/math/exact_decimal.h"
#include "workspace/numbers.h"

namespace nodra::flow {

namespace {

const std::string& NameOf(const FlowLabels& labels, int node) { return labels.rows[std::size_t(node)]; }

// Nodes 1..n at indices 0..n-1, the origin and the destination marked.
NetworkDiagram Nodes(const FlowProblem& problem, const FlowLabels& labels, std::string title) {
  NetworkDiagram d;
  d.title = std::move(title);
  d.layout = DiagramLayout::Layered;
  for (int i = 1; i <= problem.n; ++i) {
    DiagramNode node;
    node.label = NameOf(labels, i);
    // Tested before the sink, so in a network of one node that node is the source.
    if (i == 1) {
      node.role = NodeRole::Source;
      node.text = "origen";
    } else if (i == problem.n) {
      node.role = NodeRole::Sink;
      node.text = "destino";
    }
    d.nodes.push_back(std::move(node));
  }
  return d;
}

// A capacity of 0 means no arc, and the diagonal is ignored whatever it holds.
bool IsArc(const FlowProblem& problem, int i, int j) { return i != j && problem.capacity(i, j) > 0; }

// "(B+, 2)": labelled from B forward, 2 can reach it; the origin "(−, ∞)".
std::string LabelText(const FlowLabels& labels, const FlowNodeLabel& l) {
  // The origin was labelled from no other node, so l.from is not looked up for it.
  if (l.node == 1) return "(−, ∞)";
  return "(" + NameOf(labels, l.from) + LabelSign(l) + ", " + FormatExactFlow(l.amount) + ")";
}

}  // namespace

NetworkDiagram TypedFlowDiagram(const FlowProblem& problem, const FlowLabels& labels) {
  NetworkDiagram d = Nodes(problem, labels, "Capacidades (sin calcular)");
  d.arcMeanings = {{ArcRole::Normal, "arco con su capacidad"}};
  for (int i = 1; i <= problem.n; ++i)
    for (int j = 1; j <= problem.n; ++j)
      if (IsArc(problem, i, j))
        d.arcs.push_back({i - 1, j - 1, FormatNumber(problem.capacity(i, j)), ArcRole::Normal, 0, true});
  return d;
}

NetworkDiagram SolvedFlowDiagram(const FlowProblem& problem, const FlowLabels& labels, const MaxFlowTrace& trace,
                                 int step) {
  const int n = problem.n;
  const int augmentations = int(trace.augmentations.size());
  // With 3 augmentations, steps 0 to 3 show the network after that many of them, while -1 and 4
  // both give the final picture with all 3 applied.
  const bool final = step < 0 || step > augmentations;
  const int applied = final ? augmentations : step;
  const Matrix<ExactDecimal> flow = ReplayFlows(trace, n, applied, final || applied > trace.firstRoundAugmentations);

  std::string title;
  // With no augmentations there is no last value to read, and the maximum flow is shown as zero.
  if (final)
    title = "Flujo máximo = " + FormatExactFlow(augmentations ? trace.augmentations.back().value : ExactDecimal());
  else if (step == 0)
    title = "Red inicial";
  else
    title = "Iteración " + std::to_string(step) + ": flujo acumulado " +
            FormatExactFlow(trace.augmentations[std::size_t(step - 1)].value);
  NetworkDiagram d = Nodes(problem, labels, std::move(title));
  d.arcMeanings = {{ArcRole::Normal, "arco: flujo/capacidad"},
                   {ArcRole::Solution, "lleva flujo: flujo/capacidad, más grueso cuanto más lleva"},
                   {ArcRole::Saturated, "saturado: el flujo llena su capacidad"},
                   {ArcRole::OnPath, "camino de aumento de este paso"},
                   {ArcRole::Labelling, "arco por el que llegó la etiqueta de un nodo"},
                   {ArcRole::Faint, "no lleva flujo"}};

  Matrix<char> special(n + 1, n + 1, 0);      // the path's arcs, or the cut's
  Matrix<char> cameThrough(n + 1, n + 1, 0);  // the arcs that brought the step's labels
  // Indexed by node number, so slot 0 stays unused.
  std::vector<bool> inS(std::size_t(n) + 1, false);
  if (final) {
    for (int i : trace.cutSide) {
      inS[std::size_t(i)] = true;
      // Replaces the source or sink role too if such a node is in S; its text stays.
      d.nodes[std::size_t(i - 1)].role = NodeRole::InCut;
    }
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (IsArc(problem, i, j) && inS[std::size_t(i)] && !inS[std::size_t(j)]) special(i, j) = 1;
  } else if (step > 0) {
    const Augmentation& a = trace.augmentations[std::size_t(step - 1)];
    for (const FlowPathArc& arc : a.path) {
      if (arc.forward.isPositive()) special(arc.from, arc.to) = 1;
      // Cancelled flow is taken off the opposite arc, so that one is marked. A path step that does
      // both marks both arcs.
      if (arc.cancelled.isPositive()) special(arc.to, arc.from) = 1;
    }
    for (const FlowNodeLabel& l : a.labels) {
      DiagramNode& node = d.nodes[std::size_t(l.node - 1)];
      // The label takes the place of "origen" or "destino", but the test below lets those two
      // nodes keep their role.
      node.text = LabelText(labels, l);
      if (node.role == NodeRole::Normal) node.role = NodeRole::Labelled;
      // The arcs the label came through: forward from l.from, backward along l.node -> l.from, or both.
      if (l.node != 1) {
        if (l.backward) cameThrough(l.node, l.from) = 1;
        if (l.forward) cameThrough(l.from, l.node) = 1;
      }
    }
  }

  ExactDecimal largest;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      if (flow(i, j) > largest) largest = flow(i, j);
  const long double top = largest.toExtended();

  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (!IsArc(problem, i, j)) continue;
      const ExactDecimal& f = flow(i, j);
      DiagramArc arc{i - 1,           j - 1, FormatExactFlow(f) + "/" + FormatNumber(problem.capacity(i, j)),
                     ArcRole::Normal, 0,     true};
      // Weights are relative to the largest flow: with flows 2 and 4 they are 0.5 and 1. Without
      // any flow the division is skipped.
      if (top > 0) arc.weight = double(f.toExtended() / top);
      // The first match wins, so a full arc on the path or in the cut shows that role and not
      // Saturated. Labelling is reached just by arcs without flow. At step 0 nothing is faint, and
      // the remaining arcs stay Normal.
      if (special(i, j))
        arc.role = final ? ArcRole::Cut : ArcRole::OnPath;
      else if (f.isPositive() && f == ExactDecimal::FromReal6(problem.capacity(i, j)))
        arc.role = ArcRole::Saturated;
      else if (f.isPositive())
        arc.role = ArcRole::Solution;
      else if (cameThrough(i, j))
        arc.role = ArcRole::Labelling;
      else if (step != 0)
        arc.role = ArcRole::Faint;
      d.arcs.push_back(std::move(arc));
    }
  return d;
}

}  // namespace nodra::flow

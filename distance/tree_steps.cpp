// The steps of the spanning tree: each link Prim's method adds, the cheapest link
// of every other node into the tree, then the cut property that proves the tree
// shortest, or the parts of a network that is not connected.
#include <algorithm>

#include "distance/distance_steps.h"
#include "distance/exact_costs.h"
#include "distance/steps_texts.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using steps::Amount;
using steps::NodeSet;

// Names are indexed by node number, which starts at 1, so no offset is applied. The node the link
// brings into the tree comes first and the tree node it attaches to comes second.
std::string LinkText(const std::vector<std::string>& names, const TreeLink& link) {
  return names[std::size_t(link.node)] + "-" + names[std::size_t(link.neighbour)];
}

// The cost of the link as typed in the grid: row of the new node, column of its neighbour.
// A link the method takes from the other direction's cell (a matrix not symmetric)
// has its cost typed there.
std::string TypedCost(const SolvedDistanceProblem& p, const TreeLink& link) {
  // Starts from the cell of the link's own direction. For D-A that is row D, column A.
  const std::string& text = p.costTexts(link.node, link.neighbour);
  // A working cost at or above kRouteLimit means the cell holds no allowed link. If D-A is blocked
  // in its own cell but the link is not marked forbidden, the text comes from row A, column D
  // instead. A forbidden link keeps the text of its own cell.
  const bool usable = p.matrices.working(link.node, link.neighbour).load() < kRouteLimit;
  return usable || link.forbidden ? text : p.costTexts(link.neighbour, link.node);
}

std::string AddedLine(int k, const std::vector<std::string>& names, const SolvedDistanceProblem& p,
                      const TreeLink& link) {
  return "Paso " + FormatInteger(k) + ": se agrega " + LinkText(names, link) + " (" + TypedCost(p, link) + ")";
}

std::string StepTitle(int k, const std::vector<std::string>& names, const SolvedDistanceProblem& p,
                      const PrimStep& step) {
  // A forbidden link is left out of the title; the body of the step names it and explains why it
  // was taken.
  if (step.link.forbidden) return "Paso " + FormatInteger(k) + ": ningún enlace permitido sale del árbol";
  return AddedLine(k, names, p, step.link);
}

// The tree's nodes before step `k` (counted from 1), in node order.
std::vector<int> TreeBefore(const std::vector<PrimStep>& trace, int k) {
  // The tree grows from node 1, and each earlier step contributes the node its link brought in, so
  // step k starts with k nodes. For k = 3 the loop runs for s = 0 and 1, giving node 1 plus two
  // more; for k = 1 it doesn't run at all.
  std::vector<int> nodes{1};
  for (int s = 0; s + 1 < k; ++s) nodes.push_back(trace[std::size_t(s)].link.node);
  std::sort(nodes.begin(), nodes.end());
  return nodes;
}

std::vector<int> Complement(int n, const std::vector<int>& nodes) {
  // One extra slot lets node numbers index directly; slot 0 stays unused. Scanning from 1 to n
  // then gives the result in ascending order.
  std::vector<bool> in(std::size_t(n) + 1, false);
  for (int v : nodes) in[std::size_t(v)] = true;
  std::vector<int> rest;
  for (int v = 1; v <= n; ++v)
    if (!in[std::size_t(v)]) rest.push_back(v);
  return rest;
}

// The parts of the network joined by allowed links, each in node order.
std::vector<std::vector<int>> Parts(const DistanceMatrices& m) {
  const int n = m.n;
  // 0 means not reached yet; otherwise the value is the part's number, counted from 1.
  std::vector<int> part(std::size_t(n) + 1, 0);
  std::vector<std::vector<int>> parts;
  for (int s = 1; s <= n; ++s) {
    if (part[std::size_t(s)]) continue;
    parts.emplace_back();
    std::vector<int> stack{s};
    // Nodes are marked when pushed, not when popped. Otherwise a node adjacent to two stacked
    // nodes could be pushed twice and listed twice in its part.
    part[std::size_t(s)] = int(parts.size());
    while (!stack.empty()) {
      const int v = stack.back();
      stack.pop_back();
      parts.back().push_back(v);
      // An allowed cost in either direction joins two nodes, since a tree link has no direction.
      // Node v itself is already marked, so its diagonal cell is never read.
      for (int w = 1; w <= n; ++w)
        if (!part[std::size_t(w)] && (m.working(v, w).load() < kRouteLimit || m.working(w, v).load() < kRouteLimit)) {
          part[std::size_t(w)] = int(parts.size());
          stack.push_back(w);
        }
    }
    // The stack yields nodes in the order the search reaches them, so they are sorted before being
    // shown.
    std::sort(parts.back().begin(), parts.back().end());
  }
  return parts;
}

}  // namespace

// Titles are computed here for all steps, while the body of a step is produced by the builder from
// its index. Index 0 is the introduction, 1 to last - 1 follow the trace, and last is the
// conclusion. A trace of 4 links gives 6 titles and last = 5.
StepsDocument BuildTreeSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                             const std::shared_ptr<const DistanceSolution>& solution,
                             const std::shared_ptr<const std::vector<PrimStep>>& trace) {
  const int n = problem->matrices.n;
  auto names = std::make_shared<const std::vector<std::string>>(StepNodeNames(problem->labels, n));
  const bool connected = solution->tree.status == SpanningTreeResult::Status::Tree;
  std::vector<std::string> titles{"Inicio"};
  for (int k = 1; k <= int(trace->size()); ++k)
    titles.push_back(StepTitle(k, *names, *problem, (*trace)[std::size_t(k - 1)]));
  titles.push_back(connected ? "Por qué el árbol es mínimo" : "La red no es conexa");
  const int last = int(titles.size()) - 1;

  // The shared pointers are captured by value, so the problem, solution, trace and names stay
  // alive as long as the builder does.
  auto build = [problem, solution, trace, names, titles, last, connected](int index) {
    const SolvedDistanceProblem& p = *problem;
    const int n = p.matrices.n;
    const std::vector<std::string>& nm = *names;
    Step step;
    // at() throws for an index outside the titles, before the trace is indexed below.
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "Prim hace crecer el árbol desde " + nm[1] +
          ": en cada paso agrega el enlace más barato entre los nodos que ya están en el árbol y los demás."));
      return step;
    }
    if (index < last) {
      // Step 1 is trace entry 0, because index 0 is taken by the introduction.
      const PrimStep& s = (*trace)[std::size_t(index - 1)];
      const std::vector<int> tree = TreeBefore(*trace, index);
      const std::vector<int> rest = Complement(n, tree);
      step.blocks.push_back(StepBlock::Sentence("En el árbol: " + NodeSet(nm, tree) + "."));
      StepTable table;
      table.caption = "Enlace más barato de cada nodo al árbol";
      table.rows.push_back({{"Nodo", CellRole::Heading}, {"Enlace", CellRole::Heading}, {"Costo", CellRole::Heading}});
      for (const PrimStep::Candidate& c : s.candidates) {
        const bool allowed = c.cost < kRouteLimit;
        // The row of the node being added is highlighted. On a forbidden step that row still gets
        // the chosen role in its link cell, which reads "ninguno", while its cost cell shows "x"
        // with the forbidden role.
        const CellRole role = c.node == s.link.node ? CellRole::Chosen : CellRole::None;
        table.rows.push_back(
            {{nm[std::size_t(c.node)], CellRole::Heading},
             {allowed ? nm[std::size_t(c.node)] + "-" + nm[std::size_t(c.neighbour)] : "ninguno", role},
             {allowed ? p.costTexts(c.node, c.neighbour) : "x", allowed ? role : CellRole::Forbidden}});
      }
      step.blocks.push_back(StepBlock::Of(std::move(table)));
      if (s.link.forbidden) {
        step.blocks.push_back(StepBlock::Sentence(
            "Ningún enlace permitido une " + NodeSet(nm, tree) + " con " + NodeSet(nm, rest) +
            ": la red no es conexa. Para unir todos los nodos, el método toma el enlace prohibido " +
            LinkText(nm, s.link) + ", que el informe marca \"** " + LinkText(nm, s.link) + "\" y no suma."));
      } else {
        step.blocks.push_back(StepBlock::Sentence("Se agrega " + LinkText(nm, s.link) +
                                                  ", el enlace más barato entre " + NodeSet(nm, tree) + " y " +
                                                  NodeSet(nm, rest) + "."));
      }
      return step;
    }
    // This branch returns early, so the length and the cut argument below are only built when the
    // solution's status is Tree.
    if (!connected) {
      std::string parts;
      const std::vector<std::vector<int>> all = Parts(p.matrices);
      // Separators follow Spanish lists: two parts read "P1 y P2", three read "P1, P2 y P3".
      for (std::size_t s = 0; s < all.size(); ++s)
        parts += (s == 0 ? "" : s + 1 == all.size() ? " y " : ", ") + NodeSet(nm, all[s]);
      step.blocks.push_back(StepBlock::Key("Partes de la red: " + parts));
      step.blocks.push_back(StepBlock::Sentence(
          "Ningún enlace permitido une dos partes distintas, así que no existe un árbol de mínima expansión: "
          "un árbol de expansión debe unir todos los nodos."));
      return step;
    }
    // The length as the exact sum of the allowed links' decimals (a forbidden link
    // adds nothing), when they share one scale.
    std::vector<std::string> linkCosts;
    for (const PrimStep& s : *trace)
      if (!s.link.forbidden) linkCosts.push_back(ShortestDecimal(Real6(s.cost)));
    const TypedDecimals decimals(linkCosts);
    DecimalUnits length = 0;
    // Values are read only when the decimals are exact; otherwise the sum stays 0 and its text is
    // discarded below in favour of the solver's own length.
    for (std::size_t k = 0; decimals.exact() && k < linkCosts.size(); ++k) length += decimals.value(k);
    std::string lengthText = decimals.text(length);
    // The exact text uses a point, which is swapped for the configured decimal symbol.
    if (lengthText.find('.') != std::string::npos) lengthText.replace(lengthText.find('.'), 1, DecimalSymbol());
    step.blocks.push_back(
        StepBlock::Key("Longitud del árbol: " + (decimals.exact() ? lengthText : Amount(solution->tree.length))));
    // Replays the trace to list, for each link, the cut it crossed: the tree just before that step
    // against its complement. For k = 1 the cut is node 1 against all the others.
    for (int k = 1; k <= int(trace->size()); ++k) {
      const PrimStep& s = (*trace)[std::size_t(k - 1)];
      const std::vector<int> tree = TreeBefore(*trace, k);
      step.blocks.push_back(StepBlock::Key(LinkText(nm, s.link) + " (" + TypedCost(p, s.link) +
                                           "): el más barato entre " + NodeSet(nm, tree) + " y " +
                                           NodeSet(nm, Complement(n, tree))));
    }
    step.blocks.push_back(StepBlock::Sentence(
        "Cada enlace tomado fue el más barato entre el árbol de ese momento y el resto de los nodos (propiedad del "
        "corte). Todo árbol de expansión debe cruzar cada uno de esos cortes con algún enlace, y cambiarlo por el "
        "más barato nunca lo alarga: ningún árbol de expansión es más corto que este."));
    return step;
  };
  // The titles and the builder share the same indices, so a step added to one must be added to the
  // other.
  return StepsDocument("Árbol de mínima expansión", titles, build);
}

}  // namespace nodra::distance

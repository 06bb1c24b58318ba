/*
 * Writes Dijkstra's method as a document of steps: an opening sentence, one page per node fixed,
 * and a closing page with the routes. The whole run is done first, and a closure then builds the
 * page for an index on demand from the recorded snapshots. A negative cost takes another path,
 * where Floyd's document is wrapped behind one explanatory step. In both cases the list of titles
 * and the closure must agree on what each index means.
 */
#include "distance/dijkstra_steps.h"

#include <algorithm>

#include "distance/dijkstra.h"
#include "distance/distance_limits.h"
#include "distance/steps_texts.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using steps::Amount;
using steps::Chain;

std::string FixedLine(int k, const std::vector<std::string>& names, const DijkstraStep& s) {
  return "Paso " + FormatInteger(k) + ": Se fija " + names[std::size_t(s.fixed)] + " con d = " + Amount(s.distance);
}

StepTable LabelTable(const std::vector<std::string>& names, const DijkstraStep& s) {
  StepTable table;
  table.caption = "Etiquetas después del paso";
  table.rows.push_back({{"Nodo", CellRole::Heading}, {"d", CellRole::Heading}, {"Etiqueta", CellRole::Heading}});
  // Slot 0 of the labels belongs to no node, so the rows start at 1 and the table has n + 1 rows
  // with its heading.
  for (std::size_t v = 1; v < s.label.size(); ++v) {
    const bool reached = s.label[v] != Dijkstra::kNoLabel;
    const bool updated = std::find(s.updated.begin(), s.updated.end(), int(v)) != s.updated.end();
    // The node just fixed is tested first; the others are highlighted only if this step lowered
    // their label.
    const CellRole role = int(v) == s.fixed ? CellRole::Chosen : updated ? CellRole::Improved : CellRole::None;
    table.rows.push_back({{names[v], CellRole::Heading},
                          {reached ? Amount(s.label[v]) : "∞", role},
                          {!reached       ? "—"
                           : s.isFixed[v] ? "fija"
                                          : "temporal",
                           role}});
  }
  return table;
}

// Floyd's steps after a first one that says why Dijkstra does not apply.
StepsDocument Refused(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                      const std::shared_ptr<const DistanceSolution>& solution,
                      const std::shared_ptr<const FloydTrace>& floyd, std::pair<int, int> negative) {
  const std::vector<std::string> names = StepNodeNames(problem->labels, problem->matrices.n);
  // Shared with the closure, which asks it for pages after this function has returned.
  auto floydSteps = std::make_shared<const StepsDocument>(BuildRouteSteps(problem, solution, floyd));
  std::vector<std::string> titles{"Dijkstra no se aplica"};
  for (int k = 0; k < floydSteps->stepCount(); ++k) titles.push_back(floydSteps->stepTitle(k));
  const std::string link = names[std::size_t(negative.first)] + " → " + names[std::size_t(negative.second)] + " (" +
                           problem->costTexts(negative.first, negative.second) + ")";
  // Index 0 is the explanation and pushes Floyd's pages along by one, so index 1 shows Floyd's
  // step 0, in line with the titles above.
  auto build = [floydSteps, link](int index) {
    if (index > 0) return floydSteps->step(index - 1);
    Step step;
    step.title = "Dijkstra no se aplica";
    step.blocks.push_back(StepBlock::Key("Costo negativo: " + link));
    step.blocks.push_back(StepBlock::Sentence(
        "Dijkstra fija un nodo porque ninguna ruta que pase por nodos todavía no fijados puede llegar más barata; "
        "con un enlace de costo negativo eso deja de ser cierto, y una etiqueta fijada podría bajar después. Por "
        "eso los pasos siguen con el método de Floyd, que admite costos negativos."));
    return step;
  };
  return StepsDocument(floydSteps->title(), titles, build);
}

}  // namespace

StepsDocument BuildDijkstraSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                                 const std::shared_ptr<const DistanceSolution>& solution,
                                 const std::shared_ptr<const FloydTrace>& floyd) {
  // Dijkstra keeps a reference to the matrices, not a copy, so the problem has to outlive it; the
  // closure below holds both.
  auto method = std::make_shared<Dijkstra>(problem->matrices, problem->origin);
  // negativeLink gives {0, 0} only when applies is true, so Refused receives a real pair to name.
  if (!method->applies()) return Refused(problem, solution, floyd, method->negativeLink());
  method->run();
  const int n = problem->matrices.n;
  auto names = std::make_shared<const std::vector<std::string>>(StepNodeNames(problem->labels, n));
  std::vector<std::string> titles{"Etiquetas iniciales"};
  for (int k = 1; k <= int(method->steps().size()); ++k)
    titles.push_back(FixedLine(k, *names, method->steps()[std::size_t(k - 1)]));
  titles.push_back("Rutas desde " + (*names)[std::size_t(problem->origin)]);
  // With three nodes reached there are five titles: index 0 opens, 1 to 3 are the nodes fixed and
  // last = 4 holds the routes. Nodes not reached get no page of their own, so last may be less
  // than n + 1.
  const int last = int(titles.size()) - 1;

  auto build = [problem, solution, method, names, titles, last](int index) {
    const SolvedDistanceProblem& p = *problem;
    const std::vector<std::string>& nm = *names;
    const int n = p.matrices.n;
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "Dijkstra parte de " + nm[std::size_t(p.origin)] +
          " con d = 0 y sin etiqueta en los demás nodos. En cada paso fija el nodo de menor etiqueta temporal (a "
          "igual etiqueta, el de número menor) y, desde él, baja la etiqueta de cada vecino no fijado a la que "
          "ofrece pasar por él."));
      return step;
    }
    if (index < last) {
      const DijkstraStep& s = method->steps()[std::size_t(index - 1)];
      std::string updated;
      // Joins the names as a Spanish list: three give A, B y C, and a single one takes the first
      // branch and gets no separator.
      for (std::size_t u = 0; u < s.updated.size(); ++u)
        updated += (u == 0                      ? ""
                    : u + 1 == s.updated.size() ? " y "
                                                : ", ") +
                   nm[std::size_t(s.updated[u])] + " (d = " + Amount(s.label[std::size_t(s.updated[u])]) + ")";
      step.blocks.push_back(StepBlock::Sentence(
          updated.empty() ? "Pasar por " + nm[std::size_t(s.fixed)] + " no baja ninguna etiqueta."
                          : "Pasando por " + nm[std::size_t(s.fixed)] + " bajan las etiquetas de " + updated + "."));
      step.blocks.push_back(StepBlock::Of(LabelTable(nm, s)));
      return step;
    }
    // Equal costs can leave Dijkstra and the results with different node lists for one
    // destination; such a difference is what adds the closing remark.
    bool differs = false;
    for (int v = 1; v <= n; ++v) {
      if (v == p.origin) continue;
      const std::vector<int> path = method->path(v);
      // An empty path means not reached; testing it keeps the kNoLabel value of -1 from being
      // printed as a distance.
      step.blocks.push_back(StepBlock::Key("d[" + nm[std::size_t(v)] +
                                           "] = " + (path.empty() ? "∞" : Amount(method->dist(v))) +
                                           (path.empty() ? ": no se alcanza" : ": " + Chain(nm, path))));
      for (const Route& r : solution->routes.routes)
        if (r.node == v && r.nodes != path) differs = true;
    }
    step.blocks.push_back(StepBlock::Sentence(
        "Ninguna ruta se puede acortar: para cada enlace i → j, d[j] ≤ d[i] + c(i, j). Un nodo se fija cuando su "
        "etiqueta es la menor de las temporales, y como ningún costo es negativo, ninguna ruta por nodos no fijados "
        "puede llegar más barata."));
    if (differs)
      step.blocks.push_back(StepBlock::Sentence(
          "Alguna ruta no es la de la ventana de resultados (otra de igual costo): las distancias son las mismas."));
    return step;
  };
  StepsDocument document("Ruta más corta desde " + (*names)[std::size_t(problem->origin)] + " (Dijkstra)", titles,
                         build);
  // A page for paper keeps the first and last nodes fixed: each writes the labels of every node.
  std::vector<std::size_t> weights(titles.size(), TableWeight(std::size_t(n + 1), 3));
  std::vector<StepRange> runs;
  // The middle pages may be folded, never the opening or the closing one: last = 4 gives the run 1
  // to 3.
  if (last > 1) runs.push_back({1, last - 1});
  // Page index and step number coincide here, so a range 3 to 7 reads as steps 3 to 7 with 7 - 3 +
  // 1 = 5 more nodes fixed.
  document.setFolding(std::move(runs), std::move(weights), [](StepRange left) {
    const int count = left.last - left.first + 1;
    return (count == 1 ? "Paso " + FormatInteger(left.first) + ": se fija un nodo más"
                       : "Pasos " + FormatInteger(left.first) + " a " + FormatInteger(left.last) + ": se fijan " +
                             FormatInteger(count) + " nodos más") +
           ", que aquí no se muestran para que el documento no sea demasiado largo. La ventana de pasos muestra " +
           (count == 1 ? "ese paso." : "cada uno.");
  });
  return document;
}

}  // namespace nodra::distance

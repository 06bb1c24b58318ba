/*
 * Runs Kruskal's method to its end and presents the record as pages in Spanish: the start, one
 * page per link considered, and a closing page. The closing page explains why the tree is minimal,
 * or shows the separate parts when the allowed links do not connect the network. Each page
 * rebuilds the parts before or after its step by replaying the record, so pages do not depend on
 * each other or on the order in which they are made. For long runs the document also receives page
 * weights and a text that replaces the steps left out.
 */
#include "distance/kruskal_steps.h"

#include <algorithm>
#include <set>
#include <utility>

#include "distance/kruskal.h"
#include "distance/steps_texts.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using steps::Amount;
using steps::NodeSet;

std::string LinkText(const std::vector<std::string>& names, const KruskalStep& link) {
  return names[std::size_t(link.first)] + "-" + names[std::size_t(link.second)];
}

// The cost comes from the problem's own texts, not from the number the method sorted by.
std::string LinkWithCost(const std::vector<std::string>& names, const SolvedDistanceProblem& p,
                         const KruskalStep& link) {
  return LinkText(names, link) + " (" + p.costTexts(link.first, link.second) + ")";
}

std::string StepTitle(int k, const std::vector<std::string>& names, const SolvedDistanceProblem& p,
                      const KruskalStep& link) {
  return "Paso " + FormatInteger(k) + (link.added ? ": se agrega " : ": se descarta ") + LinkWithCost(names, p, link) +
         (link.added ? "" : ": formaría un ciclo");
}

// Joins the sets as a Spanish list, with a comma between them and "y" before the last: three parts
// read as A, B y C.
std::string PartsText(const std::vector<std::string>& names, const std::vector<std::vector<int>>& parts) {
  std::string text;
  for (std::size_t s = 0; s < parts.size(); ++s)
    text += (s == 0 ? "" : s + 1 == parts.size() ? " y " : ", ") + NodeSet(names, parts[s]);
  return text;
}

// Position of the part that holds v. The callers use the result as an index without testing for
// -1, which holds because partsAfter() places every node from 1 to n in some part.
int PartOf(const std::vector<std::vector<int>>& parts, int v) {
  for (std::size_t s = 0; s < parts.size(); ++s)
    if (std::find(parts[s].begin(), parts[s].end(), v) != parts[s].end()) return int(s);
  return -1;
}

// The links considered up to step `k` (counted from 1), the one of step k chosen.
StepTable ConsideredTable(const std::vector<std::string>& names, const SolvedDistanceProblem& p,
                          const std::vector<KruskalStep>& steps, int k) {
  StepTable table;
  table.caption = "Enlaces en orden de costo";
  table.rows.push_back({{"Enlace", CellRole::Heading}, {"Costo", CellRole::Heading}, {"Decisión", CellRole::Heading}});
  for (int s = 0; s < k; ++s) {
    const KruskalStep& link = steps[std::size_t(s)];
    // Row s shows step s + 1, so the last row is the link this page decides on. Being chosen takes
    // precedence over being added; the earlier added links are highlighted and the discarded ones
    // stay plain.
    const CellRole role = s + 1 == k ? CellRole::Chosen : link.added ? CellRole::Highlight : CellRole::None;
    table.rows.push_back({{LinkText(names, link), CellRole::Heading},
                          {p.costTexts(link.first, link.second), role},
                          {link.added ? "se agrega" : "se descarta", role}});
  }
  return table;
}

// The window's links as pairs with the lower node first, the form KruskalStep uses, so that the
// two trees can be compared whatever direction or order their links were stored in. Forbidden
// links are left out because Kruskal never considers them.
std::set<std::pair<int, int>> WindowLinks(const SpanningTreeResult& tree) {
  std::set<std::pair<int, int>> links;
  for (const TreeLink& l : tree.links)
    if (!l.forbidden) links.insert({std::min(l.node, l.neighbour), std::max(l.node, l.neighbour)});
  return links;
}

}  // namespace

StepsDocument BuildKruskalSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                                const std::shared_ptr<const DistanceSolution>& solution) {
  // The method refers to the matrices inside problem, so the page builder has to keep problem
  // alive along with it.
  auto method = std::make_shared<Kruskal>(problem->matrices);
  method->run();
  const int n = problem->matrices.n;
  auto names = std::make_shared<const std::vector<std::string>>(StepNodeNames(problem->labels, n));
  const std::vector<KruskalStep>& trace = method->steps();
  const bool connected = method->connected();
  std::vector<std::string> titles{"Inicio"};
  for (int k = 1; k <= int(trace.size()); ++k)
    titles.push_back(StepTitle(k, *names, *problem, trace[std::size_t(k - 1)]));
  titles.push_back(connected ? "Por qué el árbol es mínimo" : "La red no es conexa");
  // Index of the closing page, which is also the number of steps plus one: 5 links considered give
  // 7 titles and last = 6, with the steps on pages 1 to 5.
  const int last = int(titles.size()) - 1;

  auto build = [problem, solution, method, names, titles, last, connected](int index) {
    const SolvedDistanceProblem& p = *problem;
    const std::vector<std::string>& nm = *names;
    // Fetched again through the captured method, since the outer trace is a local reference that
    // ends with the enclosing function.
    const std::vector<KruskalStep>& trace = method->steps();
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "Kruskal considera los enlaces permitidos de menor a mayor costo (a igual costo, el de primer nodo menor y "
          "luego el de segundo nodo menor). Agrega cada enlace que une dos partes distintas y descarta el que "
          "formaría un ciclo, hasta tener " +
          FormatInteger(p.matrices.n - 1) + " enlaces."));
      step.blocks.push_back(StepBlock::Key("Partes: " + PartsText(nm, method->partsAfter(0))));
      return step;
    }
    if (index < last) {
      const KruskalStep& link = trace[std::size_t(index - 1)];
      // The state before this link decides its fate: after an added link both ends are in one
      // part, and the two sets it joined could no longer be told apart.
      const std::vector<std::vector<int>> before = method->partsAfter(index - 1);
      step.blocks.push_back(StepBlock::Of(ConsideredTable(nm, p, trace, index)));
      step.blocks.push_back(StepBlock::Key(step.title));
      // For a discarded link this part holds both ends, so it serves either branch.
      const std::vector<int>& partFirst = before[std::size_t(PartOf(before, link.first))];
      if (link.added) {
        const std::vector<int>& partSecond = before[std::size_t(PartOf(before, link.second))];
        step.blocks.push_back(StepBlock::Sentence(LinkText(nm, link) + " une " + NodeSet(nm, partFirst) + " con " +
                                                  NodeSet(nm, partSecond) + ", así que entra en el árbol."));
      } else {
        step.blocks.push_back(StepBlock::Sentence(nm[std::size_t(link.first)] + " y " + nm[std::size_t(link.second)] +
                                                  " ya están en la misma parte " + NodeSet(nm, partFirst) +
                                                  ": el enlace cerraría un ciclo."));
      }
      step.blocks.push_back(StepBlock::Key("Partes: " + PartsText(nm, method->partsAfter(index))));
      return step;
    }
    // The links ran out before n - 1 were added, so the final parts are the connected components
    // of the network and there is no tree length to report.
    if (!connected) {
      step.blocks.push_back(
          StepBlock::Key("Partes de la red: " + PartsText(nm, method->partsAfter(int(trace.size())))));
      step.blocks.push_back(StepBlock::Sentence(
          "Se consideraron todos los enlaces permitidos y ninguno une dos partes distintas, así que no existe un árbol "
          "de mínima expansión: un árbol de expansión debe unir todos los nodos."));
      return step;
    }
    step.blocks.push_back(StepBlock::Key("Longitud del árbol: " + Amount(method->length())));
    // Lists the added links in the order they entered, which is also ascending cost, each with the
    // reason it belongs to a minimum tree.
    for (const KruskalStep& link : trace)
      if (link.added)
        step.blocks.push_back(StepBlock::Key(LinkWithCost(nm, p, link) +
                                             ": el más barato de los que salen de la parte de " +
                                             nm[std::size_t(link.first)] + " al agregarlo"));
    step.blocks.push_back(StepBlock::Sentence(
        "Cuando Kruskal agrega un enlace, todos los más baratos ya fueron considerados y quedaron dentro de alguna "
        "parte: el enlace es el más barato entre la parte de uno de sus nodos y el resto (propiedad del corte). Todo "
        "árbol de expansión cruza ese corte, y cambiar su enlace por el más barato nunca lo alarga: ningún árbol de "
        "expansión es más corto que este."));
    // Sets ignore the order in which the links were found, so the note below appears only when the
    // trees really differ in some link.
    std::set<std::pair<int, int>> mine;
    for (const KruskalStep& link : trace)
      if (link.added) mine.insert({link.first, link.second});
    if (mine != WindowLinks(solution->tree))
      step.blocks.push_back(StepBlock::Sentence(
          "Este árbol no es el de la ventana de resultados (Prim eligió otros enlaces de igual costo): ambos son "
          "mínimos; este mide " +
          Amount(method->length()) + " y el de la ventana " + Amount(solution->tree.length) + "."));
    return step;
  };
  StepsDocument document("Árbol de mínima expansión (Kruskal)", titles, build);
  // A page for paper keeps the first and last links considered: step k lists k links.
  std::vector<std::size_t> weights(titles.size(), TableWeight(std::size_t(n), 1));
  // The table of step k has k link rows and one heading row in 3 columns, so step 4 weighs as a
  // table of 5 by 3.
  for (int k = 1; k < last; ++k) weights[std::size_t(k)] = TableWeight(std::size_t(k + 1), 3);
  std::vector<StepRange> runs;
  // Only the step pages may be folded; the start and the closing page stay outside the range.
  // Without any link considered, last is 1 and there is no range to give.
  if (last > 1) runs.push_back({1, last - 1});
  // Writes the sentence that stands in for the steps left out. It captures method because it
  // counts decisions from the recorded steps.
  document.setFolding(std::move(runs), std::move(weights), [method](StepRange left) {
    // Both ends of the range belong to it: steps 4 to 9 are 6 links.
    const int count = left.last - left.first + 1;
    int added = 0;
    // Step numbers start at 1 and the record at 0; the flag adds 1 for each link that was added.
    // If 2 of those 6 were, the text says 2 se agregan y 4 se descartan.
    for (int k = left.first; k <= left.last; ++k) added += method->steps()[std::size_t(k - 1)].added;
    const std::string decisions = FormatInteger(added) + (added == 1 ? " se agrega" : " se agregan") + " y " +
                                  FormatInteger(count - added) +
                                  (count - added == 1 ? " se descarta" : " se descartan");
    // A single step left out gets its own singular wording and no tally of decisions.
    return (count == 1 ? "Paso " + FormatInteger(left.first) + ": un enlace más"
                       : "Pasos " + FormatInteger(left.first) + " a " + FormatInteger(left.last) + ": " +
                             FormatInteger(count) + " enlaces más (" + decisions + ")") +
           ", que aquí no se muestran para que el documento no sea demasiado largo. La ventana de pasos muestra " +
           (count == 1 ? "ese paso." : "cada uno.");
  });
  return document;
}

}  // namespace nodra::distance

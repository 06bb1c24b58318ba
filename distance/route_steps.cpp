// The steps of the shortest routes: Floyd's tables per intermediate node, then the
// routes from the origin with the inequalities that prove them shortest.
#include <set>
#include <utility>

#include "distance/distance_steps.h"
#include "distance/exact_costs.h"
#include "distance/negative_cycle.h"
#include "distance/steps_texts.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using steps::Amount;
using steps::Chain;

// Floyd's method as the steps show it: on the exact decimal costs (exact_costs.h),
// so that a sum of decimals is never taken for a shorter route by a binary
// remainder. Run once; each step's tables are rebuilt from the changes of nodes
// 1..k. When the costs do not fit one exact scale, the changes the solver traced
// are shown instead, in its arithmetic.
struct FloydChange {
  // Cell (i, j) of the distance table, with nodes numbered from 1. Whether the costs are exact
  // decides which of `units` and `value` is meaningful; the other stays 0.
  int i = 0;
  int j = 0;
  DecimalUnits units = 0;  // exact distances
  Extended value = 0;      // the solver's, when not exact
};

// What the steps are drawn from: the exact costs and, for each intermediate node tried, the cells
// it improved. TablesAfter replays these lists, so no table is stored per node. In the exact run
// both negative fields stay 0 unless a negative cycle is met.
struct StepsFloyd {
  ExactCosts costs;
  std::vector<std::vector<FloydChange>> improved;  // [k - 1]
  int negativeAt = 0;
  int negativeNode = 0;
};

// Either runs Floyd anew on the exact costs or, when they are not exact, copies the solver's trace
// into the same shape. If the exact run meets a negative cycle at node k, `improved` ends with k
// lists, that node's own included.
std::shared_ptr<const StepsFloyd> RunStepsFloyd(const SolvedDistanceProblem& p, const FloydTrace& trace) {
  auto floyd = std::make_shared<StepsFloyd>(StepsFloyd{ExactCosts(p.matrices), {}, 0, 0});
  const int n = p.matrices.n;
  const ExactCosts& c = floyd->costs;
  if (!c.exact()) {
    for (const std::vector<FloydImprovement>& changes : trace.improved) {
      std::vector<FloydChange>& out = floyd->improved.emplace_back();
      for (const FloydImprovement& x : changes) out.push_back({x.i, x.j, 0, Extended(x.value)});
    }
    floyd->negativeAt = trace.negativeAt;
    floyd->negativeNode = trace.negativeNode;
    return floyd;
  }
  Matrix<DecimalUnits> d(n + 1, n + 1);
  Matrix<char> finite(n + 1, n + 1, 0);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      // The diagonal counts as a route of length 0 even where the link i → i is not allowed.
      // Elsewhere this flag says whether d holds a distance: the 0 stored for a forbidden link is
      // a filler and must not be read as a cost.
      finite(i, j) = static_cast<char>(i == j || c.allowed(i, j));
      d(i, j) = i == j || !c.allowed(i, j) ? 0 : c.cost(i, j);
    }
  // When pass k begins, d holds the shortest distances through nodes 1..k-1 and d(k, k) is 0. Row
  // k and column k therefore cannot change during their own pass, and updating d in place gives
  // the same result as working from a copy.
  for (int k = 1; k <= n; ++k) {
    std::vector<FloydChange>& changes = floyd->improved.emplace_back();
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        if (!finite(i, k) || !finite(k, j)) continue;
        const DecimalUnits sum = d(i, k) + d(k, j);
        // A cell without a route takes the sum whatever it is; otherwise the sum must be strictly
        // smaller. With d(i, k) = 4, d(k, j) = 3 and d(i, j) = 9 the cell becomes 7; had it been 7
        // already, it would keep its earlier intermediate node.
        if (finite(i, j) && sum >= d(i, j)) continue;
        d(i, j) = sum;
        finite(i, j) = 1;
        changes.push_back({i, j, sum, 0});
      }
    // The diagonal is checked after the whole pass, so the list for k is complete and the
    // lowest-numbered node below 0 is reported. Going on would break the rule that d(k, k) is 0
    // when pass k begins.
    for (int i = 1; i <= n; ++i)
      if (d(i, i) < 0) {
        floyd->negativeAt = k;
        floyd->negativeNode = i;
        return floyd;
      }
  }
  return floyd;
}

// Floyd's two tables after intermediate node `k` (0: before the first).
struct FloydTables {
  Matrix<std::string> distance;  // "∞" where there is no route yet
  Matrix<int> via;
  Matrix<DecimalUnits> units;  // exact distances, when the costs are exact
};

std::string Infinite() { return "∞"; }

// Starts from the direct links and replays the improvements of nodes 1..k in the order they were
// found, so a cell improved twice ends with its last value and node. If node 1 brings a cell to 9
// and node 3 brings it to 7, the tables for k = 2 show 9 through node 1 and those for k = 3 show 7
// through node 3.
FloydTables TablesAfter(const SolvedDistanceProblem& p, const StepsFloyd& floyd, int k) {
  const int n = p.matrices.n;
  const ExactCosts& c = floyd.costs;
  FloydTables t{Matrix<std::string>(n + 1, n + 1), Matrix<int>(n + 1, n + 1), Matrix<DecimalUnits>(n + 1, n + 1)};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const Extended w = p.matrices.working(i, j).load();
      if (i == j)
        t.distance(i, j) = "0";
      else if (w >= kRouteLimit)
        t.distance(i, j) = Infinite();
      else if (c.exact())
        t.distance(i, j) = c.text(t.units(i, j) = c.cost(i, j));
      else
        t.distance(i, j) = Amount(w);
    }
  // A k past the recorded passes is accepted and gives the tables after the last of them.
  for (int step = 1; step <= k && step <= int(floyd.improved.size()); ++step)
    for (const FloydChange& x : floyd.improved[std::size_t(step - 1)]) {
      t.distance(x.i, x.j) = c.exact()               ? c.text(t.units(x.i, x.j) = x.units)
                             : x.value < kRouteLimit ? Amount(x.value)
                                                     : Infinite();
      t.via(x.i, x.j) = step;
    }
  return t;
}

StepTable Table(const std::vector<std::string>& names, int n, const std::string& caption,
                const std::set<std::pair<int, int>>& improved, const std::function<std::string(int, int)>& text) {
  StepTable table;
  table.caption = caption;
  std::vector<StepCell> head{{"", CellRole::Heading}};
  for (int j = 1; j <= n; ++j) head.push_back({names[std::size_t(j)], CellRole::Heading});
  table.rows.push_back(std::move(head));
  for (int i = 1; i <= n; ++i) {
    std::vector<StepCell> row{{names[std::size_t(i)], CellRole::Heading}};
    for (int j = 1; j <= n; ++j)
      row.push_back({text(i, j), improved.count({i, j}) ? CellRole::Improved : CellRole::None});
    table.rows.push_back(std::move(row));
  }
  return table;
}

void AddTables(Step& step, const SolvedDistanceProblem& p, const StepsFloyd& floyd, int k,
               const std::vector<std::string>& names) {
  const int n = p.matrices.n;
  const FloydTables t = TablesAfter(p, floyd, k);
  // Stays empty for k = 0, so the initial tables carry no highlight. Later, both tables highlight
  // the cells changed by node k itself, not those changed by earlier nodes.
  std::set<std::pair<int, int>> improved;
  if (k >= 1 && k <= int(floyd.improved.size()))
    for (const FloydChange& c : floyd.improved[std::size_t(k - 1)]) improved.insert({c.i, c.j});
  step.blocks.push_back(
      StepBlock::Of(Table(names, n, "Distancias", improved, [&](int i, int j) { return t.distance(i, j); })));
  step.blocks.push_back(
      StepBlock::Of(Table(names, n, "Nodo intermedio de cada ruta (-: el enlace directo)", improved, [&](int i, int j) {
        const int v = t.via(i, j);
        return v == 0 ? std::string("-") : names[std::size_t(v)];
      })));
}

// The cost of a walk: exact when the costs are, else in the report's arithmetic.
std::string WalkCost(const DistanceMatrices& m, const ExactCosts& c, const std::vector<int>& walk) {
  DecimalUnits units = 0;
  if (c.length(walk, units)) return c.text(units);
  // The sum is rounded once, at the end. A walk of fewer than two nodes has no links and costs 0.
  Extended cost = 0;
  for (std::size_t s = 1; s < walk.size(); ++s) cost += m.working(walk[s - 1], walk[s]).load();
  return Amount(RoundToReal6OrKeep(cost));
}

}  // namespace

// Fixes the titles at once and leaves the blocks of each step to `build`, which takes an index: 0
// is the initial table, 1..ks are the intermediate nodes, and the last is the routes or the
// negative cycle. With 4 traced nodes there are 6 titles and the last index is 5.
StepsDocument BuildRouteSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                              const std::shared_ptr<const DistanceSolution>& solution,
                              const std::shared_ptr<const FloydTrace>& trace) {
  const int n = problem->matrices.n;
  auto names = std::make_shared<const std::vector<std::string>>(StepNodeNames(problem->labels, n));
  const int ks = int(trace->improved.size());
  const bool negative = trace->negativeAt != 0;

  std::vector<std::string> titles{"Tabla inicial"};
  for (int k = 1; k <= ks; ++k)
    titles.push_back("Nodo intermedio " + FormatInteger(k) + ": " + (*names)[std::size_t(k)]);
  titles.push_back(negative ? "Ciclo de costo negativo" : "Rutas desde " + (*names)[std::size_t(problem->origin)]);
  const int last = int(titles.size()) - 1;

  auto floyd = RunStepsFloyd(*problem, *trace);
  // Everything is captured by value, the large objects through shared pointers, so the builder
  // stays valid after this function returns.
  auto build = [problem, solution, floyd, names, titles, last, negative](int index) {
    const SolvedDistanceProblem& p = *problem;
    const int n = p.matrices.n;
    const ExactCosts& costs = floyd->costs;
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "Floyd parte de los costos de los enlaces: la distancia de cada nodo a sí mismo es 0, un enlace "
          "prohibido o inexistente vale ∞ y cada ruta es, por ahora, el enlace directo."));
      AddTables(step, p, *floyd, 0, *names);
      return step;
    }
    if (index < last) {
      const int k = index;
      const std::string& via = (*names)[std::size_t(k)];
      // The steps are counted from the solver's trace but the changes come from StepsFloyd, so the
      // two can differ in length; a step without a list counts 0 changes.
      const std::size_t changes =
          k <= int(floyd->improved.size()) ? floyd->improved[std::size_t(k - 1)].size() : std::size_t(0);
      const std::string explained = k == 1 ? "Se prueba pasar por " + via +
                                                 ": la distancia de i a j se reemplaza por la de i a " + via +
                                                 " más la de " + via + " a j cuando esa suma es menor, y " + via +
                                                 " pasa a ser el nodo intermedio de esa ruta. "
                                           : "Se prueba pasar por " + via + ". ";
      step.blocks.push_back(StepBlock::Sentence(
          explained + (changes == 0   ? std::string("Ninguna distancia mejora.")
                       : changes == 1 ? std::string("Mejora 1 distancia (resaltada).")
                                      : "Mejoran " + FormatInteger(int(changes)) + " distancias (resaltadas).")));
      if (k == floyd->negativeAt) {
        const int v = floyd->negativeNode;
        const FloydTables t = TablesAfter(p, *floyd, k);
        step.blocks.push_back(StepBlock::Key("d[" + (*names)[std::size_t(v)] + ", " + (*names)[std::size_t(v)] +
                                             "] = " + t.distance(v, v) + " < 0"));
        step.blocks.push_back(StepBlock::Sentence(
            "Una distancia de un nodo a sí mismo quedó por debajo de 0: hay un ciclo de costo negativo y el "
            "método se detiene."));
      }
      AddTables(step, p, *floyd, k, *names);
      return step;
    }
    if (negative) {
      // The cycle is searched for in the matrices, not taken from the Floyd run. If none comes
      // back, the sentence above stands alone.
      const std::vector<int> cycle = NegativeCycle(p.matrices);
      step.blocks.push_back(StepBlock::Sentence(
          "Recorrer este ciclo una vez más acorta cualquier ruta que pase por él, sin límite: no hay rutas más "
          "cortas."));
      if (!cycle.empty()) {
        step.blocks.push_back(StepBlock::Key("Ciclo: " + Chain(*names, cycle)));
        step.blocks.push_back(StepBlock::Key("Costo del ciclo: " + WalkCost(p.matrices, costs, cycle)));
      }
      return step;
    }
    // The routes and their proof.
    const ShortestRoutesResult& routes = solution->routes;
    const FloydTables t = TablesAfter(p, *floyd, int(floyd->improved.size()));
    const int o = p.origin;
    std::vector<StepBlock> differences;
    for (const Route& route : routes.routes) {
      step.blocks.push_back(StepBlock::Key(Chain(*names, route.nodes) + " (costo total " +
                                           WalkCost(p.matrices, costs, route.nodes) + ")"));
      DecimalUnits length = 0;
      // The routes were chosen in the solver's arithmetic, so the exact cost of one may differ
      // from the exact shortest distance. `length` is compared only after costs.length has
      // reported success.
      if (costs.exact() && costs.length(route.nodes, length) && length != t.units(o, route.node))
        differences.push_back(StepBlock::Sentence(
            "La ruta del informe a " + (*names)[std::size_t(route.node)] + " cuesta " + costs.text(length) +
            " en la aritmética exacta de estos pasos, que halla una distancia de " + t.distance(o, route.node) +
            ": la diferencia viene del redondeo binario del cálculo de la ventana."));
    }
    if (routes.routes.empty())
      step.blocks.push_back(StepBlock::Sentence("Desde el origen no se llega a ningún otro nodo."));
    // Held back until here so that the notes do not interrupt the list of routes.
    for (StepBlock& b : differences) step.blocks.push_back(std::move(b));
    step.blocks.push_back(
        StepBlock::Sentence("Distancia más corta desde " + (*names)[std::size_t(o)] + " a cada nodo:"));
    for (int j = 1; j <= n; ++j) {
      const std::string d = j == o ? std::string("0") : t.distance(o, j);
      step.blocks.push_back(
          StepBlock::Key("d[" + (*names)[std::size_t(j)] + "] = " + (d == Infinite() ? std::string("sin ruta") : d)));
    }
    step.blocks.push_back(StepBlock::Sentence(
        "Para cada enlace permitido i → j se cumple d[j] ≤ d[i] + costo(i, j): llegar a j pasando por i nunca es "
        "más barato que la distancia hallada, así que ninguna ruta puede acortarse."));
    return step;
  };
  StepsDocument document(negative ? "Ruta más corta: ciclo de costo negativo"
                                  : "Ruta más corta desde " + (*names)[std::size_t(problem->origin)],
                         titles, build);
  // A page for paper keeps the first and last intermediate nodes: each writes the
  // two tables of n x n cells.
  const std::size_t tables = 2 * std::size_t(n + 1) * std::size_t(n + 1);
  // Weights follow the amount of output: with n = 10 each table step weighs 2 * 11 * 11 = 242,
  // headings included, and the closing step 20, as it writes lines rather than tables.
  std::vector<std::size_t> weights(titles.size(), tables);
  weights.back() = 2 * std::size_t(n);
  std::vector<StepRange> runs;
  // The initial table and the closing step lie outside the run that may be folded. With no traced
  // node `last` is 1 and there is no run.
  if (last > 1) runs.push_back({1, last - 1});
  document.setFolding(std::move(runs), std::move(weights), [names](StepRange left) {
    // A step's index equals its node's number, so the range serves for both the names and the
    // count: 3 to 7 gives 7 - 3 + 1 = 5 steps.
    const bool one = left.first == left.last;
    return (one ? "Nodo intermedio " + FormatInteger(left.first) + " (" + (*names)[std::size_t(left.first)] + ")"
                : "Nodos intermedios " + FormatInteger(left.first) + " a " + FormatInteger(left.last) + " (" +
                      (*names)[std::size_t(left.first)] + " a " + (*names)[std::size_t(left.last)] + ")") +
           (one ? ": un paso más de Floyd, que aquí no se muestra para que el documento no sea demasiado largo. La "
                  "ventana de pasos lo muestra."
                : ": " + FormatInteger(left.last - left.first + 1) +
                      " pasos más de Floyd, que aquí no se muestran para que el documento no sea demasiado largo. "
                      "La ventana de pasos muestra cada uno.");
  });
  return document;
}

}  // namespace nodra::distance

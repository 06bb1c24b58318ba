// The steps of the shortest routes: Floyd's tables per intermediate node, then the
// routes from the origin with the inequalities that prove them shortest.
#include <set>
#include <utility>

#include "distance/distance_steps.h"
#include "distance/negative_cycle.h"
#include "distance/steps_texts.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using steps::Amount;
using steps::Chain;

// Floyd's two tables after intermediate node `k` (0: before the first), rebuilt
// from the starting costs and the changes of nodes 1..k.
struct FloydTables {
  // Indexed from 1 like the working matrix, hence n + 1 rows and columns. Forbidden links keep
  // their large cost here; they turn into ∞ when DistanceText formats them.
  Matrix<Extended> distance;
  Matrix<int> via;
};

// Replays the trace instead of keeping a table per node. If node 2 lowers cell (1, 3) to 9 and
// node 4 lowers it to 7, k = 3 gives 9 via 2 and k = 4 gives 7 via 4.
FloydTables TablesAfter(const SolvedDistanceProblem& p, const FloydTrace& trace, int k) {
  const int n = p.matrices.n;
  FloydTables t{Matrix<Extended>(n + 1, n + 1), Matrix<int>(n + 1, n + 1)};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) t.distance(i, j) = i == j ? 0 : p.matrices.working(i, j).load();
  // The replay must run in ascending order, because a later change of the same cell overwrites the
  // earlier one. The second bound lets k exceed the number of recorded nodes.
  for (int step = 1; step <= k && step <= int(trace.improved.size()); ++step)
    for (const FloydImprovement& c : trace.improved[std::size_t(step - 1)]) {
      t.distance(c.i, c.j) = c.value;
      t.via(c.i, c.j) = step;
    }
  return t;
}

// A sum that contains a forbidden link can differ from the cost of a single one, so the test is
// against the limit and not for equality with one value.
std::string DistanceText(Extended d) { return d < kRouteLimit ? Amount(d) : "∞"; }

// Headings fill the first row and the first column, so the value for (i, j) lands in rows[i][j]
// with no shift. The names are read from index 1, and `improved` holds the same 1-based pairs.
StepTable Table(const std::vector<std::string>& names, int n, const std::string& caption,
                const std::set<std::pair<int, int>>& improved,
                const std::function<std::string(int, int)>& text) {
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

// The tables show the state accumulated over nodes 1..k, while the highlighting marks just what
// node k itself changed. For k = 0 the set stays empty and no cell is highlighted.
void AddTables(Step& step, const SolvedDistanceProblem& p, const FloydTrace& trace, int k,
               const std::vector<std::string>& names) {
  const int n = p.matrices.n;
  const FloydTables t = TablesAfter(p, trace, k);
  std::set<std::pair<int, int>> improved;
  if (k >= 1 && k <= int(trace.improved.size()))
    for (const FloydImprovement& c : trace.improved[std::size_t(k - 1)]) improved.insert({c.i, c.j});
  // Table calls the callback while it builds the rows and does not keep it, which is why the local
  // `t` can be captured by reference.
  step.blocks.push_back(StepBlock::Of(Table(names, n, "Distancias", improved, [&](int i, int j) {
    return DistanceText(t.distance(i, j));
  })));
  step.blocks.push_back(StepBlock::Of(Table(names, n, "Nodo intermedio de cada ruta (-: el enlace directo)", improved,
                                            [&](int i, int j) {
                                              const int v = t.via(i, j);
                                              return v == 0 ? std::string("-") : names[std::size_t(v)];
                                            })));
}

// Expects the first node repeated at the end, as NegativeCycle returns it: {2, 3, 2} adds cost(2,
// 3) and cost(3, 2). An empty list gives 0. The sum is rounded once, after the last link.
Extended CycleCost(const DistanceMatrices& m, const std::vector<int>& cycle) {
  Extended cost = 0;
  for (std::size_t s = 1; s < cycle.size(); ++s) cost += m.working(cycle[s - 1], cycle[s]).load();
  return RoundToReal6(cost);
}

}  // namespace

// Fixes the titles up front and leaves the content of each step to `build`, which derives it from
// the index alone. No step depends on another having been built before it.
StepsDocument BuildRouteSteps(std::shared_ptr<const SolvedDistanceProblem> problem,
                              std::shared_ptr<const DistanceSolution> solution,
                              std::shared_ptr<const FloydTrace> trace) {
  const int n = problem->matrices.n;
  auto names = std::make_shared<const std::vector<std::string>>(StepNodeNames(problem->labels, n));
  // FloydRoutes opens one trace entry per node it runs and returns at the first negative diagonal,
  // so after a negative cycle this count equals negativeAt rather than n.
  const int ks = int(trace->improved.size());
  const bool negative = trace->negativeAt != 0;

  std::vector<std::string> titles{"Tabla inicial"};
  for (int k = 1; k <= ks; ++k) titles.push_back("Nodo intermedio " + FormatInteger(k) + ": " + (*names)[std::size_t(k)]);
  // One closing step follows the node steps. With n = 4 and no negative cycle there are six
  // titles: 0 is the initial table, 1 to 4 are the nodes and 5 the routes. With negativeAt = 2
  // there are four, and index 3 shows the cycle.
  titles.push_back(negative ? "Ciclo de costo negativo" : "Rutas desde " + (*names)[std::size_t(problem->origin)]);
  const int last = int(titles.size()) - 1;

  // The shared pointers are captured by value, so the problem, solution, trace and names live as
  // long as the callback does, even after this function has returned.
  auto build = [problem, solution, trace, names, titles, last, negative](int index) {
    const SolvedDistanceProblem& p = *problem;
    const int n = p.matrices.n;
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "Floyd parte de los costos de los enlaces: la distancia de cada nodo a sí mismo es 0, un enlace "
          "prohibido o inexistente vale ∞ y cada ruta es, por ahora, el enlace directo."));
      AddTables(step, p, *trace, 0, *names);
      return step;
    }
    // The initial table takes index 0, so the index of a node step is the node number itself,
    // while its trace entry sits one lower.
    if (index < last) {
      const int k = index;
      const std::string& via = (*names)[std::size_t(k)];
      const std::size_t changes = trace->improved[std::size_t(k - 1)].size();
      step.blocks.push_back(StepBlock::Sentence(
          "Se prueba pasar por " + via + ": la distancia de i a j se reemplaza por la de i a " + via + " más la de " +
          via + " a j cuando esa suma es menor. " +
          (changes == 0 ? std::string("Ninguna distancia mejora.")
                        : changes == 1 ? std::string("Mejora 1 distancia (resaltada).")
                                       : "Mejoran " + FormatInteger(int(changes)) + " distancias (resaltadas).")));
      // Without a negative cycle negativeAt is 0 and k starts at 1, so this block is skipped for
      // each node.
      if (k == trace->negativeAt) {
        const int v = trace->negativeNode;
        const FloydTables t = TablesAfter(p, *trace, k);
        step.blocks.push_back(StepBlock::Key("d[" + (*names)[std::size_t(v)] + ", " + (*names)[std::size_t(v)] +
                                             "] = " + Amount(t.distance(v, v)) + " < 0"));
        step.blocks.push_back(StepBlock::Sentence(
            "Una distancia de un nodo a sí mismo quedó por debajo de 0: hay un ciclo de costo negativo y el "
            "método se detiene."));
      }
      AddTables(step, p, *trace, k, *names);
      return step;
    }
    if (negative) {
      // The trace tells that a cycle exists but not which nodes form it, so it is searched for
      // afresh in the working matrix. That search skips forbidden links and may return nothing;
      // the step then keeps just its explanation.
      const std::vector<int> cycle = NegativeCycle(p.matrices);
      step.blocks.push_back(StepBlock::Sentence(
          "Recorrer este ciclo una vez más acorta cualquier ruta que pase por él, sin límite: no hay rutas más "
          "cortas."));
      if (!cycle.empty()) {
        step.blocks.push_back(StepBlock::Key("Ciclo: " + Chain(*names, cycle)));
        step.blocks.push_back(StepBlock::Key("Costo del ciclo: " + Amount(CycleCost(p.matrices, cycle))));
      }
      return step;
    }
    // The routes and their proof.
    const ShortestRoutesResult& routes = solution->routes;
    // Replaying the whole trace gives Floyd's final distances, of which the origin's row is read
    // below. The solution is dereferenced in this closing step and not in the negative-cycle one.
    const FloydTables t = TablesAfter(p, *trace, int(trace->improved.size()));
    const int o = p.origin;
    for (const Route& route : routes.routes)
      step.blocks.push_back(StepBlock::Key(Chain(*names, route.nodes) + " (costo total " + Amount(route.total) + ")"));
    if (routes.routes.empty()) step.blocks.push_back(StepBlock::Sentence("Desde el origen no se llega a ningún otro nodo."));
    step.blocks.push_back(StepBlock::Sentence("Distancia más corta desde " + (*names)[std::size_t(o)] + " a cada nodo:"));
    // Unlike the route list above, which has reachable destinations only, this list covers all n
    // nodes: the origin appears with 0 and an unreachable node as "sin ruta".
    for (int j = 1; j <= n; ++j) {
      const Extended d = j == o ? 0 : t.distance(o, j);
      step.blocks.push_back(StepBlock::Key("d[" + (*names)[std::size_t(j)] + "] = " +
                                           (d < kRouteLimit ? Amount(d) : std::string("sin ruta"))));
    }
    step.blocks.push_back(StepBlock::Sentence(
        "Para cada enlace permitido i → j se cumple d[j] ≤ d[i] + costo(i, j): llegar a j pasando por i nunca es "
        "más barato que la distancia hallada, así que ninguna ruta puede acortarse."));
    return step;
  };
  return StepsDocument(negative ? "Ruta más corta: ciclo de costo negativo"
                                : "Ruta más corta desde " + (*names)[std::size_t(problem->origin)],
                       titles, build);
}

}  // namespace nodra::distance

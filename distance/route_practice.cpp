/*
 * Runs a question-by-question practice of shortest routes in which the student carries out Floyd's
 * or Dijkstra's method and each answer is checked against the method's own step. An engine reads
 * the answer, compares it with the tables it holds, and moves on only when the answer is right; an
 * unreadable or wrong one leaves the state as it was. Each right answer replaces the engine's
 * shared record with an extended copy, and the steps shown to the student are built from such a
 * record on request, so a document already handed out keeps its content. Callers should look at
 * finished() before asking for a question, a hint or the method's answer. Dijkstra gives way to
 * Floyd when an allowed link has a negative cost.
 */
#include "distance/route_practice.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "distance/negative_cycle.h"
#include "workspace/matrix.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using practice::Right;
using practice::Unread;
using practice::Unreadable;
using practice::Wrong;

// Used both in the question and in the reply to an unreadable answer, so the student sees the same
// example of the form in both places.
constexpr const char* kCellsForm = "las celdas que mejoran con su nueva distancia, como «A-C 7; B-D 9», o «ninguna»";
constexpr const char* kLabelForm = "un nodo y su etiqueta, como «C 7»";
// Shown only when Floyd ends without a negative cycle, since the inequality it states cannot hold
// for every link of such a cycle.
constexpr const char* kNoShorterRoute =
    "Para cada enlace permitido i → j se cumple d[j] ≤ d[i] + costo(i, j): llegar a j pasando por i nunca es más "
    "barato que la distancia hallada, así que ninguna ruta puede acortarse.";
// A reply lists the cells that improved up to this many; more are counted.
constexpr std::size_t kListedCells = 12;
// A wrong answer's reply names this many of its mistakes; more are counted.
constexpr std::size_t kListedProblems = 4;

// ---------------------------------------------------------------- Floyd

struct FloydCell {
  // Nodes count from 1, as in the tables.
  int i = 0;
  int j = 0;
  PracticeLength value;
};

// Floyd's two tables: the distances (finite or not) and the intermediate node of each route.
struct FloydTable {
  // Meaningful only where finite is set; elsewhere it holds a default zero that is not a distance,
  // so test finite before reading it.
  Matrix<PracticeLength> d;
  Matrix<char> finite;
  // 0 stands for the direct link, which is why nodes must count from 1.
  Matrix<int> via;
};

// The state before any intermediate node is tried. Row and column 0 exist but stay unused, so that
// nodes 1..n index the matrices directly.
FloydTable StartingTable(const PracticeContext& c) {
  const int n = c.n;
  FloydTable t{Matrix<PracticeLength>(n + 1, n + 1), Matrix<char>(n + 1, n + 1, 0), Matrix<int>(n + 1, n + 1, 0)};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      // The diagonal is finite although allowed() refuses i == j; its distance stays at the
      // default zero, the cost of not moving.
      t.finite(i, j) = static_cast<char>(i == j || c.costs.allowed(i, j));
      if (c.costs.allowed(i, j)) t.d(i, j) = c.costs.link(i, j);
    }
  return t;
}

// The cells that improve through k, as the method's loop over i, then j, finds them.
std::vector<FloydCell> ImprovedThrough(const PracticeContext& c, const FloydTable& t, int k) {
  // Works on copies, so the caller's table still shows the distances before this step; Apply
  // carries the changes over once the student has answered.
  Matrix<PracticeLength> d = t.d;
  Matrix<char> finite = t.finite;
  std::vector<FloydCell> cells;
  for (int i = 1; i <= c.n; ++i)
    for (int j = 1; j <= c.n; ++j) {
      // A missing half means there is no route through k yet, and its stored zero must not enter
      // the sum.
      if (!finite(i, k) || !finite(k, j)) continue;
      const PracticeLength sum = c.costs.sum(d(i, k), d(k, j));
      // Strictly less: with d(i, j) = 7 and a sum of 7 the cell keeps its old route and is not
      // listed. A cell that was infinite improves with whatever sum it gets.
      if (finite(i, j) && !c.costs.less(sum, d(i, j))) continue;
      // Written at once, as the method does in place. Row k and column k cannot change during the
      // pass while d(k, k) is 0, and the practice stops as soon as a diagonal cell falls below 0,
      // so the order of the loops does not alter the result.
      d(i, j) = sum;
      finite(i, j) = 1;
      cells.push_back({i, j, sum});
    }
  return cells;
}

// Must be given the cells found for this same k on this same table. The engine uses it to advance,
// and the steps use it to replay the record from the starting table.
void Apply(FloydTable& t, const std::vector<FloydCell>& cells, int k) {
  for (const FloydCell& cell : cells) {
    t.d(cell.i, cell.j) = cell.value;
    t.finite(cell.i, cell.j) = 1;
    t.via(cell.i, cell.j) = k;
  }
}

// The first node whose distance to itself fell below 0; 0 when none did.
int NegativeDiagonal(const PracticeContext& c, const FloydTable& t) {
  // The diagonal starts at 0 and changes only for a strictly smaller sum, so a value below 0 means
  // a route that leaves i and returns to it at negative cost.
  for (int i = 1; i <= c.n; ++i)
    if (t.finite(i, i) && c.costs.less(t.d(i, i), PracticeLength{})) return i;
  return 0;
}

// The route i ... j the via table describes; a bound on the nesting keeps a table
// that describes no finite route from recursing without end.
void AppendVia(const FloydTable& t, int i, int j, int depth, int n, std::vector<int>& out) {
  // Appends only the nodes strictly between i and j. With via(1, 4) = 3, via(1, 3) = 2 and the
  // other entries 0, it appends 2 and then 3.
  const int k = t.via(i, j);
  if (k == 0 || depth > n) return;
  AppendVia(t, i, k, depth + 1, n, out);
  out.push_back(k);
  AppendVia(t, k, j, depth + 1, n, out);
}

// Adds the two ends that AppendVia leaves out, so the example above gives 1, 2, 3, 4. Call it only
// for a finite d(i, j), because a via of 0 would otherwise pass for a direct link.
std::vector<int> FloydRoute(const FloydTable& t, int i, int j, int n) {
  std::vector<int> route{i};
  AppendVia(t, i, j, 0, n, route);
  route.push_back(j);
  return route;
}

// What the steps show of the practice so far: the cells each intermediate node improved.
struct FloydRecord {
  // Shared ownership keeps the costs and names alive for as long as a steps document needs them.
  std::shared_ptr<const PracticeContext> context;
  // Only the changes are kept, not the tables; a table after node k is rebuilt by applying the
  // first k lists in order.
  std::vector<std::vector<FloydCell>> improved;  // [k - 1], for every node answered
  // 0 while no distance of a node to itself is below 0; otherwise the practice is finished too.
  int negativeNode = 0;
  bool finished = false;
  std::string refusedLink;  // Dijkstra's negative link, when Floyd stands in for it
};

// Lays out an n by n table under a heading row and a heading column. The text comes from the
// callback, asked as (row, column), so that distances and intermediate nodes share one layout and
// the same highlighted cells.
StepTable FloydStepTable(const PracticeContext& c, const std::string& caption, const std::set<std::pair<int, int>>& hit,
                         const std::function<std::string(int, int)>& text) {
  StepTable table;
  table.caption = caption;
  std::vector<StepCell> head{{"", CellRole::Heading}};
  for (int j = 1; j <= c.n; ++j) head.push_back({c.name(j), CellRole::Heading});
  table.rows.push_back(std::move(head));
  for (int i = 1; i <= c.n; ++i) {
    std::vector<StepCell> row{{c.name(i), CellRole::Heading}};
    for (int j = 1; j <= c.n; ++j) row.push_back({text(i, j), hit.count({i, j}) ? CellRole::Improved : CellRole::None});
    table.rows.push_back(std::move(row));
  }
  return table;
}

// `last` holds the cells improved in the step being shown, and is empty for the starting table;
// both tables highlight the same cells because a new distance always comes with a new intermediate
// node.
void AddFloydTables(Step& step, const PracticeContext& c, const FloydTable& t, const std::vector<FloydCell>& last) {
  std::set<std::pair<int, int>> hit;
  for (const FloydCell& cell : last) hit.insert({cell.i, cell.j});
  step.blocks.push_back(StepBlock::Of(FloydStepTable(c, "Distancias", hit, [&](int i, int j) {
    return t.finite(i, j) ? c.costs.text(t.d(i, j)) : std::string("∞");
  })));
  step.blocks.push_back(
      StepBlock::Of(FloydStepTable(c, "Nodo intermedio de cada ruta (-: el enlace directo)", hit, [&](int i, int j) {
        return t.via(i, j) == 0 ? std::string("-") : c.name(t.via(i, j));
      })));
}

Step FloydFinalStep(const FloydRecord& r, const FloydTable& t) {
  const PracticeContext& c = *r.context;
  Step step;
  // This branch returns before any route is written: with a negative cycle the table's entries are
  // no longer shortest distances.
  if (r.negativeNode != 0) {
    step.title = "Ciclo de costo negativo";
    step.blocks.push_back(StepBlock::Sentence(
        "Recorrer este ciclo una vez más acorta cualquier ruta que pase por él, sin límite: no hay rutas más "
        "cortas."));
    const std::vector<int> cycle = NegativeCycle(c.problem->matrices);
    if (!cycle.empty()) {
      PracticeLength cost;
      // Adds the links between consecutive nodes of the list only, so the sum covers the whole
      // cycle when the list repeats its first node at the end.
      for (std::size_t s = 1; s < cycle.size(); ++s) cost = c.costs.sum(cost, c.costs.link(cycle[s - 1], cycle[s]));
      step.blocks.push_back(StepBlock::Key("Ciclo: " + c.chain(cycle)));
      step.blocks.push_back(StepBlock::Key("Costo del ciclo: " + c.costs.text(cost)));
    }
    return step;
  }
  const int o = c.problem->origin;
  step.title = "Rutas desde " + c.name(o);
  bool any = false;
  for (int j = 1; j <= c.n; ++j) {
    // Unreachable nodes are left out here, as they have no route to chain; the list of distances
    // below still names them, with «sin ruta».
    if (j == o || !t.finite(o, j)) continue;
    any = true;
    step.blocks.push_back(
        StepBlock::Key(c.chain(FloydRoute(t, o, j, c.n)) + " (costo total " + c.costs.text(t.d(o, j)) + ")"));
  }
  if (!any) step.blocks.push_back(StepBlock::Sentence("Desde el origen no se llega a ningún otro nodo."));
  step.blocks.push_back(StepBlock::Sentence("Distancia más corta desde " + c.name(o) + " a cada nodo:"));
  for (int j = 1; j <= c.n; ++j)
    step.blocks.push_back(StepBlock::Key("d[" + c.name(j) + "] = " +
                                         (j == o           ? std::string("0")
                                          : t.finite(o, j) ? c.costs.text(t.d(o, j))
                                                           : std::string("sin ruta"))));
  step.blocks.push_back(StepBlock::Sentence(kNoShorterRoute));
  return step;
}

// Explains why the practice changes method, naming the link that MakeDijkstraPractice found.
Step RefusedDijkstraStep(const std::string& link) {
  Step step;
  step.title = "Dijkstra no se aplica";
  step.blocks.push_back(StepBlock::Key("Costo negativo: " + link));
  step.blocks.push_back(StepBlock::Sentence(
      "Dijkstra fija un nodo porque ninguna ruta que pase por nodos todavía no fijados puede llegar más barata; con "
      "un enlace de costo negativo eso deja de ser cierto, y una etiqueta fijada podría bajar después. Por eso la "
      "práctica sigue con el método de Floyd, que admite costos negativos."));
  return step;
}

// The titles are settled now, while the content of a step is built only when its index is asked
// for. The order is the refusal if there was one, the starting table, one step per answered node
// and, once finished, the closing step.
StepsDocument FloydSteps(const std::shared_ptr<const FloydRecord>& record) {
  const PracticeContext& c = *record->context;
  // Shifts the indexes by one when the refusal takes index 0, so that index - first is the number
  // of intermediate nodes done.
  const int first = record->refusedLink.empty() ? 0 : 1;
  std::vector<std::string> titles;
  if (first) titles.push_back("Dijkstra no se aplica");
  titles.push_back("Tabla inicial");
  for (int k = 1; k <= int(record->improved.size()); ++k)
    titles.push_back("Nodo intermedio " + FormatInteger(k) + ": " + c.name(k));
  if (record->finished)
    titles.push_back(record->negativeNode ? "Ciclo de costo negativo" : "Rutas desde " + c.name(c.problem->origin));
  const int last = int(titles.size()) - 1;
  // Captures the record by value, which shares its ownership, so steps can still be built after
  // the engine has moved on or been destroyed.
  auto build = [record, titles, first, last](int index) {
    const FloydRecord& r = *record;
    const PracticeContext& ctx = *r.context;
    if (first && index == 0) return RefusedDijkstraStep(r.refusedLink);
    const int k = index - first;  // intermediate nodes done
    FloydTable t = StartingTable(ctx);
    // The closing step lies one past the last answered node. With a refusal and 3 answered nodes
    // it has index 5, so k is 4 and must be cut to 3 before the replay.
    const int through = std::min(k, int(r.improved.size()));
    for (int s = 1; s <= through; ++s) Apply(t, r.improved[std::size_t(s - 1)], s);
    // Has to come before the lists are read by k, since for the closing step k - 1 is past the end
    // of improved.
    if (r.finished && index == last) {
      Step step = FloydFinalStep(r, t);
      return step;
    }
    Step step;
    step.title = titles.at(std::size_t(index));
    if (k == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "Floyd parte de los costos de los enlaces: la distancia de cada nodo a sí mismo es 0, un enlace "
          "prohibido o inexistente vale ∞ y cada ruta es, por ahora, el enlace directo."));
      AddFloydTables(step, ctx, t, {});
      return step;
    }
    const std::vector<FloydCell>& cells = r.improved[std::size_t(k - 1)];
    step.blocks.push_back(StepBlock::Sentence(
        "Se prueba pasar por " + ctx.name(k) + ". " +
        (cells.empty()       ? std::string("Ninguna distancia mejora.")
         : cells.size() == 1 ? std::string("Mejora 1 distancia (resaltada).")
                             : "Mejoran " + FormatInteger(int(cells.size())) + " distancias (resaltadas).")));
    // Only the last answered node can have produced the negative diagonal, because the practice
    // stops there; t has been replayed through k, so d(v, v) is the value that fell.
    if (k == int(r.improved.size()) && r.negativeNode) {
      const int v = r.negativeNode;
      step.blocks.push_back(
          StepBlock::Key("d[" + ctx.name(v) + ", " + ctx.name(v) + "] = " + ctx.costs.text(t.d(v, v)) + " < 0"));
      step.blocks.push_back(StepBlock::Sentence(
          "Una distancia de un nodo a sí mismo quedó por debajo de 0: hay un ciclo de costo negativo y el método se "
          "detiene."));
    }
    AddFloydTables(step, ctx, t, cells);
    return step;
  };
  const std::string title = record->finished && record->negativeNode
                                ? "Ruta más corta: ciclo de costo negativo"
                                : "Ruta más corta desde " + c.name(c.problem->origin);
  return StepsDocument(title, titles, build);
}

class FloydPractice final : public PracticeEngine {
 public:
  // Prepares the first question at once. refusedLink is empty when Floyd was chosen for itself,
  // and the steps then start at the initial table.
  FloydPractice(std::shared_ptr<const PracticeContext> context, std::string refusedLink)
      : c_(std::move(context)), table_(StartingTable(*c_)) {
    auto record = std::make_shared<FloydRecord>();
    record->context = c_;
    record->refusedLink = std::move(refusedLink);
    record_ = record;
    // With costs equal both ways, the sum through k for (i, j) is the same as for (j, i), so the
    // tables stay symmetric and one name can stand for both cells.
    pairs_ = c_->costs.symmetric() && !c_->costs.negativeLink();
    // Without nodes there is no intermediate node to ask about, so the practice is over before the
    // first question.
    if (c_->n == 0) record->finished = true;
    if (!finished()) expected_ = ImprovedThrough(*c_, table_, k_);
  }

  bool finished() const override { return record_->finished; }

  // Valid only while unfinished: after the last node k_ is n + 1, which names no node.
  PracticeQuestion question() const override {
    const std::string& via = c_->name(k_);
    return {
        "Nodo intermedio " + FormatInteger(k_) + " (" + via + "): ¿qué distancias mejoran al pasar por " + via + "?",
        kCellsForm, "Nodo intermedio " + FormatInteger(k_) + ": " + via};
  }

  // Reads the whole answer first, then gathers the mistakes, and advances only if there are none,
  // so the student can try the same step again.
  AnswerCheck check(const std::string& answer) override {
    if (finished()) return Wrong("la práctica terminó.");
    std::vector<std::pair<std::pair<int, int>, std::string>> typed;
    if (!practice::SaysNone(answer)) {
      AnswerScanner s(PracticeContext::Readable(answer));
      // An empty answer is unreadable, not «ninguna». Otherwise it would leave the list empty and
      // count as right whenever nothing improves.
      if (s.atEnd()) return Unreadable(answer, kCellsForm);
      // Each round takes two nodes and a number; one piece that cannot be read rejects the whole
      // answer before anything is judged.
      while (!s.atEnd()) {
        const std::optional<int> a = s.reference(c_->nodes);
        if (!a) return Unreadable(Unread(s, answer), kCellsForm);
        const std::optional<int> b = s.reference(c_->nodes);
        if (!b) return Unreadable(Unread(s, answer), kCellsForm);
        const std::optional<std::string> value = s.number();
        if (!value) return Unreadable(Unread(s, answer), kCellsForm);
        // The scanner counts nodes from 0 and the tables count from 1.
        typed.push_back({{*a + 1, *b + 1}, *value});
      }
    }
    // Finds a typed cell's place in expected_, whatever order the student wrote the cells in.
    std::map<std::pair<int, int>, std::size_t> at;
    for (std::size_t e = 0; e < expected_.size(); ++e) at[{expected_[e].i, expected_[e].j}] = e;
    std::vector<char> covered(expected_.size(), 0);
    std::vector<std::string> problems;
    std::set<std::string> noted;
    // Drops a message already given, so repeating the same mistaken cell does not add to the count
    // of errors.
    auto note = [&problems, &noted](std::string text) {
      if (noted.insert(text).second) problems.push_back(std::move(text));
    };
    for (const auto& [cell, value] : typed) {
      const auto found = at.find(cell);
      if (found == at.end()) {
        note(notImproving(cell.first, cell.second));
        continue;
      }
      const FloydCell& right = expected_[found->second];
      covered[found->second] = 1;  // named: a wrong value is said, not counted as missing
      // Naming A-C also covers C-A here. A student who writes both has each value checked on its
      // own.
      if (pairs_) {
        const auto mirror = at.find({cell.second, cell.first});
        if (mirror != at.end()) covered[mirror->second] = 1;
      }
      if (!c_->costs.typed(value, right.value)) {
        // Points to the two distances to add without giving their sum, so the step stays the
        // student's to solve.
        note(c_->link(cell.first, cell.second) + " mejora, pero no a " + value + ": revise d(" + c_->name(cell.first) +
             ", " + c_->name(k_) + ") + d(" + c_->name(k_) + ", " + c_->name(cell.second) + ")");
      }
    }
    // With paired cells only i <= j is counted, so a missing A-C and C-A are reported as 1
    // distance.
    std::size_t missing = 0;
    for (std::size_t e = 0; e < expected_.size(); ++e)
      if (!covered[e] && (!pairs_ || expected_[e].i <= expected_[e].j)) ++missing;
    if (missing > 0)
      problems.push_back(missing == 1 ? std::string("falta 1 distancia que mejora")
                                      : "faltan " + FormatInteger(int(missing)) + " distancias que mejoran");
    if (!problems.empty()) {
      // With 6 problems the reply gives 4 and adds «y 2 errores más». The count of missing cells
      // was added last, so it is the first to be hidden when there are many other mistakes.
      std::string why;
      for (std::size_t p = 0; p < problems.size() && p < kListedProblems; ++p)
        why += (why.empty() ? "" : "; ") + problems[p];
      if (problems.size() > kListedProblems)
        why += "; y " + FormatInteger(int(problems.size() - kListedProblems)) + " errores más";
      return Wrong(why + ".");
    }
    // Taken before advance(), which replaces the k_ and expected_ that this text describes.
    std::string said = rightText();
    advance();
    // Read after advance(), which is what tests the diagonal; table_ already holds the negative
    // distance.
    if (record_->negativeNode) {
      const int v = record_->negativeNode;
      said += " d[" + c_->name(v) + ", " + c_->name(v) + "] = " + c_->costs.text(table_.d(v, v)) +
              " < 0: hay un ciclo de costo negativo y el método se detiene.";
    }
    return Right(said);
  }

  // Gives the rule for the current node, not the cells. Like question(), it needs an unfinished
  // practice.
  std::string hint() const override {
    const std::string& via = c_->name(k_);
    return "para cada par de nodos i, j distintos de " + via + ", sume d(i, " + via + ") + d(" + via +
           ", j) y compárela con d(i, j) en la tabla de distancias: la celda mejora cuando la suma es menor "
           "(estrictamente). Sólo sirven las filas con ruta hasta " +
           via + " y las columnas con ruta desde " + via + ".";
  }

  // Follows the form of kCellsForm and names a pair of mirrored cells once, which check() accepts
  // as both.
  std::string methodAnswer() const override {
    std::string text;
    for (const FloydCell& cell : expected_) {
      if (pairs_ && cell.i > cell.j) continue;
      text += (text.empty() ? "" : "; ") + c_->answerLink(cell.i, cell.j) + " " + c_->costs.text(cell.value);
    }
    return text.empty() ? "ninguna" : text;
  }

  StepsDocument stepsSoFar() const override { return FloydSteps(record_); }

 private:
  // Explains a cell that is not in expected_. The tests run in this order because the sum can be
  // shown only when both halves exist, and table_ still holds the distances before the step.
  std::string notImproving(int a, int b) const {
    const std::string cell = c_->link(a, b);
    const std::string& via = c_->name(k_);
    if (a == k_ || b == k_) return cell + " no cambia al pasar por " + via + ": esa ruta empieza o termina en " + via;
    if (!table_.finite(a, k_)) return cell + " no mejora: todavía no hay ruta de " + c_->name(a) + " a " + via;
    if (!table_.finite(k_, b)) return cell + " no mejora: todavía no hay ruta de " + via + " a " + c_->name(b);
    const PracticeLength sum = c_->costs.sum(table_.d(a, k_), table_.d(k_, b));
    const std::string now = table_.finite(a, b) ? c_->costs.text(table_.d(a, b)) : std::string("∞");
    return cell + " no mejora: d(" + c_->name(a) + ", " + via + ") + d(" + via + ", " + c_->name(b) +
           ") = " + c_->costs.text(table_.d(a, k_)) + " + " + c_->costs.text(table_.d(k_, b)) + " = " +
           c_->costs.text(sum) + " no es menor que d(" + c_->name(a) + ", " + c_->name(b) + ") = " + now;
  }

  // Lists up to 12 cells with their new distances and beyond that gives only their number; a
  // mirrored pair counts as one, with «en los dos sentidos» saying so.
  std::string rightText() const {
    const std::string& via = c_->name(k_);
    std::vector<std::string> cells;
    for (const FloydCell& cell : expected_)
      if (!pairs_ || cell.i <= cell.j)
        cells.push_back(c_->link(cell.i, cell.j) + " (" + c_->costs.text(cell.value) + ")");
    if (cells.empty()) return "Pasar por " + via + " no mejora ninguna distancia.";
    const std::string both = pairs_ ? ", en los dos sentidos" : "";
    if (cells.size() > kListedCells)
      return "Al pasar por " + via + " mejoran " + FormatInteger(int(cells.size())) + " distancias" + both + ".";
    return std::string(cells.size() == 1 ? "Mejora " : "Mejoran ") + practice::JoinedWithAnd(cells) + both + ".";
  }

  // Closes the step for k_: the table and the record take the expected cells, then the next node's
  // cells are worked out. The improvements must be applied under the old k_, since that number
  // goes into the via table.
  void advance() {
    Apply(table_, expected_, k_);
    // Copies the record instead of changing it, because steps documents already handed out share
    // the old one.
    auto record = std::make_shared<FloydRecord>(*record_);
    record->improved.push_back(expected_);
    record->negativeNode = NegativeDiagonal(*c_, table_);
    ++k_;
    // With n = 3 the third right answer makes k_ 4 and ends the practice; a negative diagonal ends
    // it earlier, whatever nodes remain.
    record->finished = record->negativeNode != 0 || k_ > c_->n;
    record_ = record;
    expected_.clear();
    if (!record_->finished) expected_ = ImprovedThrough(*c_, table_, k_);
  }

  // Must stay declared before table_, whose initialiser reads *c_; members are initialised in the
  // order of declaration.
  std::shared_ptr<const PracticeContext> c_;
  // Holds the distances with nodes 1 to k_ - 1 already tried, so it is the table the student works
  // from.
  FloydTable table_;
  int k_ = 1;
  bool pairs_ = false;  // symmetric costs: a cell and its mirror improve together, named once
  // The answer to the current question, computed from table_ for k_; empty when nothing improves
  // and once the practice is finished.
  std::vector<FloydCell> expected_;
  std::shared_ptr<const FloydRecord> record_;
};

// ---------------------------------------------------------------- Dijkstra

struct DijkstraLabels {
  // The vectors are indexed by node, with slot 0 unused. A label counts only where reached is set,
  // and it is temporary until fixed is set as well.
  std::vector<PracticeLength> label;
  std::vector<char> reached;
  std::vector<char> fixed;
  // The node whose link gave the present label; it stays 0 for the origin, where a path ends.
  std::vector<int> predecessor;
};

// One answered step, with a full copy of the labels after it. Unlike Floyd's steps, these can be
// drawn directly, without replaying the earlier ones.
struct DijkstraFix {
  int node = 0;
  PracticeLength label;
  int methodNode = 0;  // the node the method's rule fixes: another of least label when the student chose a tie
  std::vector<int> updated;
  DijkstraLabels after;
};

// One fix per right answer, in order; finished is set only after a fix has been added, so a
// finished record is never without one.
struct DijkstraRecord {
  std::shared_ptr<const PracticeContext> context;
  std::vector<DijkstraFix> fixes;
  bool finished = false;
};

std::string FixTitle(const PracticeContext& c, int k, const DijkstraFix& f) {
  return "Paso " + FormatInteger(k) + ": Se fija " + c.name(f.node) + " con d = " + c.costs.text(f.label);
}

// Draws the labels from the step's own copy, so later steps do not show in it. An unreached node
// gets «∞» in place of the zero stored for it.
StepTable LabelTable(const PracticeContext& c, const DijkstraFix& f) {
  StepTable table;
  table.caption = "Etiquetas después del paso";
  table.rows.push_back({{"Nodo", CellRole::Heading}, {"d", CellRole::Heading}, {"Etiqueta", CellRole::Heading}});
  for (int v = 1; v <= c.n; ++v) {
    const auto at = std::size_t(v);
    const bool reached = f.after.reached[at];
    const bool updated = std::find(f.updated.begin(), f.updated.end(), v) != f.updated.end();
    const CellRole role = v == f.node ? CellRole::Chosen : updated ? CellRole::Improved : CellRole::None;
    table.rows.push_back({{c.name(v), CellRole::Heading},
                          {reached ? c.costs.text(f.after.label[at]) : "∞", role},
                          {!reached            ? "—"
                           : f.after.fixed[at] ? "fija"
                                               : "temporal",
                           role}});
  }
  return table;
}

// The labels come from the copy taken after the step, so they are the lowered ones. The same
// sentence serves the reply to the student and the steps.
std::string UpdatedText(const PracticeContext& c, const DijkstraFix& f) {
  std::vector<std::string> parts;
  for (int w : f.updated) parts.push_back(c.name(w) + " (d = " + c.costs.text(f.after.label[std::size_t(w)]) + ")");
  if (parts.empty()) return "Pasar por " + c.name(f.node) + " no baja ninguna etiqueta.";
  return "Pasando por " + c.name(f.node) + (parts.size() == 1 ? " baja la etiqueta de " : " bajan las etiquetas de ") +
         practice::JoinedWithAnd(parts) + ".";
}

// Follows the predecessors back from v and turns the list round: with origin 1, predecessor[4] = 3
// and predecessor[3] = 1 it collects 4, 3, 1 and returns 1, 3, 4. An unreached node gives an empty
// path, and the length limit ends the walk even if the predecessors never led to the origin.
std::vector<int> DijkstraPath(const DijkstraLabels& l, int origin, int v, int n) {
  if (!l.reached[std::size_t(v)]) return {};
  std::vector<int> nodes{v};
  while (v != origin && int(nodes.size()) <= n) nodes.push_back(v = l.predecessor[std::size_t(v)]);
  std::reverse(nodes.begin(), nodes.end());
  return nodes;
}

// Index 0 is the start, 1 to the number of fixes are the answered steps, and one more index holds
// the routes once the practice is finished.
StepsDocument DijkstraSteps(const std::shared_ptr<const DijkstraRecord>& record) {
  const PracticeContext& c = *record->context;
  const int o = c.problem->origin;
  std::vector<std::string> titles{"Etiquetas iniciales"};
  for (std::size_t k = 0; k < record->fixes.size(); ++k) titles.push_back(FixTitle(c, int(k) + 1, record->fixes[k]));
  if (record->finished) titles.push_back("Rutas desde " + c.name(o));
  const int fixes = int(record->fixes.size());
  // Shares ownership of the record, so a document remains usable after later answers have replaced
  // the engine's own.
  auto build = [record, titles, fixes](int index) {
    const DijkstraRecord& r = *record;
    const PracticeContext& ctx = *r.context;
    const int origin = ctx.problem->origin;
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "Dijkstra parte de " + ctx.name(origin) +
          " con d = 0 y sin etiqueta en los demás nodos. En cada paso fija el nodo de menor etiqueta temporal (a "
          "igual etiqueta, el de número menor) y, desde él, baja la etiqueta de cada vecino no fijado a la que "
          "ofrece pasar por él."));
      step.blocks.push_back(StepBlock::Of(ctx.costTable()));
      return step;
    }
    if (index <= fixes) {
      const DijkstraFix& f = r.fixes[std::size_t(index - 1)];
      // The two differ only when the student fixed another node of equal label; the note explains
      // why the order departs from the method's.
      if (f.methodNode != f.node)
        step.blocks.push_back(StepBlock::Sentence("El método habría fijado " + ctx.name(f.methodNode) +
                                                  ", el de número menor con la misma etiqueta; la práctica sigue "
                                                  "desde " +
                                                  ctx.name(f.node) + "."));
      step.blocks.push_back(StepBlock::Sentence(UpdatedText(ctx, f)));
      step.blocks.push_back(StepBlock::Of(LabelTable(ctx, f)));
      return step;
    }
    // back() is valid here: the index beyond the fixes has a title only in a finished record,
    // which has at least one fix. Its labels are the final ones.
    const DijkstraLabels& labels = r.fixes.back().after;
    for (int v = 1; v <= ctx.n; ++v) {
      if (v == origin) continue;
      const std::vector<int> path = DijkstraPath(labels, origin, v, ctx.n);
      step.blocks.push_back(
          StepBlock::Key("d[" + ctx.name(v) + "] = " +
                         (path.empty() ? std::string("∞: no se alcanza")
                                       : ctx.costs.text(labels.label[std::size_t(v)]) + ": " + ctx.chain(path))));
    }
    step.blocks.push_back(StepBlock::Sentence(
        "Ninguna ruta se puede acortar: para cada enlace i → j, d[j] ≤ d[i] + c(i, j). Un nodo se fija cuando su "
        "etiqueta es la menor de las temporales, y como ningún costo es negativo, ninguna ruta por nodos no fijados "
        "puede llegar más barata."));
    return step;
  };
  return StepsDocument("Ruta más corta desde " + c.name(o) + " (Dijkstra)", titles, build);
}

// Keeps the labels and lets the student fix any node of least temporary label, not just the one
// the method would take. The expected node is worked out from the labels whenever it is needed, so
// there is no stored answer to keep in step.
class DijkstraPractice final : public PracticeEngine {
 public:
  explicit DijkstraPractice(std::shared_ptr<const PracticeContext> context) : c_(std::move(context)) {
    const auto size = std::size_t(c_->n) + 1;
    labels_ = {std::vector<PracticeLength>(size), std::vector<char>(size, 0), std::vector<char>(size, 0),
               std::vector<int>(size, 0)};
    // The origin starts with the default label 0 and is the only node reached, so the ordinary
    // rule picks it first without a special case.
    labels_.reached[std::size_t(c_->problem->origin)] = 1;
    auto record = std::make_shared<DijkstraRecord>();
    record->context = c_;
    record_ = record;
  }

  bool finished() const override { return record_->finished; }

  PracticeQuestion question() const override {
    const std::string step = "Paso " + FormatInteger(int(record_->fixes.size()) + 1);
    return {step + ": ¿qué nodo se fija ahora, y con qué etiqueta?", kLabelForm, step};
  }

  // The refusals go from the most basic to the finest: already fixed, no label yet, label not the
  // least, wrong value. Nothing changes until all of them are passed.
  AnswerCheck check(const std::string& answer) override {
    if (finished()) return Wrong("la práctica terminó.");
    AnswerScanner s(PracticeContext::Readable(answer));
    const std::optional<int> node = s.reference(c_->nodes);
    if (!node) return Unreadable(Unread(s, answer), kLabelForm);
    // Connecting words between the node and its label are skipped one at a time, so «C con
    // etiqueta 7» reads like «C 7».
    std::optional<std::string> value = s.number();
    while (!value && s.word({"con", "d", "etiqueta", "igual", "de"})) value = s.number();
    if (!value || !s.atEnd()) return Unreadable(Unread(s, answer), kLabelForm);
    const int v = *node + 1;
    const auto at = std::size_t(v);
    // Not 0 here: an unfinished practice has at least one reached node that is not fixed.
    const int method = methodNode();
    // A reference into labels_, so it is meant to be read only before fixNode changes them.
    const PracticeLength& least = labels_.label[std::size_t(method)];
    if (labels_.fixed[at])
      return Wrong(c_->name(v) + " ya está fija (d = " + c_->costs.text(labels_.label[at]) +
                   "): se fija un nodo de etiqueta temporal.");
    if (!labels_.reached[at])
      return Wrong(c_->name(v) + " todavía no tiene etiqueta: ningún nodo fijo tiene un enlace hacia él.");
    // Compares labels, not nodes, so a tie is accepted. No cost is negative here, so neither of
    // two tied nodes can lower the other's label and the final distances come out the same.
    if (!c_->costs.equal(labels_.label[at], least))
      return Wrong("d(" + c_->name(v) + ") = " + c_->costs.text(labels_.label[at]) +
                   " no es la menor etiqueta temporal: d(" + c_->name(method) + ") = " + c_->costs.text(least) + ".");
    if (!c_->costs.typed(*value, least))
      return Wrong(c_->name(v) + " es un nodo que se fija ahora, pero su etiqueta no es " + *value + ".");
    // From here the answer is accepted, as this call changes labels_.
    DijkstraFix fix = fixNode(v, method);
    std::string said;
    if (method != v)
      said = "El método elige " + c_->name(method) + ", el de número menor entre los de menor etiqueta temporal; " +
             c_->name(v) + " tiene la misma. ";
    // Uses fix before it is moved into the record below.
    said += "Se fija " + c_->name(v) + " con d = " + c_->costs.text(fix.label) + ". " + UpdatedText(*c_, fix);
    auto record = std::make_shared<DijkstraRecord>(*record_);
    record->fixes.push_back(std::move(fix));
    // Asked after the new labels are in place. Nodes that cannot be reached never get a label, so
    // with 5 nodes and one out of reach the practice ends after 4 fixes.
    record->finished = methodNode() == 0;
    record_ = record;
    return Right(said);
  }

  std::string hint() const override {
    if (record_->fixes.empty()) return "el primer nodo que se fija es el origen, con etiqueta 0.";
    return "entre los nodos no fijados que ya tienen etiqueta (temporal), se fija el de menor etiqueta; las "
           "etiquetas están en la tabla del último paso.";
  }

  // Needs an unfinished practice, since methodNode() would otherwise give 0, which is no node.
  std::string methodAnswer() const override {
    const int v = methodNode();
    return c_->answerName(v) + " " + c_->costs.text(labels_.label[std::size_t(v)]);
  }

  StepsDocument stepsSoFar() const override { return DijkstraSteps(record_); }

 private:
  // The node the method fixes now: the lowest-numbered of least temporary label; 0 when none is left.
  int methodNode() const {
    int best = 0;
    for (int w = 1; w <= c_->n; ++w) {
      const auto at = std::size_t(w);
      if (labels_.fixed[at] || !labels_.reached[at]) continue;
      // Strictly less keeps the first node found among equals, which is the one with the lowest
      // number.
      if (best == 0 || c_->costs.less(labels_.label[at], labels_.label[std::size_t(best)])) best = w;
    }
    return best;
  }

  // Fixes v and lowers its neighbours' labels. v must be a reached node of least temporary label,
  // which check() has made sure of.
  DijkstraFix fixNode(int v, int method) {
    DijkstraFix fix;
    fix.node = v;
    fix.methodNode = method;
    fix.label = labels_.label[std::size_t(v)];
    labels_.fixed[std::size_t(v)] = 1;
    for (int w = 1; w <= c_->n; ++w) {
      const auto at = std::size_t(w);
      // A fixed label is final: with no negative costs, a route through v cannot be cheaper than
      // one fixed earlier.
      if (w == v || labels_.fixed[at] || !c_->costs.allowed(v, w)) continue;
      const PracticeLength through = c_->costs.sum(fix.label, c_->costs.link(v, w));
      // With label 3 and a link of 4 the offer is 7: it replaces a label of 9 but leaves one of 7
      // alone, with its predecessor, and that node is not listed as updated.
      if (!labels_.reached[at] || c_->costs.less(through, labels_.label[at])) {
        labels_.label[at] = through;
        labels_.reached[at] = 1;
        labels_.predecessor[at] = v;
        fix.updated.push_back(w);
      }
    }
    // Copied last, so that the step's table shows v as fixed and the lowered labels.
    fix.after = labels_;
    return fix;
  }

  std::shared_ptr<const PracticeContext> c_;
  DijkstraLabels labels_;
  std::shared_ptr<const DijkstraRecord> record_;
};

}  // namespace

// The empty text means that no link was refused, so the steps open with the starting table.
std::unique_ptr<PracticeEngine> MakeFloydPractice(std::shared_ptr<const PracticeContext> context) {
  return std::make_unique<FloydPractice>(std::move(context), "");
}

// Looks through every allowed link before choosing the engine. The first negative one, by rows, is
// named in the explanation; a cost of 0 does not prevent Dijkstra.
std::unique_ptr<PracticeEngine> MakeDijkstraPractice(std::shared_ptr<const PracticeContext> context) {
  const PracticeContext& c = *context;
  for (int i = 1; i <= c.n; ++i)
    for (int j = 1; j <= c.n; ++j)
      if (c.costs.allowed(i, j) && c.costs.less(c.costs.link(i, j), PracticeLength{})) {
        std::string link = c.name(i) + " → " + c.name(j) + " (" + c.problem->costTexts(i, j) + ")";
        return std::make_unique<FloydPractice>(std::move(context), std::move(link));
      }
  return std::make_unique<DijkstraPractice>(std::move(context));
}

}  // namespace nodra::distance

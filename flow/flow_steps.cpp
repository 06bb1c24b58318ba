/*
 * Turns the recorded trace of a maximum-flow run into a document of explained steps: the network,
 * one step per augmenting path, and the minimum cut. Nothing is solved again here; labels, paths
 * and amounts are read from the trace, and the flow tables come from replaying it up to a given
 * path. BuildFlowSteps puts problem, labels and trace in one shared constant object, and its
 * callback picks the builder for a step by index. The builders share the table and sentence
 * helpers, and amounts stay exact decimals until they are written as text.
 */
#include "flow/flow_steps.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "workspace/math/exact_decimal.h"
#include "workspace/numbers.h"

namespace nodra::flow {

namespace {

constexpr const char* kForward = " → ";
constexpr const char* kBackward = " ← ";

// The read-only data behind all the steps. Nodes and augmentations both count from 1 here;
// labels.rows is indexed by node directly, while the trace's vector starts at 0.
struct FlowSteps {
  FlowProblem problem;
  FlowLabels labels;
  MaxFlowTrace trace;

  int n() const { return problem.n; }
  const std::string& name(int node) const { return labels.rows[std::size_t(node)]; }
  // k = 1 reads entry 0. There is no augmentation 0, so callers that want the state before the
  // first path must treat it apart.
  const Augmentation& augmentation(int k) const { return trace.augmentations[std::size_t(k - 1)]; }
  int augmentations() const { return int(trace.augmentations.size()); }
  // Converting the stored real to an exact decimal lets capacities be compared with replayed flows
  // by plain equality, which the saturation test needs.
  ExactDecimal capacity(int i, int j) const { return ExactDecimal::FromReal6(problem.capacity(i, j)); }
};

std::string Amount(const ExactDecimal& x) { return FormatExactFlow(x); }

// An arc of a path is written backward only when all it does is return flow; one
// that returns flow and sends the rest on ahead goes forward.
const char* ArcArrow(const FlowPathArc& arc) { return arc.forward.isPositive() ? kForward : kBackward; }

// The arcs must run in order from the source, because only the end node of each is written after
// the starting name. A path that goes from A to C, returns flow to B and goes on to E reads "A → C
// ← B → E".
std::string PathText(const FlowSteps& s, const Augmentation& a) {
  std::string text = s.name(1);
  for (const FlowPathArc& arc : a.path) text += ArcArrow(arc) + s.name(arc.to);
  return text;
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (std::size_t k = 0; k < parts.size(); ++k) text += (k ? separator : "") + parts[k];
  return text;
}

// The flows once the first k augmentations are in place; k = 0 gives those before any path. With
// `netted`, opposite flows between a pair of nodes have been compensated.
Matrix<ExactDecimal> FlowsAfter(const FlowSteps& s, int k, bool netted) {
  return ReplayFlows(s.trace, s.n(), k, netted);
}

// A node-by-node table: headings in row 0 and column 0, cell(i, j) elsewhere.
template <class Cell>
StepTable NodeTable(const FlowSteps& s, std::string caption, const Cell& cell) {
  // cell is called with i and j from 1 to n, the row being the node an arc leaves and the column
  // the one it enters. It returns a whole StepCell, so the caller decides both the text and the
  // highlighting.
  StepTable table{std::move(caption), {}};
  std::vector<StepCell> head{{"", CellRole::Heading}};
  for (int j = 1; j <= s.n(); ++j) head.push_back({s.name(j), CellRole::Heading});
  table.rows.push_back(std::move(head));
  for (int i = 1; i <= s.n(); ++i) {
    std::vector<StepCell> row{{s.name(i), CellRole::Heading}};
    for (int j = 1; j <= s.n(); ++j) row.push_back(cell(i, j));
    table.rows.push_back(std::move(row));
  }
  return table;
}

StepTable CapacityTable(const FlowSteps& s) {
  return NodeTable(s, "Capacidades", [&](int i, int j) {
    const ExactDecimal c = s.capacity(i, j);
    // An empty cell stands for "no arc", as the text of the initial step tells the reader, so zero
    // capacities and the diagonal are left blank.
    return StepCell{i != j && c.isPositive() ? Amount(c) : "", CellRole::None};
  });
}

// The flows, an arc marked with `marked(i, j)` when that gives a role, else as
// saturated when it carries its whole capacity.
template <class Marked>
StepTable FlowTable(const FlowSteps& s, std::string caption, const Matrix<ExactDecimal>& flow, const Marked& marked) {
  return NodeTable(s, std::move(caption), [&](int i, int j) {
    // The caller's role is asked for first and wins: a saturated arc that lies on the path or in
    // the cut keeps that highlight, and the saturation test below applies to unmarked arcs.
    StepCell cell{flow(i, j).isPositive() ? Amount(flow(i, j)) : "", marked(i, j)};
    if (cell.text.empty() && cell.role != CellRole::None) cell.text = "0";  // flow sent back to nothing
    // Requiring positive flow keeps pairs without an arc, where flow and capacity are both 0, from
    // counting as saturated. Flow 7 on capacity 7 is marked; 6.5 is not.
    if (cell.role == CellRole::None && flow(i, j).isPositive() && flow(i, j) == s.capacity(i, j))
      cell.role = CellRole::Saturated;
    return cell;
  });
}

// The labels in the order given, the rows of `marked` nodes with `role`.
StepTable LabelTable(const FlowSteps& s, std::string caption, const std::vector<FlowNodeLabel>& labels,
                     const std::vector<bool>& marked, CellRole role) {
  StepTable table{std::move(caption),
                  {{{"Nodo", CellRole::Heading},
                    {"Etiquetado desde", CellRole::Heading},
                    {"Sentido", CellRole::Heading},
                    {"Puede llegar", CellRole::Heading}}}};
  for (const FlowNodeLabel& l : labels) {
    // `marked` is indexed by node number, not by position in `labels`, so it needs n + 1 entries
    // whatever order the labels come in.
    const CellRole r = marked[std::size_t(l.node)] ? role : CellRole::None;
    // Node 1 is where labelling starts: it has no predecessor, no direction and no limit, so its
    // `from` and `amount` are not read.
    const bool source = l.node == 1;
    table.rows.push_back({{s.name(l.node), CellRole::Heading},
                          {source ? "(origen)" : s.name(l.from), r},
                          {source ? "—" : LabelSign(l), r},
                          {source ? "∞" : Amount(l.amount), r}});
  }
  return table;
}

// Needs a non-empty netting list. It is used either where the second round begins or, if that
// round found no path, in the cut step, so a document tells of the netting at most once. With 5
// one way and 3 the other, subtracting 3 in each direction leaves 2 and 0.
std::string NettingSentence(const FlowSteps& s) {
  std::vector<std::string> pairs;
  for (const FlowNetting& pair : s.trace.netting)
    pairs.push_back("entre " + s.name(pair.i) + " y " + s.name(pair.j) + " se resta " + Amount(pair.amount) +
                    " en cada sentido");
  return "Al terminar la primera ronda se compensan los flujos que circularon en los dos sentidos entre un "
         "mismo par de nodos, como los compensa el informe: " +
         Joined(pairs, "; ") + ". El flujo neto entre cada par de nodos no cambia.";
}

Step InitialStep(const FlowSteps& s) {
  Step step{"Red inicial", {}};
  step.blocks.push_back(StepBlock::Sentence(
      "La red tiene " + std::to_string(s.n()) + " nodos. El flujo sale del origen, " + s.name(1) +
      " (el primer nodo), y llega al destino, " + s.name(s.n()) +
      " (el último). Cada celda de la tabla es la capacidad del arco que va del nodo de su fila al nodo de su "
      "columna; una celda vacía indica que no hay arco."));
  step.blocks.push_back(StepBlock::Of(CapacityTable(s)));
  step.blocks.push_back(StepBlock::Sentence(
      "El método de etiquetado busca caminos aumentantes: caminos del origen al destino por los que todavía "
      "puede pasar flujo. Cada nodo etiquetado anota desde qué nodo se lo etiquetó y cuánto flujo puede "
      "llegarle por ese camino. Cuando el destino queda etiquetado, se envía esa cantidad por el camino y se "
      "empieza de nuevo con los flujos nuevos."));
  step.blocks.push_back(StepBlock::Sentence(
      s.trace.shortestPathsOnly
          ? "Cada camino aumentante es uno de los más cortos en arcos (Edmonds y Karp): se etiqueta por capas desde "
            "el origen, en orden de número de nodo, hacia adelante por capacidad libre y hacia atrás devolviendo "
            "flujo, hasta que ningún camino llega al destino."
          : "La búsqueda tiene dos rondas. En la primera se etiqueta solo hacia adelante; cuando así ya no se llega "
            "al destino, la segunda ronda busca los caminos más cortos, que también pueden devolver flujo, hasta "
            "que no queda ninguno."));
  return step;
}

// Gives the text that opens a round, and an empty list for the iterations that open none, so the
// caller can start its step from the result either way.
std::vector<StepBlock> RoundIntroduction(const FlowSteps& s, int k) {
  std::vector<StepBlock> blocks;
  const Augmentation& a = s.augmentation(k);
  if (k == 1 && a.round == 1)
    blocks.push_back(StepBlock::Sentence(
        "Primera ronda: se etiqueta solo hacia adelante, por arcos que todavía tienen capacidad libre. En cada "
        "paso se etiqueta el nodo de menor número al que se puede llegar, desde el nodo etiquetado de menor "
        "número que llega a él; por eso el destino, que es el último nodo, se etiqueta después de todos los "
        "demás nodos a los que se llega."));
  // If the first round found 3 paths, this holds at k = 4. The shortest-path method has no change
  // of round to explain, and its search was already described in the initial step.
  if (a.round == 2 && k == s.trace.firstRoundAugmentations + 1 && !s.trace.shortestPathsOnly) {
    blocks.push_back(StepBlock::Sentence(
        "Aquí comienza la segunda ronda. Hacia adelante ya no se llega al destino, pero eso todavía no prueba "
        "que el flujo sea máximo: puede convenir devolver parte del flujo enviado antes. Ahora un nodo j "
        "también se etiqueta hacia atrás (sentido −) desde un nodo etiquetado i cuando el arco j → i lleva "
        "flujo: enviar flujo de i a j es quitarlo de ese arco, y puede llegar a j tanto como el arco lleva. Se "
        "etiqueta por capas desde el origen, de modo que cada camino tiene el menor número posible de arcos. "
        "Cuando entre i y j hay a la vez flujo que devolver en j → i y capacidad libre en i → j, la etiqueta "
        "lleva el sentido −+: puede llegar a j la suma de los dos, y el envío devuelve primero el flujo de "
        "j → i y manda el resto por i → j."));
    if (!s.trace.netting.empty()) blocks.push_back(StepBlock::Sentence(NettingSentence(s)));
  }
  return blocks;
}

// The residual network before an iteration, from which its labels are read: what
// can still go forward on each arc (capacity minus flow) and, in round 2, what can
// be returned (from i to j, the flow of j -> i). Round 1 labels forward only.
std::vector<StepBlock> ResidualBlocks(const FlowSteps& s, const Matrix<ExactDecimal>& flow, int round, bool explain) {
  std::vector<StepBlock> blocks;
  if (explain)
    blocks.push_back(StepBlock::Sentence(
        round == 1 ? "Las etiquetas se leen de la red residual. En la primera ronda solo cuenta la capacidad libre "
                     "de cada arco: su capacidad menos el flujo que ya lleva."
                   : "En la segunda ronda la red residual tiene dos partes: la capacidad libre de cada arco y el "
                     "flujo que se puede devolver. La celda de la fila i y la columna j de la segunda tabla es el "
                     "flujo del arco j → i, que un envío de i a j puede quitarle."));
  blocks.push_back(StepBlock::Of(NodeTable(s, "Capacidad libre (fila → columna)", [&](int i, int j) {
    const ExactDecimal c = s.capacity(i, j);
    const bool arc = i != j && c.isPositive();
    // A saturated arc shows a zero amount and a missing arc an empty cell, so the two can be told
    // apart. Capacity 7 with flow 5 gives 2; the comparison keeps the result from going below
    // zero.
    return StepCell{arc ? Amount(flow(i, j) < c ? c - flow(i, j) : ExactDecimal()) : "", CellRole::None};
  })));
  if (round == 2)
    blocks.push_back(
        StepBlock::Of(NodeTable(s, "Flujo que se puede devolver (de la fila a la columna)", [&](int i, int j) {
          // The indices are swapped on purpose: 3 units on the arc from j to i are what a shipment
          // from i to j can take away, so they appear in row i, column j.
          return StepCell{i != j && flow(j, i).isPositive() ? Amount(flow(j, i)) : "", CellRole::None};
        })));
  return blocks;
}

// What each backward arc of augmentation k does to the flow it sends back.
std::vector<StepBlock> BackwardSentences(const FlowSteps& s, int k, const Matrix<ExactDecimal>& before) {
  // `before` must hold the flows just before augmentation k, in the same netted or unnetted form
  // the path was found in; otherwise the "llevaba" and "ahora lleva" amounts would not match the
  // tables.
  std::vector<StepBlock> blocks;
  for (const FlowPathArc& arc : s.augmentation(k).path) {
    if (!arc.backward()) continue;
    const std::string& from = s.name(arc.from);
    const std::string& to = s.name(arc.to);
    // The flow being returned runs against the path, hence the reversed indices. If that arc
    // carried 5 and 3 are cancelled, the sentence says it carried 5 and now carries 2.
    const ExactDecimal carried = before(arc.to, arc.from);
    std::string text = "En " + from + ArcArrow(arc) + to + " se devuelve flujo: el arco " + to + kForward + from +
                       " llevaba " + Amount(carried) + " y ahora lleva " +
                       (carried == arc.cancelled ? std::string("0") : Amount(carried - arc.cancelled));
    // An arc can do both things at once: to send 7 from i to j when j to i carries 5, the 5 are
    // returned and the other 2 go forward. The arrow is then the forward one, and this clause
    // accounts for the rest.
    if (arc.forward.isPositive())
      text += "; el resto del aumento, " + Amount(arc.forward) + ", sigue por " + from + kForward + to +
              ", que tenía capacidad libre";
    blocks.push_back(StepBlock::Sentence(text + "."));
  }
  return blocks;
}

// k must lie between 1 and the number of augmentations. The blocks follow the reader's reasoning:
// residual network, labels, path, then the flows that result, with the longer explanations given
// at k = 1.
Step IterationStep(const FlowSteps& s, int k, std::string title) {
  const Augmentation& a = s.augmentation(k);
  Step step{std::move(title), RoundIntroduction(s, k)};

  std::vector<bool> onPath(std::size_t(s.n()) + 1, false);
  // The loop below marks the end node of each arc, which leaves the source out, so it is marked by
  // hand.
  onPath[1] = true;
  for (const FlowPathArc& arc : a.path) onPath[std::size_t(arc.to)] = true;
  // Paths after the first round start from compensated flows. The same flag serves the tables
  // before and after the path, so the difference between them is this path alone; otherwise the
  // first step of round 2 would mix in the netting.
  const bool netted = k > s.trace.firstRoundAugmentations;
  const Matrix<ExactDecimal> before = FlowsAfter(s, k - 1, netted);
  // With 2 first-round paths this holds at k = 1 and k = 3. When the first round has no paths,
  // both conditions name k = 1.
  const bool firstOfRound = k == 1 || k == s.trace.firstRoundAugmentations + 1;
  for (StepBlock& b : ResidualBlocks(s, before, a.round, firstOfRound)) step.blocks.push_back(std::move(b));
  if (k == 1)
    step.blocks.push_back(StepBlock::Sentence(
        "En la tabla de etiquetas, «Puede llegar» es lo más que puede llegar al nodo por el camino de sus "
        "etiquetas, y el sentido + indica que se lo etiquetó por un arco hacia adelante. Se resaltan los nodos "
        "del camino aumentante."));
  step.blocks.push_back(StepBlock::Of(LabelTable(s, "Etiquetas", a.labels, onPath, CellRole::OnPath)));
  if (k == 1)
    step.blocks.push_back(StepBlock::Sentence("El destino " + s.name(s.n()) +
                                              " queda etiquetado. El camino se lee hacia atrás, de etiqueta en "
                                              "etiqueta, desde " +
                                              s.name(s.n()) +
                                              " hasta el origen; por él se envía lo que puede llegar al destino, "
                                              "la menor cantidad disponible a lo largo del camino."));
  else
    step.blocks.push_back(StepBlock::Sentence("El destino " + s.name(s.n()) +
                                              " queda etiquetado; el camino se "
                                              "lee hacia atrás desde él."));
  step.blocks.push_back(StepBlock::Key("Camino aumentante " + std::to_string(k) + ": " + PathText(s, a) + " (aumento " +
                                       Amount(a.amount) + ")"));

  for (StepBlock& b : BackwardSentences(s, k, before)) step.blocks.push_back(std::move(b));

  // Marks arcs by their own direction, not the path's: returned flow changes the arc from `to` to
  // `from`. An arc that returns flow and also sends some ahead marks both cells.
  Matrix<char> changed(s.n() + 1, s.n() + 1, 0);
  for (const FlowPathArc& arc : a.path) {
    if (arc.forward.isPositive()) changed(arc.from, arc.to) = 1;
    if (arc.cancelled.isPositive()) changed(arc.to, arc.from) = 1;
  }
  step.blocks.push_back(
      StepBlock::Of(FlowTable(s, "Flujos después de la iteración " + std::to_string(k), FlowsAfter(s, k, netted),
                              [&](int i, int j) { return changed(i, j) ? CellRole::OnPath : CellRole::None; })));
  if (k == 1)
    step.blocks.push_back(StepBlock::Sentence(
        "En la tabla de flujos se resaltan los arcos que cambiaron con este camino; un arco que lleva toda su "
        "capacidad queda saturado."));
  step.blocks.push_back(StepBlock::Key("Flujo acumulado: " + Amount(a.value)));
  return step;
}

// Explains why the flow is maximum, using the last labelling, the one that does not reach the
// sink. It also works with no augmentations at all, when the value is 0.
Step CutStep(const FlowSteps& s) {
  Step step{"Corte mínimo", {}};
  // With no second-round path, no iteration step could mention the netting, yet the final table is
  // netted, so it is explained here.
  if (!s.trace.netting.empty() && s.augmentations() == s.trace.firstRoundAugmentations)
    step.blocks.push_back(StepBlock::Sentence(NettingSentence(s)));

  // cutSide lists node numbers; this turns it into a lookup by node for the label table and the
  // arc search, while `names` keeps the trace's order.
  std::vector<bool> inS(std::size_t(s.n()) + 1, false);
  std::vector<std::string> names;
  for (int i : s.trace.cutSide) {
    inS[std::size_t(i)] = true;
    names.push_back(s.name(i));
  }
  const std::string secondRound = s.augmentations() == s.trace.firstRoundAugmentations && !s.trace.shortestPathsOnly
                                      ? "La segunda ronda, que también etiqueta hacia atrás, no encuentra ningún "
                                        "camino. "
                                      : "";
  step.blocks.push_back(
      StepBlock::Sentence(secondRound +
                          "Ya no hay camino aumentante: desde el origen solo se pueden etiquetar los nodos de S, y el "
                          "destino " +
                          s.name(s.n()) + " no está entre ellos."));
  step.blocks.push_back(StepBlock::Of(LabelTable(s, "Última etiquetación", s.trace.finalLabels, inS, CellRole::InCut)));

  std::vector<std::string> cutArcs;
  ExactDecimal cutCapacity;
  Matrix<char> inCut(s.n() + 1, s.n() + 1, 0);
  for (int i = 1; i <= s.n(); ++i)
    for (int j = 1; j <= s.n(); ++j)
      if (i != j && inS[std::size_t(i)] && !inS[std::size_t(j)] && s.problem.capacity(i, j) > 0) {
        inCut(i, j) = 1;
        // The capacities are added as exact decimals, so 95.05 and 4.95 make 100 with no rounding
        // left over. Arcs that enter S are not counted: a cut's capacity is that of the arcs
        // leaving it.
        cutCapacity += s.capacity(i, j);
        cutArcs.push_back(s.name(i) + kForward + s.name(j) + " (" + Amount(s.capacity(i, j)) + ")");
      }
  // The last augmentation holds the accumulated value, so no sum over paths is needed; without
  // augmentations back() would have nothing to read.
  const ExactDecimal value = s.trace.augmentations.empty() ? ExactDecimal() : s.trace.augmentations.back().value;
  step.blocks.push_back(StepBlock::Key("Corte mínimo: S = {" + Joined(names, ", ") + "}"));
  step.blocks.push_back(StepBlock::Key("Arcos del corte: " + (cutArcs.empty() ? "ninguno" : Joined(cutArcs, ", "))));
  // The sum comes from the arcs just found and the equality from the theorem of maximum flow and
  // minimum cut, so it rests on cutSide being the set left by the final labelling.
  step.blocks.push_back(StepBlock::Key("Capacidad del corte = " + Amount(cutCapacity) + " = Flujo máximo"));
  if (cutArcs.empty())
    step.blocks.push_back(StepBlock::Sentence(
        "Ningún arco con capacidad sale de S: no hay camino del origen al destino, y el flujo máximo es 0."));
  else
    step.blocks.push_back(StepBlock::Sentence(
        "Todo arco del corte va saturado y ningún arco que entra en S lleva flujo. Todo flujo del origen al "
        "destino tiene que cruzar el corte, así que ninguno puede ser mayor que su capacidad; el flujo hallado, " +
        Amount(value) + ", la alcanza, y por eso es máximo."));
  // Netted flows are asked for whether or not round 2 added a path, so the table shows the
  // compensated flows. Cut arcs are marked as such even though they are saturated too.
  step.blocks.push_back(
      StepBlock::Of(FlowTable(s, "Flujo máximo", FlowsAfter(s, s.augmentations(), true),
                              [&](int i, int j) { return inCut(i, j) ? CellRole::InCut : CellRole::None; })));
  step.blocks.push_back(StepBlock::Sentence("En la tabla se resaltan los arcos del corte."));
  return step;
}

}  // namespace

StepsDocument BuildFlowSteps(const FlowProblem& problem, const FlowLabels& labels, MaxFlowTrace trace) {
  // The callbacks given to the document are used after this function returns, so they hold the
  // data through a shared pointer instead of referring to the arguments.
  auto steps = std::make_shared<const FlowSteps>(FlowSteps{problem, labels, std::move(trace)});
  std::vector<std::string> titles{"Red inicial"};
  for (int k = 1; k <= steps->augmentations(); ++k)
    titles.push_back("Iteración " + std::to_string(k) + ": " + PathText(*steps, steps->augmentation(k)));
  titles.push_back("Corte mínimo");
  // Step 0 is the network, steps 1 to last - 1 are the iterations and `last` is the cut, so an
  // iteration's step index is also its augmentation number. With 3 paths there are 5 titles and
  // last is 4.
  const int last = int(titles.size()) - 1;
  StepsDocument document("Flujo máximo", titles, [steps, titles, last](int k) {
    if (k == 0) return InitialStep(*steps);
    if (k == last) return CutStep(*steps);
    return IterationStep(*steps, k, titles.at(std::size_t(k)));
  });
  // A large export keeps the first and last iterations: each writes the labels and
  // node tables of the residual network (one in the first round, two in the
  // second) and of the flows.
  const std::size_t square = std::size_t(steps->n() + 1) * std::size_t(steps->n() + 1);
  const std::size_t labelCells = 4 * std::size_t(steps->n() + 1);
  // Weights are table cells. For 4 nodes a node table has 25 cells and the labels are taken as 20,
  // so a second-round iteration weighs 95 and a first-round one 70.
  std::vector<std::size_t> weights(titles.size(), 3 * square + labelCells);
  for (int k = 1; k <= steps->trace.firstRoundAugmentations && k < last; ++k)
    weights[std::size_t(k)] = 2 * square + labelCells;
  weights.front() = square;
  std::vector<StepRange> runs;
  // Iterations alone may be folded, so the network and the cut stay in the export. Without paths
  // last is 1 and there is no run to offer.
  if (last > 1) runs.push_back({1, last - 1});
  document.setFolding(std::move(runs), std::move(weights), [steps](StepRange left) {
    const int count = left.last - left.first + 1;
    // The accumulated flow just before the gap is that of the preceding iteration, or 0 when the
    // gap starts at the first. If iterations 4 to 9 are left out, count is 6 and the sentence goes
    // from the value after 3 to the value after 9.
    const std::string before = left.first > 1 ? Amount(steps->augmentation(left.first - 1).value) : "0";
    return (count == 1 ? "Iteración " + std::to_string(left.first) + ": un camino aumentante más"
                       : "Iteraciones " + std::to_string(left.first) + " a " + std::to_string(left.last) + ": " +
                             std::to_string(count) + " caminos aumentantes más") +
           ", con los que el flujo acumulado pasa de " + before + " a " + Amount(steps->augmentation(left.last).value) +
           (count == 1 ? ". Aquí no se muestra para que el documento no sea demasiado largo; la ventana de pasos "
                         "lo muestra."
                       : ". Aquí no se muestran para que el documento no sea demasiado largo; la ventana de pasos "
                         "muestra cada uno.");
  });
  return document;
}

}  // namespace nodra::flow

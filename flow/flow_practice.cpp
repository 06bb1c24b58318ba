/*
 * Runs a practice session on one maximum-flow problem, asking for a path, then the amount it
 * carries, until no path is left, and then for a minimum cut and its capacity. The constructor
 * prepares the first path; an accepted amount changes the flow and prepares the next path or the
 * cut. The flow follows the student's path even where the method would take another, so later
 * questions depend on earlier answers. What was sent is recorded in a trace, from which the steps
 * shown so far are built. Amounts are exact decimals, so comparing a cut with the flow needs no
 * tolerance.
 */
#include "flow/flow_practice.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flow/flow_steps.h"
#include "flow/max_flow_trace.h"
#include "workspace/answer_scanner.h"
#include "workspace/math/exact_decimal.h"
#include "workspace/matrix.h"

namespace nodra::flow {

namespace {

constexpr const char* kArrow = " → ";
constexpr const char* kPathForm = "los nodos en orden, del origen al destino, separados por espacios o por flechas";
constexpr const char* kAmountForm = "un número, con coma o punto decimal";
constexpr const char* kSetForm = "los nodos de S, separados por espacios o por comas";
constexpr std::size_t kQuotedBytes = 40;

// What the student typed, for "no se entiende «...»": at most kQuotedBytes, cut
// between two UTF-8 characters.
std::string Quoted(const std::string& text) {
  if (text.size() <= kQuotedBytes) return text;
  // The loop steps back while the first byte to be dropped continues a character. If a two-byte
  // character fills bytes 39 and 40, byte 40 is such a byte, so the cut moves to 39 and the whole
  // character goes.
  std::size_t end = kQuotedBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
  return text.substr(0, end) + "…";
}

AnswerCheck Unreadable(const std::string& rest, const char* form) {
  return {Verdict::Unreadable, "no se entiende «" + Quoted(rest) + "»: escriba " + form + "."};
}
AnswerCheck Wrong(std::string why) { return {Verdict::Wrong, std::move(why)}; }
AnswerCheck Right(std::string what) { return {Verdict::Right, std::move(what)}; }

// -1, 0 or 1 as canonical decimal `a` (CanonicalDecimal's form) is below, equal to
// or above the non-negative canonical decimal `b`.
int CompareDecimals(const std::string& a, const std::string& b) {
  if (!a.empty() && a[0] == '-') return -1;
  auto split = [](const std::string& x) {
    const std::size_t point = x.find('.');
    return point == std::string::npos ? std::make_pair(x, std::string())
                                      : std::make_pair(x.substr(0, point), x.substr(point + 1));
  };
  auto [ai, af] = split(a);
  auto [bi, bf] = split(b);
  // Canonical integer parts have no leading zeros, so the longer one is larger (10 above 9), and
  // between equal lengths string order is numeric order.
  if (ai.size() != bi.size()) return ai.size() < bi.size() ? -1 : 1;
  if (ai != bi) return ai < bi ? -1 : 1;
  // Zeros bring both fractions to one width: 2.5 against 2.45 compares "50" with "45", and a
  // missing fraction counts as zeros.
  const std::size_t width = std::max(af.size(), bf.size());
  af.resize(width, '0');
  bf.resize(width, '0');
  return af == bf ? 0 : af < bf ? -1 : 1;
}

// A labelling of the nodes: who labelled whom, in the order labelled.
struct Labelling {
  std::vector<int> from;   // per node: -1 unlabelled, 0 the source, else the node it was labelled from
  std::vector<int> order;  // the labelled nodes, source first
  bool reachesSink = false;
};

// The phase alternates between Path and Amount, then passes through CutSet and CutCapacity to
// Done; the round goes from 1 to 2 and never back. The problem and the labels are held as copies,
// so the engine does not depend on the caller's objects. The first node is the source and node n_
// the sink, which needs n_ to be at least 2.
class FlowPractice final : public PracticeEngine {
 public:
  FlowPractice(const FlowProblem& problem, const FlowLabels& labels, FlowPracticeMethod method)
      : problem_(problem),
        labels_(labels),
        n_(problem.n),
        capacity_(problem.n + 1, problem.n + 1),
        flow_(problem.n + 1, problem.n + 1),
        infinity_(ExactDecimal::FromReal6(kFlowInfinity)) {
    for (int i = 1; i <= n_; ++i) {
      // Node i lands at index i - 1 here, which is why readNodes adds 1 to the index the scanner
      // returns.
      nodes_.labels.push_back(labels_.rows.at(std::size_t(i)));
      for (int j = 1; j <= n_; ++j)
        if (i != j) capacity_(i, j) = ExactDecimal::FromReal6(problem.capacity(i, j));  // negative -> 0
    }
    nodes_.prefixes = {"nodo"};
    // Starting in round 2 skips the forward labelling and the netting; no flow has been sent yet,
    // so there is nothing to net.
    if (method == FlowPracticeMethod::ShortestPaths) {
      round_ = 2;
      trace_.shortestPathsOnly = true;
    }
    // This comes last because the search reads the capacities, the round and the zero flow set up
    // above, and because question and hint expect a prepared phase.
    prepareNextPath();
  }

  bool finished() const override { return phase_ == Phase::Done; }

  PracticeQuestion question() const override {
    // The trace holds only completed augmentations, so the one being asked about is the next
    // number: after two sends this reads 3.
    const std::string iteration = "Iteración " + std::to_string(trace_.augmentations.size() + 1);
    switch (phase_) {
      case Phase::Path:
        return {"¿Por qué camino de " + name(1) + " a " + name(n_) + " puede pasar todavía flujo?", kPathForm,
                iteration};
      case Phase::Amount: return {"¿Cuánto flujo se envía por " + pathText(chosen_) + "?", kAmountForm, iteration};
      case Phase::CutSet:
        return {"Ya no hay camino aumentante: el flujo, " + FormatExactFlow(value_) +
                    ", es máximo. ¿Qué nodos forman el conjunto S del corte mínimo?",
                kSetForm, "Corte mínimo"};
      case Phase::CutCapacity:
        return {"¿Cuál es la capacidad del corte S = {" + setText(chosenSet_) + "}?", kAmountForm, "Corte mínimo"};
      case Phase::Done: break;
    }
    return {};
  }

  // Only an accepted answer changes the phase or the flow. After a wrong or unreadable one the
  // same question stands, and the expected amount, computed again from the unchanged flow, is the
  // same.
  AnswerCheck check(const std::string& answer) override {
    switch (phase_) {
      case Phase::Path: return checkPath(answer);
      case Phase::Amount: return checkAmount(answer, bottleneck(chosen_), true);
      case Phase::CutSet: return checkCut(answer);
      case Phase::CutCapacity: return checkAmount(answer, cutCapacity(chosenSet_), false);
      case Phase::Done: break;
    }
    return Wrong("la práctica terminó.");
  }

  std::string hint() const override {
    switch (phase_) {
      case Phase::Path: {
        // The method's path has at least two nodes, since it runs from node 1 to a different node
        // n_, so both indices exist.
        const std::string start = name(methodPath_[0]) + kArrow + name(methodPath_[1]);
        if (round_ == 1)
          return "en la primera ronda el método etiqueta solo hacia adelante, por arcos con capacidad libre, el "
                 "nodo de menor número primero; su camino empieza por " +
                 start + ".";
        return "etiquete por capas desde " + name(1) +
               ", hacia adelante por capacidad libre o hacia atrás por un arco que lleva flujo; el camino del "
               "método tiene " +
               std::to_string(methodPath_.size() - 1) + " arcos y empieza por " + start + ".";
      }
      case Phase::Amount:
        return "es lo menos que tienen libre los arcos del camino: la capacidad que le queda a cada arco hacia "
               "adelante o, en uno que se recorre hacia atrás, el flujo que se le puede devolver.";
      case Phase::CutSet:
        return "S es el origen y los nodos que todavía se pueden etiquetar desde él; el destino queda fuera.";
      case Phase::CutCapacity: return "sume las capacidades de los arcos que van de un nodo de S a un nodo fuera de S.";
      case Phase::Done: break;
    }
    return "la práctica terminó.";
  }

  std::string methodAnswer() const override {
    switch (phase_) {
      case Phase::Path: return readableNodes(methodPath_, kArrow);
      case Phase::Amount: return amountAnswer(bottleneck(chosen_));
      case Phase::CutSet: return readableNodes(trace_.cutSide, ", ");
      case Phase::CutCapacity: return amountAnswer(cutCapacity(chosenSet_));
      case Phase::Done: break;
    }
    return {};
  }

  StepsDocument stepsSoFar() const override {
    MaxFlowTrace trace = trace_;
    // The trace gets its first-round count only when round 1 ends. Until then the copy is given
    // the number of augmentations so far, all of which belong to that round.
    if (round_ == 1) trace.firstRoundAugmentations = int(trace.augmentations.size());
    const StepsDocument whole = BuildFlowSteps(problem_, labels_, std::move(trace));
    // The steps built from the trace may go further than the student has, so only the opening step
    // and one for each augmentation are shown, plus one more when the practice is finished. After
    // two sends that makes 3 steps, and 4 once both cut questions are answered.
    const int shown = 1 + int(trace_.augmentations.size()) + (finished() ? 1 : 0);
    std::vector<std::string> titles;
    titles.reserve(std::size_t(shown));
    for (int k = 0; k < shown; ++k) titles.push_back(whole.stepTitle(k));
    // The lambda holds its own copy of the whole document, so the result can still produce its
    // steps after this engine has moved on or is gone.
    return StepsDocument(whole.title(), std::move(titles), [whole](int k) { return whole.step(k); });
  }

 private:
  enum class Phase { Path, Amount, CutSet, CutCapacity, Done };

  const std::string& name(int node) const { return labels_.rows[std::size_t(node)]; }

  ExactDecimal spare(int i, int j) const {
    return flow_(i, j) < capacity_(i, j) ? capacity_(i, j) - flow_(i, j) : ExactDecimal();
  }
  // What can go from i to j now. Round 1 goes forward while an arc has capacity
  // left, as the method's first round labels; only an arc without any returns flow.
  ExactDecimal room(int i, int j) const {
    // With capacity 8, a flow of 5 from i to j and 2 from j to i, 3 is free: round 1 gives 3,
    // round 2 gives 3 + 2 = 5. With no free capacity left, both rounds give 2.
    const ExactDecimal left = spare(i, j);
    if (round_ == 1) return left.isPositive() ? left : flow_(j, i);
    return left + flow_(j, i);
  }
  // For two different nodes this is true exactly when room is positive, in either round. A student
  // may therefore go backward in round 1 where the forward labelling would not, and the bottleneck
  // of an accepted path is above zero.
  bool hasRoom(int i, int j) const { return i != j && (spare(i, j).isPositive() || flow_(j, i).isPositive()); }

  // Round 1: the lowest-numbered node reachable forward from a labelled node, from
  // the lowest-numbered labelled node that reaches it, until the sink (the highest
  // number, so labelled after every other node reached) or nothing more.
  Labelling labelForward() const {
    Labelling l{std::vector<int>(std::size_t(n_) + 1, -1), {1}, false};
    // The 0 marks the source as labelled and also ends the walk back from the sink in
    // takeMethodPath.
    l.from[1] = 0;
    // The flow does not change while labelling, so the arcs with free capacity are worked out once
    // and reused by every pass below.
    Matrix<char> open(n_ + 1, n_ + 1, 0);
    for (int i = 1; i <= n_; ++i)
      for (int j = 1; j <= n_; ++j) open(i, j) = char(i != j && spare(i, j).isPositive());
    for (;;) {
      int next = 0;
      // Each pass starts again at node 2, because the node labelled last may open a lower number.
      // If node 1 reaches only 3, and 3 reaches 2, the order is 1, 3, 2.
      for (int j = 2; j <= n_ && next == 0; ++j)
        if (l.from[std::size_t(j)] < 0)
          for (int i : l.order)
            if (open(i, j)) {
              next = j;
              break;
            }
      if (next == 0) return l;
      // The order list follows the labelling, not the node numbers, so the labeller is searched
      // for again from node 1 upward. The search ends because the pass above found a labelled node
      // with an open arc to this one.
      int from = 1;
      while (l.from[std::size_t(from)] < 0 || !open(from, next)) ++from;
      l.from[std::size_t(next)] = from;
      l.order.push_back(next);
      if (next == n_) {
        l.reachesSink = true;
        return l;
      }
    }
  }

  // Round 2: layer by layer from the source; each layer takes, in node order,
  // every unlabelled node the previous layer reaches, labelled from the
  // lowest-numbered node of that layer that reaches it.
  Labelling labelShortest() const {
    Labelling l{std::vector<int>(std::size_t(n_) + 1, -1), {1}, false};
    l.from[1] = 0;
    std::vector<int> layer{1};
    while (!layer.empty()) {
      std::vector<int> next;
      for (int j = 2; j <= n_; ++j) {
        if (l.from[std::size_t(j)] >= 0) continue;
        // A layer is filled by rising node number, so the first node with room is also the
        // lowest-numbered. Nodes found in this pass go to the next layer and cannot label others
        // yet, which keeps paths as short as possible in arcs.
        for (int i : layer)
          if (hasRoom(i, j)) {
            l.from[std::size_t(j)] = i;
            next.push_back(j);
            break;
          }
      }
      l.order.insert(l.order.end(), next.begin(), next.end());
      if (l.from[std::size_t(n_)] >= 0) {
        l.reachesSink = true;
        return l;
      }
      layer = std::move(next);
    }
    // An empty layer means nothing more can be reached; the labelled nodes are then the source
    // side of a minimum cut.
    return l;
  }

  // A node's label as the steps show it: from whom, which way, and what can reach
  // it along the labels.
  FlowNodeLabel labelOf(int node, int from, const ExactDecimal& reachingFrom) const {
    FlowNodeLabel label;
    label.node = node;
    label.from = from;
    if (from == 0) {
      label.amount = infinity_;
      return label;
    }
    const bool forwardRoom = spare(from, node).isPositive();
    // Round 1 uses one direction only, backward when no capacity is free. In round 2 both flags
    // can be set: 3 free and 2 to return give a label that is forward and backward, with an amount
    // of up to 5.
    label.backward = round_ == 1 ? !forwardRoom : flow_(node, from).isPositive();
    label.forward = !label.backward || (round_ == 2 && forwardRoom);
    label.amount = Min(reachingFrom, room(from, node));
    return label;
  }

  std::vector<FlowNodeLabel> labelsOf(const Labelling& l) const {
    std::vector<FlowNodeLabel> labels;
    std::vector<ExactDecimal> amount(std::size_t(n_) + 1);
    // The order puts each node after the one that labelled it, so the amount read for the labeller
    // has already been stored.
    for (int node : l.order) {
      const int from = l.from[std::size_t(node)];
      labels.push_back(labelOf(node, from, from > 0 ? amount[std::size_t(from)] : infinity_));
      amount[std::size_t(node)] = labels.back().amount;
    }
    return labels;
  }

  // The labels of the student's own path: each node from the one before it.
  std::vector<FlowNodeLabel> labelsAlong(const std::vector<int>& path) const {
    std::vector<FlowNodeLabel> labels{labelOf(path[0], 0, infinity_)};
    for (std::size_t k = 1; k < path.size(); ++k) labels.push_back(labelOf(path[k], path[k - 1], labels.back().amount));
    return labels;
  }

  // The method's next path from the flow as it is, or the cut when none is left.
  void prepareNextPath() {
    // When the forward labelling misses the sink, the same call goes on to the round 2 search, so
    // the caller gets either a path or the cut and never a state between rounds.
    if (round_ == 1) {
      const Labelling l = labelForward();
      if (l.reachesSink) return takeMethodPath(l);
      // Netting changes how round 2 splits a move, not how much fits. With capacity 4 and opposing
      // flows of 3 and 1, 1 is free and 1 can be returned; after netting to 2 and 0, 2 are free.
      netOpposingFlows();
      round_ = 2;
      trace_.firstRoundAugmentations = int(trace_.augmentations.size());
    }
    const Labelling l = labelShortest();
    if (l.reachesSink) return takeMethodPath(l);
    trace_.finalLabels = labelsOf(l);
    trace_.cutSide.clear();
    // Collecting by node number keeps the cut side sorted, which checkCut needs to compare it with
    // the student's sorted set.
    for (int i = 1; i <= n_; ++i)
      if (l.from[std::size_t(i)] >= 0) trace_.cutSide.push_back(i);
    phase_ = Phase::CutSet;
  }

  void takeMethodPath(const Labelling& l) {
    // The labels are worked out now, while the flow is still the one the path was found with.
    methodLabels_ = labelsOf(l);
    methodPath_.clear();
    // The labels lead only backward, so the path is gathered from the sink to the source and then
    // reversed.
    for (int k = n_; k != 0; k = l.from[std::size_t(k)]) methodPath_.push_back(k);
    std::reverse(methodPath_.begin(), methodPath_.end());
    phase_ = Phase::Path;
  }

  // The end of round 1: flow that ran both ways between two nodes is netted.
  void netOpposingFlows() {
    for (int i = 1; i <= n_; ++i)
      for (int j = i + 1; j <= n_; ++j) {
        const ExactDecimal both = Min(flow_(i, j), flow_(j, i));
        if (both.isZero()) continue;
        trace_.netting.push_back({i, j, both});
        flow_(i, j) -= both;
        flow_(j, i) -= both;
      }
  }

  ExactDecimal bottleneck(const std::vector<int>& path) const {
    ExactDecimal amount = infinity_;
    // Each room can be taken from the flow as it stands, because a path repeats no node and so no
    // arc of it alters the room of another.
    for (std::size_t k = 1; k < path.size(); ++k) amount = Min(amount, room(path[k - 1], path[k]));
    return amount;
  }

  // Sends `amount` along the student's path and goes on as the method would.
  void send(const ExactDecimal& amount) {
    Augmentation a;
    a.round = round_;
    // The labels must be taken before the loop below changes the flow, since they record what each
    // arc could carry at the time of choosing.
    a.labels = chosen_ == methodPath_ ? methodLabels_ : labelsAlong(chosen_);
    a.amount = amount;
    for (std::size_t k = 1; k < chosen_.size(); ++k) {
      const int p = chosen_[k - 1];
      const int q = chosen_[k];
      FlowPathArc arc{p, q, {}, {}};
      if (round_ == 1 && spare(p, q).isPositive()) {
        arc.forward = amount;  // round 1 sends forward where it can, as the method's first round does
      } else {
        // Opposing flow is cancelled first and only the rest goes forward: sending 5 against a
        // flow of 2 cancels 2 and adds 3. In round 1 this branch has no free capacity, so the
        // amount is at most the opposing flow and nothing goes forward.
        arc.cancelled = Min(amount, flow_(q, p));
        arc.forward = amount - arc.cancelled;
      }
      flow_(q, p) -= arc.cancelled;
      flow_(p, q) += arc.forward;
      a.path.push_back(arc);
    }
    value_ += amount;
    a.value = value_;
    trace_.augmentations.push_back(std::move(a));
    // This comes after the flow and the trace are updated, because the search reads the new flow
    // and the end of round 1 counts the augmentations, this one included.
    prepareNextPath();
  }

  // Reads the nodes of `answer` in order; nullopt and the part not understood.
  std::optional<std::vector<int>> readNodes(const std::string& answer, std::string& notUnderstood) const {
    AnswerScanner scanner(answer);
    std::vector<int> nodes;
    while (!scanner.atEnd()) {
      const std::optional<int> node = scanner.reference(nodes_);
      if (!node) {
        notUnderstood = scanner.rest();
        return std::nullopt;
      }
      nodes.push_back(*node + 1);
    }
    // An answer without any node leaves no unread rest to quote, so the whole answer is reported.
    // Callers can therefore rely on a returned list having a first and a last element.
    if (nodes.empty()) notUnderstood = answer;
    if (nodes.empty()) return std::nullopt;
    return nodes;
  }

  AnswerCheck checkPath(const std::string& answer) {
    std::string rest;
    const std::optional<std::vector<int>> read = readNodes(answer, rest);
    if (!read) return Unreadable(rest, kPathForm);
    const std::vector<int>& path = *read;
    if (path.front() != 1) return Wrong("un camino aumentante empieza en el origen, " + name(1) + ".");
    if (path.size() < 2 || path.back() != n_)
      return Wrong("un camino aumentante termina en el destino, " + name(n_) + ".");
    // Repeats are refused before the arcs are looked at, so the loop below never meets a step from
    // a node to itself.
    std::vector<bool> seen(std::size_t(n_) + 1, false);
    for (int node : path) {
      if (seen[std::size_t(node)])
        return Wrong("el nodo " + name(node) + " aparece dos veces: un camino no repite nodos.");
      seen[std::size_t(node)] = true;
    }
    for (std::size_t k = 1; k < path.size(); ++k) {
      const int p = path[k - 1];
      const int q = path[k];
      if (hasRoom(p, q)) continue;
      const std::string forward = name(p) + kArrow + name(q);
      const std::string backward = name(q) + kArrow + name(p);
      // At this point the step has neither free capacity nor opposing flow. Which of the two arcs
      // exists then decides the explanation: none, a full forward arc, an empty reverse arc, or
      // both.
      const bool arc = capacity_(p, q).isPositive();
      const bool reverse = capacity_(q, p).isPositive();
      if (!arc && !reverse) return Wrong("no hay arco entre " + name(p) + " y " + name(q) + ".");
      if (!reverse)
        return Wrong("el arco " + forward + " no tiene capacidad libre: lleva " + FormatExactFlow(flow_(p, q)) +
                     ", toda su capacidad.");
      if (!arc)
        return Wrong("de " + name(p) + " a " + name(q) + " solo se llega hacia atrás, y el arco " + backward +
                     " no lleva flujo que devolver.");
      return Wrong("el arco " + forward + " va lleno y el arco " + backward + " no lleva flujo que devolver.");
    }
    chosen_ = path;
    phase_ = Phase::Amount;
    if (path == methodPath_) return Right("Es el camino que toma el método.");
    return Right("El método toma " + pathText(methodPath_) + ", " +
                 (round_ == 1 ? "el que da su etiquetado hacia adelante en orden de número de nodo"
                              : "uno de los más cortos en arcos, etiquetado por capas en orden de número de nodo") +
                 "; el suyo también tiene lugar en cada arco, y la práctica sigue por él.");
  }

  AnswerCheck checkAmount(const std::string& answer, const ExactDecimal& expected, bool alongPath) {
    AnswerScanner scanner(answer);
    const std::optional<std::string> typed = scanner.number();
    if (!typed || !scanner.atEnd()) return Unreadable(typed ? scanner.rest() : answer, kAmountForm);
    // Two forms are accepted, the exact digits and the number as the steps display it, so a
    // student who copies a displayed amount is not refused if the display differs from the exact
    // value. The flow is changed by the exact value in both cases.
    const std::string exact = *CanonicalDecimal(expected.toString());
    const std::optional<std::string> shown = CanonicalDecimal(FormatExactFlow(expected));
    if (*typed == exact || (shown && *typed == *shown)) {
      if (!alongPath) {
        phase_ = Phase::Done;
        return Right("La capacidad del corte, " + FormatExactFlow(expected) +
                     ", es igual al flujo: ningún flujo puede ser mayor, y este es máximo.");
      }
      const std::string path = pathText(chosen_);
      // The send comes before the message is built, so the accumulated flow it quotes includes
      // this amount. By then the next path or the cut is already prepared.
      send(expected);
      return Right("El camino " + path + " lleva " + FormatExactFlow(expected) + " más; el flujo acumulado es " +
                   FormatExactFlow(value_) + ".");
    }
    if (!alongPath) return Wrong("la suma de las capacidades de los arcos que salen de S no es " + *typed + ".");
    if (CompareDecimals(*typed, "0") <= 0) return Wrong("lo que se envía por un camino aumentante es positivo.");
    if (CompareDecimals(*typed, exact) < 0)
      return Wrong("por el camino cabe más: cada uno de sus arcos tiene lugar para más de " + *typed + ".");
    // The typed amount is above the bottleneck, so this looks for the first arc along the path
    // with less room than that and names it in the answer.
    for (std::size_t k = 1; k < chosen_.size(); ++k) {
      const int p = chosen_[k - 1];
      const int q = chosen_[k];
      const ExactDecimal r = room(p, q);
      if (CompareDecimals(*typed, *CanonicalDecimal(r.toString())) <= 0) continue;
      if (spare(p, q).isPositive())
        return Wrong("no cabe tanto: el arco " + name(p) + kArrow + name(q) + " tiene solo " + FormatExactFlow(r) +
                     " de capacidad libre" +
                     (round_ == 2 && flow_(q, p).isPositive() ? ", contando el flujo que se le puede devolver" : "") +
                     ".");
      return Wrong("no cabe tanto: el arco " + name(q) + kArrow + name(p) + " lleva " + FormatExactFlow(r) +
                   ", y eso es lo más que se le puede devolver.");
    }
    // This is reached when every arc has room for the typed amount, which leaves the source's own
    // offer, the starting value in bottleneck, as the limit.
    return Wrong("no cabe tanto por el camino.");
  }

  AnswerCheck checkCut(const std::string& answer) {
    std::string rest;
    const std::optional<std::vector<int>> read = readNodes(answer, rest);
    if (!read) return Unreadable(rest, kSetForm);
    std::vector<int> set = *read;
    // Order and repeats do not matter in a set: "3, 1, 3" becomes 1, 3. Sorting also puts the
    // source first and the sink last if they are present, which the next two tests use.
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    if (set.front() != 1) return Wrong("S contiene siempre el origen, " + name(1) + ".");
    if (set.back() == n_) return Wrong("el destino, " + name(n_) + ", queda fuera de S.");
    const ExactDecimal capacity = cutCapacity(set);
    // No cut that separates source from sink has less capacity than the flow, and equality makes
    // it minimum. Any such set is therefore accepted, not only the one the method finds.
    if (capacity != value_) {
      std::vector<bool> inS(std::size_t(n_) + 1, false);
      for (int i : set) inS[std::size_t(i)] = true;
      const std::string excess = "la capacidad de ese corte, " + FormatExactFlow(capacity) +
                                 ", es mayor que el flujo, " + FormatExactFlow(value_);
      // The flow equals what leaves S minus what enters it, so a cut with more capacity than the
      // flow has either a leaving arc with capacity to spare or an entering arc with flow. The two
      // searches look for one of each in turn.
      for (int i : set)
        for (int j = 1; j <= n_; ++j)
          if (!inS[std::size_t(j)] && spare(i, j).isPositive())
            return Wrong(excess + ": el arco " + name(i) + kArrow + name(j) + " sale de S y todavía tiene " +
                         FormatExactFlow(spare(i, j)) + " de capacidad libre.");
      for (int i : set)
        for (int j = 1; j <= n_; ++j)
          if (!inS[std::size_t(j)] && flow_(j, i).isPositive())
            return Wrong(excess + ": el arco " + name(j) + kArrow + name(i) + " entra en S con flujo.");
      return Wrong(excess + ".");
    }
    chosenSet_ = set;
    phase_ = Phase::CutCapacity;
    if (set == trace_.cutSide) return Right("S = {" + setText(set) + "}: los nodos que todavía se etiquetan.");
    return Right("El método da S = {" + setText(trace_.cutSide) +
                 "}, los nodos que todavía se etiquetan; el suyo también es un corte mínimo: su capacidad es igual "
                 "al flujo.");
  }

  ExactDecimal cutCapacity(const std::vector<int>& set) const {
    std::vector<bool> inS(std::size_t(n_) + 1, false);
    for (int i : set) inS[std::size_t(i)] = true;
    ExactDecimal total;
    // Only arcs that leave the set count. With four nodes and S = {1, 2} the sum covers 1 to 3, 1
    // to 4, 2 to 3 and 2 to 4; arcs back into S add nothing.
    for (int i : set)
      for (int j = 1; j <= n_; ++j)
        if (!inS[std::size_t(j)]) total += capacity_(i, j);
    return total;
  }

  std::string pathText(const std::vector<int>& path) const {
    std::string text;
    for (std::size_t k = 0; k < path.size(); ++k) text += (k ? kArrow : "") + name(path[k]);
    return text;
  }
  std::string setText(const std::vector<int>& set) const {
    std::string text;
    for (std::size_t k = 0; k < set.size(); ++k) text += (k ? ", " : "") + name(set[k]);
    return text;
  }

  // The nodes by their labels when that reads back as the same nodes (labels may
  // repeat, or be empty), else by their numbers.
  std::string readableNodes(const std::vector<int>& nodes, const char* separator) const {
    std::string named;
    std::string numbered;
    std::string prefixed;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      named += (k ? separator : "") + name(nodes[k]);
      numbered += (k ? separator : "") + std::to_string(nodes[k]);
      prefixed += (k ? separator : "") + ("nodo " + std::to_string(nodes[k]));
    }
    // A bare number is a label when a node is labelled so ("1" for the last node);
    // "nodo 1" is always the first.
    for (const std::string* text : {&named, &numbered}) {
      // Each candidate goes through the same reader that checks the student's answers, so the text
      // offered as the answer would name these very nodes if typed back.
      std::string rest;
      const std::optional<std::vector<int>> back = readNodes(*text, rest);
      if (back && *back == nodes) return *text;
    }
    return prefixed;
  }

  // The amount as the steps show it, when it reads back exactly; else its digits.
  static std::string amountAnswer(const ExactDecimal& amount) {
    const std::string shown = FormatExactFlow(amount);
    // If the displayed text cannot be read as a number, the comparison fails as well and the exact
    // digits are returned.
    return CanonicalDecimal(shown) == CanonicalDecimal(amount.toString()) ? shown : amount.toString();
  }

  FlowProblem problem_;
  FlowLabels labels_;
  int n_;
  LabelSet nodes_;
  Matrix<ExactDecimal> capacity_;  // 1-based; 0 where there is no arc
  Matrix<ExactDecimal> flow_;      // on the arc i -> j; in round 1 both ways of a pair may carry flow
  ExactDecimal infinity_;          // what the source offers a path
  // The sum of all amounts sent, starting from zero; checkCut compares the student's cut with it.
  ExactDecimal value_;
  int round_ = 1;
  Phase phase_ = Phase::Path;
  std::vector<int> methodPath_;  // the method's next path, while phase_ is Path
  std::vector<FlowNodeLabel> methodLabels_;
  std::vector<int> chosen_;     // the student's path, for its amount
  std::vector<int> chosenSet_;  // the student's S, for its capacity
  MaxFlowTrace trace_;          // what was done, as the steps show it
};

}  // namespace

// The engine comes back with its first question ready. The row labels must reach index n, because
// the constructor looks up one for each node.
std::unique_ptr<PracticeEngine> MakeFlowPractice(const FlowProblem& problem, const FlowLabels& labels,
                                                 FlowPracticeMethod method) {
  return std::make_unique<FlowPractice>(problem, labels, method);
}

}  // namespace nodra::flow

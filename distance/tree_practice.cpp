/*
 * Runs the practice of two minimum spanning tree methods, asking for one link per step and judging
 * it against the state reached so far. An answer is first read into a link or an immediate reply,
 * then tested against the current tree or parts; an accepted one updates that state and stores a
 * new record, while a wrong one leaves both alone. Links that tie with the method's own are
 * accepted, and the practice goes on from them. Records are copied before each change, so a steps
 * document built from an earlier one keeps its content.
 */
#include "distance/tree_practice.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <variant>

#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using practice::Right;
using practice::Unread;
using practice::Unreadable;
using practice::Wrong;

constexpr const char* kLinkForm = "un enlace, como «D-A» o «A-D», o «ninguno» si ningún enlace permitido sirve";
// Closes a connected Prim practice. It holds for the student's tree too, because check refuses a
// link dearer than the cheapest one leaving the tree at that moment.
constexpr const char* kCutProperty =
    "Cada enlace tomado fue el más barato entre el árbol de ese momento y el resto de los nodos (propiedad del "
    "corte). Todo árbol de expansión debe cruzar cada uno de esos cortes con algún enlace, y cambiarlo por el más "
    "barato nunca lo alarga: ningún árbol de expansión es más corto que este.";

// A link typed by the student: two distinct nodes, or «ninguno».
struct TypedLink {
  // When true, a and b stay 0 and must not be used as nodes.
  bool none = false;
  int a = 0;
  int b = 0;
};

// The link in `answer`, or the reply to an answer that is none.
std::variant<TypedLink, AnswerCheck> ReadTreeLink(const PracticeContext& c, const std::string& answer) {
  // The word for "none" is tested before the scanner looks for node names, so it is not reported
  // as an unknown node.
  if (practice::SaysNone(answer)) return TypedLink{true, 0, 0};
  AnswerScanner s(PracticeContext::Readable(answer));
  // The scanner's references count from 0, while the rest of the code numbers nodes from 1; hence
  // the + 1 wherever a and b are used below.
  const std::optional<int> a = s.reference(c.nodes);
  if (!a) return Unreadable(Unread(s, answer), kLinkForm);
  const std::optional<int> b = s.reference(c.nodes);
  // Leftover text after the second node makes the answer unreadable, so something like "A-B-C" is
  // not silently taken as A-B.
  if (!b || !s.atEnd()) return Unreadable(Unread(s, answer), kLinkForm);
  // Naming one node twice is readable but cannot be a link, so it counts as a wrong answer and not
  // as a form error.
  if (*a == *b) return Wrong("un enlace une dos nodos distintos, y " + c.name(*a + 1) + "-" + c.name(*b + 1) + " no.");
  return TypedLink{false, *a + 1, *b + 1};
}

// The parts of the network joined by allowed links (either way), each in node order.
std::vector<std::vector<int>> NetworkParts(const PracticeContext& c) {
  // 0 means not reached yet; otherwise it is the number of the part counted from 1, which equals
  // the size of parts when that part was opened.
  std::vector<int> part(std::size_t(c.n) + 1, 0);
  std::vector<std::vector<int>> parts;
  for (int s = 1; s <= c.n; ++s) {
    if (part[std::size_t(s)]) continue;
    parts.emplace_back();
    std::vector<int> stack{s};
    // Nodes are marked when pushed, not when popped, so a node with several reached neighbours
    // enters the stack once.
    part[std::size_t(s)] = int(parts.size());
    while (!stack.empty()) {
      const int v = stack.back();
      stack.pop_back();
      parts.back().push_back(v);
      for (int w = 1; w <= c.n; ++w)
        if (!part[std::size_t(w)] && (c.costs.allowed(v, w) || c.costs.allowed(w, v))) {
          part[std::size_t(w)] = int(parts.size());
          stack.push_back(w);
        }
    }
    // The stack yields nodes in visiting order, so they are sorted here. The parts themselves come
    // out ordered by lowest node, because s ascends: links 1-3 and 2-4 give {1, 3} and then {2,
    // 4}.
    std::sort(parts.back().begin(), parts.back().end());
  }
  return parts;
}

std::string PartsText(const PracticeContext& c, const std::vector<std::vector<int>>& parts) {
  std::vector<std::string> texts;
  texts.reserve(parts.size());
  for (const std::vector<int>& p : parts) texts.push_back(c.nodeSet(p));
  return practice::JoinedWithAnd(texts);
}

Step NotConnectedStep(const PracticeContext& c, const std::vector<std::vector<int>>& parts) {
  Step step;
  step.title = "La red no es conexa";
  step.blocks.push_back(StepBlock::Key("Partes de la red: " + PartsText(c, parts)));
  step.blocks.push_back(StepBlock::Sentence(
      "Ningún enlace permitido une dos partes distintas, así que no existe un árbol de mínima expansión: un árbol "
      "de expansión debe unir todos los nodos."));
  return step;
}

std::string LengthText(const PracticeContext& c, const std::vector<PracticeLength>& costs) {
  // Forbidden links are left out of the sum, as the report does not count them. With no links, as
  // in a network of one node, the text is that of the starting value.
  PracticeLength length;
  for (const PracticeLength& l : costs)
    if (l.forbidden == 0) length = c.costs.sum(length, l);
  return c.costs.text(length);
}

// ---------------------------------------------------------------- Prim

struct PrimLink {
  int node = 0;       // joins the tree by this link
  int neighbour = 0;  // the tree node at its other end
  // A forbidden count above 0 here marks the step in which no allowed link left the tree; titles
  // and pages test it.
  PracticeLength cost;
  int methodNode = 0;  // the method's own link, when the student chose another as cheap
  int methodNeighbour = 0;
  // Kept per step so that a page can be drawn directly from its record, without replaying the
  // practice up to it.
  std::vector<int> treeBefore;  // in node order
  // Every node outside the tree before the step, with its cheapest link into it.
  std::vector<std::pair<int, int>> candidates;  // node, neighbour
  // Runs parallel to candidates: entry k is the cost of the link in candidates[k].
  std::vector<PracticeLength> candidateCosts;
};

// The history a steps document is drawn from. Once stored in record_ it is not modified; the next
// step copies it and extends the copy.
struct PrimRecord {
  std::shared_ptr<const PracticeContext> context;
  std::vector<PrimLink> links;
  bool finished = false;
};

std::vector<int> Complement(int n, const std::vector<int>& nodes) {
  // Indexed by node number, with slot 0 unused. The second loop ascends, so the result is in node
  // order whatever the order of the input.
  std::vector<char> in(std::size_t(n) + 1, 0);
  for (int v : nodes) in[std::size_t(v)] = 1;
  std::vector<int> rest;
  for (int v = 1; v <= n; ++v)
    if (!in[std::size_t(v)]) rest.push_back(v);
  return rest;
}

std::string PrimTitle(const PracticeContext& c, int k, const PrimLink& l) {
  if (l.cost.forbidden > 0) return "Paso " + FormatInteger(k) + ": ningún enlace permitido sale del árbol";
  return "Paso " + FormatInteger(k) + ": se agrega " + c.link(l.node, l.neighbour) + " (" + c.costs.text(l.cost) + ")";
}

StepsDocument PrimSteps(const std::shared_ptr<const PrimRecord>& record) {
  const PracticeContext& c = *record->context;
  std::vector<std::string> titles{"Inicio"};
  // One forbidden link among the steps is enough to show that the network is not connected, and it
  // decides which closing title and page are used.
  bool connected = true;
  for (std::size_t k = 0; k < record->links.size(); ++k) {
    titles.push_back(PrimTitle(c, int(k) + 1, record->links[k]));
    connected = connected && record->links[k].cost.forbidden == 0;
  }
  // The closing page exists just for a finished practice, so the document has one page less while
  // questions remain.
  if (record->finished) titles.push_back(connected ? "Por qué el árbol es mínimo" : "La red no es conexa");
  const int links = int(record->links.size());
  // Holding the record by shared pointer keeps this document's steps fixed even after the practice
  // has replaced its own record with a longer one.
  auto build = [record, titles, links, connected](int index) {
    const PrimRecord& r = *record;
    const PracticeContext& ctx = *r.context;
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "Prim hace crecer el árbol desde " + ctx.name(1) +
          ": en cada paso agrega el enlace más barato entre los nodos que ya están en el árbol y los demás."));
      step.blocks.push_back(StepBlock::Of(ctx.costTable()));
      return step;
    }
    if (index <= links) {
      const PrimLink& l = r.links[std::size_t(index - 1)];
      const std::vector<int> rest = Complement(ctx.n, l.treeBefore);
      step.blocks.push_back(StepBlock::Sentence("En el árbol: " + ctx.nodeSet(l.treeBefore) + "."));
      StepTable table;
      table.caption = "Enlace más barato de cada nodo al árbol";
      table.rows.push_back({{"Nodo", CellRole::Heading}, {"Enlace", CellRole::Heading}, {"Costo", CellRole::Heading}});
      for (std::size_t k = 0; k < l.candidates.size(); ++k) {
        const auto [node, neighbour] = l.candidates[k];
        // A node can have no allowed link into the tree while others do. Its row then says
        // "ninguno" and "x" in place of the reserved link.
        const bool allowed = l.candidateCosts[k].forbidden == 0;
        const CellRole role = node == l.node ? CellRole::Chosen : CellRole::None;
        table.rows.push_back(
            {{ctx.name(node), CellRole::Heading},
             {allowed ? ctx.link(node, neighbour) : "ninguno", role},
             {allowed ? ctx.costs.text(l.candidateCosts[k]) : "x", allowed ? role : CellRole::Forbidden}});
      }
      step.blocks.push_back(StepBlock::Of(std::move(table)));
      // The page ends here for a forbidden link, because the sentences below speak of a cheapest
      // link at a real cost, which this step does not have.
      if (l.cost.forbidden > 0) {
        step.blocks.push_back(StepBlock::Sentence(
            "Ningún enlace permitido une " + ctx.nodeSet(l.treeBefore) + " con " + ctx.nodeSet(rest) +
            ": la red no es conexa. Para unir todos los nodos, el método toma el enlace prohibido " +
            ctx.link(l.node, l.neighbour) + ", que el informe marca \"** " + ctx.link(l.node, l.neighbour) +
            "\" y no suma."));
        return step;
      }
      // Differs when the student took another link of equal cost, be it to another node or to the
      // same node through another tree node.
      if (l.methodNode != l.node || l.methodNeighbour != l.neighbour)
        step.blocks.push_back(StepBlock::Sentence("El método habría tomado " +
                                                  ctx.link(l.methodNode, l.methodNeighbour) +
                                                  ", de igual costo; la práctica sigue con el enlace elegido."));
      step.blocks.push_back(StepBlock::Sentence("Se agrega " + ctx.link(l.node, l.neighbour) +
                                                ", el enlace más barato entre " + ctx.nodeSet(l.treeBefore) + " y " +
                                                ctx.nodeSet(rest) + "."));
      return step;
    }
    // Past the last step just the closing page is left. The parts are worked out from the network
    // itself, since the links taken include forbidden ones that join nothing.
    if (!connected) return NotConnectedStep(ctx, NetworkParts(ctx));
    std::vector<PracticeLength> costs;
    for (const PrimLink& l : r.links) costs.push_back(l.cost);
    step.blocks.push_back(StepBlock::Key("Longitud del árbol: " + LengthText(ctx, costs)));
    for (const PrimLink& l : r.links)
      step.blocks.push_back(StepBlock::Key(ctx.link(l.node, l.neighbour) + " (" + ctx.costs.text(l.cost) +
                                           "): el más barato entre " + ctx.nodeSet(l.treeBefore) + " y " +
                                           ctx.nodeSet(Complement(ctx.n, l.treeBefore))));
    step.blocks.push_back(StepBlock::Sentence(kCutProperty));
    return step;
  };
  return StepsDocument("Árbol de mínima expansión", titles, build);
}

// Prim's method kept incrementally. Between answers, for each node outside the tree, dist_ holds
// the cost of its cheapest link into the tree and near_ the tree end of that link; check,
// methodAnswer and take rely on this.
class PrimPractice final : public PracticeEngine {
 public:
  explicit PrimPractice(std::shared_ptr<const PracticeContext> context) : c_(std::move(context)) {
    const auto size = std::size_t(c_->n) + 1;
    inTree_.assign(size, 0);
    dist_.assign(size, PracticeLength{});
    near_.assign(size, 1);
    // The tree starts as node 1 alone, so the network needs at least one node. The initial near_
    // of 1 matches the costs read from node 1 just below.
    inTree_[1] = 1;
    for (int j = 2; j <= c_->n; ++j) dist_[std::size_t(j)] = c_->costs.link(1, j);
    auto record = std::make_shared<PrimRecord>();
    record->context = c_;
    // With a single node there is no link to ask for, so the practice is finished from the start.
    record->finished = c_->n < 2;
    record_ = record;
  }

  bool finished() const override { return record_->finished; }

  PracticeQuestion question() const override {
    const std::string step = "Paso " + FormatInteger(int(record_->links.size()) + 1);
    return {step + ": ¿qué enlace agrega Prim al árbol " + c_->nodeSet(tree()) + "?", kLinkForm, step};
  }

  AnswerCheck check(const std::string& answer) override {
    // Must come before the method's node is looked up: once all nodes are in the tree, methodNode
    // returns 0, which is no node.
    if (finished()) return Wrong("la práctica terminó.");
    const auto read = ReadTreeLink(*c_, answer);
    if (const auto* reply = std::get_if<AnswerCheck>(&read)) return *reply;
    const TypedLink typed = std::get<TypedLink>(read);
    const int p = methodNode();
    const PracticeLength& least = dist_[std::size_t(p)];
    // Tree and cut are put into words before take runs, because the replies describe the cut the
    // link crossed and not the tree after it.
    const std::vector<int> tree = this->tree();
    const std::string cut = c_->nodeSet(tree) + " y " + c_->nodeSet(Complement(c_->n, tree));
    if (typed.none) {
      if (least.forbidden == 0) return Wrong("sí hay enlaces permitidos entre " + cut + ".");
      // Takes the method's own forbidden link, so that the tree still grows by one node and the
      // practice can go on to the remaining ones.
      take(p, near_[std::size_t(p)], p);
      const PrimLink& l = record_->links.back();
      return Right("Ningún enlace permitido une " + cut +
                   ": la red no es conexa. Para unir todos los nodos, el "
                   "método toma el enlace prohibido " +
                   c_->link(l.node, l.neighbour) + " y sigue.");
    }
    // A useful link has exactly one end in the tree. Two ends inside would close a cycle, and two
    // outside would not extend the tree.
    const bool aIn = inTree_[std::size_t(typed.a)], bIn = inTree_[std::size_t(typed.b)];
    if (aIn && bIn)
      return Wrong(c_->name(typed.a) + " y " + c_->name(typed.b) +
                   " ya están en el árbol: el enlace cerraría un ciclo.");
    if (!aIn && !bIn)
      return Wrong("ni " + c_->name(typed.a) + " ni " + c_->name(typed.b) + " están en el árbol " + c_->nodeSet(tree) +
                   ": el enlace tiene que salir del árbol.");
    // From here on t is the tree end and j the joining node, whichever was typed first.
    const int t = aIn ? typed.a : typed.b;
    const int j = aIn ? typed.b : typed.a;
    if (!c_->costs.allowed(t, j)) return Wrong("el enlace " + c_->link(j, t) + " está prohibido.");
    const PracticeLength cost = c_->costs.link(t, j);
    // Just the costs are compared, so a tie with the method's link passes. If nodes 4 and 5 can
    // both join at 7, the method picks 4, but an answer joining 5 is right and 5 goes in.
    if (c_->costs.less(least, cost)) {
      if (least.forbidden > 0) return Wrong("el enlace " + c_->link(j, t) + " está prohibido.");
      return Wrong(c_->link(j, t) + " (" + c_->costs.text(cost) + ") no es el más barato entre " + cut +
                   ": hay uno de costo " + c_->costs.text(least) + ".");
    }
    // Read before take, which can give a node still outside the tree a new neighbour.
    const int methodNeighbour = near_[std::size_t(p)];
    std::string said;
    if (j != p || t != methodNeighbour)
      said = "El método elige " + c_->link(p, methodNeighbour) +
             " (a igual costo, el nodo de número menor y su vecino hallado primero); " + c_->link(j, t) +
             " cuesta lo mismo. ";
    take(j, t, p);
    said += "Se agrega " + c_->link(j, t) + " (" + c_->costs.text(cost) + "), el enlace más barato entre " + cut + ".";
    return Right(said);
  }

  std::string hint() const override {
    return "mire, para cada nodo fuera del árbol, su enlace más barato hacia un nodo del árbol " + c_->nodeSet(tree()) +
           ", y tome el más barato de todos.";
  }

  std::string methodAnswer() const override {
    const int p = methodNode();
    // Gives the same word that check accepts when no allowed link leaves the tree.
    if (dist_[std::size_t(p)].forbidden > 0) return "ninguno";
    return c_->answerLink(p, near_[std::size_t(p)]);
  }

  StepsDocument stepsSoFar() const override { return PrimSteps(record_); }

 private:
  std::vector<int> tree() const {
    std::vector<int> nodes;
    for (int v = 1; v <= c_->n; ++v)
      if (inTree_[std::size_t(v)]) nodes.push_back(v);
    return nodes;
  }

  // The node the method adds: the lowest-numbered outside node of least cost into the tree.
  int methodNode() const {
    // 0 stands for "none yet". The strict comparison keeps the earlier node on a tie, and a result
    // of 0 means the tree already holds all nodes, which take uses to end the practice.
    int p = 0;
    for (int j = 2; j <= c_->n; ++j)
      if (!inTree_[std::size_t(j)] && (p == 0 || c_->costs.less(dist_[std::size_t(j)], dist_[std::size_t(p)]))) p = j;
    return p;
  }

  // Node j joins by the link to tree node t; `method` is the node the method would have added.
  void take(int j, int t, int method) {
    PrimLink l;
    l.node = j;
    l.neighbour = t;
    l.cost = c_->costs.link(t, j);
    l.methodNode = method;
    // This and the candidate list are copied before the tree and the distances change, so the
    // record shows the choice as the student faced it.
    l.methodNeighbour = near_[std::size_t(method)];
    l.treeBefore = tree();
    for (int w = 2; w <= c_->n; ++w) {
      if (inTree_[std::size_t(w)]) continue;
      l.candidates.emplace_back(w, near_[std::size_t(w)]);
      l.candidateCosts.push_back(dist_[std::size_t(w)]);
    }
    inTree_[std::size_t(j)] = 1;
    // Only links from the new node j can improve on what is stored. If node 5 stood at 9 through
    // node 1 and link 3-5 costs 4, then once node 3 joins, node 5 stands at 4 through node 3. On
    // equal cost the older neighbour stays, which is the tie rule the reply in check mentions.
    for (int w = 2; w <= c_->n; ++w) {
      const auto at = std::size_t(w);
      if (inTree_[at]) continue;
      const PracticeLength through = c_->costs.link(j, w);
      if (c_->costs.less(through, dist_[at])) {
        dist_[at] = through;
        near_[at] = j;
      }
    }
    // The stored record may be shared with documents already handed out, so the step is added to a
    // copy that then replaces it.
    auto record = std::make_shared<PrimRecord>(*record_);
    record->links.push_back(std::move(l));
    // Evaluated after j has joined; no node left outside means the tree is complete.
    record->finished = methodNode() == 0;
    record_ = record;
  }

  std::shared_ptr<const PracticeContext> c_;
  std::vector<char> inTree_;
  std::vector<PracticeLength> dist_;  // the cheapest link from the tree to each outside node
  std::vector<int> near_;             // and the tree node at its other end
  std::shared_ptr<const PrimRecord> record_;
};

// ---------------------------------------------------------------- Kruskal

struct KruskalLink {
  int first = 0;  // first < second
  int second = 0;
  PracticeLength cost;
};

// One accepted link with what its page needs: the links passed over, the two parts as they were
// before joining, and all parts afterwards.
struct KruskalAdded {
  KruskalLink link;
  // An index into the record's order. It points at the student's own link unless another of equal
  // cost was chosen.
  int methodAt = 0;                  // the method's own link (its place in the order)
  std::vector<KruskalLink> dropped;  // the cheaper links found to close a cycle before this one
  // The parts before the merge: partFirst holds the link's lower node and partSecond its higher
  // one.
  std::vector<int> partFirst, partSecond;
  std::vector<std::vector<int>> partsAfter;
};

struct KruskalRecord {
  std::shared_ptr<const PracticeContext> context;
  // Allowed links, each with first < second, sorted by cost. It is not changed after construction,
  // so positions such as methodAt stay valid in later copies.
  std::vector<KruskalLink> order;
  std::vector<KruskalAdded> added;
  bool finished = false;
  // Turns false when the student rightly answers that no link is left; running out of links does
  // not change it by itself.
  bool connected = true;
};

std::string KruskalLinkText(const PracticeContext& c, const KruskalLink& l) {
  return c.link(l.first, l.second) + " (" + c.costs.text(l.cost) + ")";
}

StepsDocument KruskalSteps(const std::shared_ptr<const KruskalRecord>& record) {
  const PracticeContext& c = *record->context;
  std::vector<std::string> titles{"Inicio"};
  for (std::size_t k = 0; k < record->added.size(); ++k)
    titles.push_back("Paso " + FormatInteger(int(k) + 1) + ": se agrega " + KruskalLinkText(c, record->added[k].link));
  if (record->finished) titles.push_back(record->connected ? "Por qué el árbol es mínimo" : "La red no es conexa");
  const int added = int(record->added.size());
  auto build = [record, titles, added](int index) {
    const KruskalRecord& r = *record;
    const PracticeContext& ctx = *r.context;
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "Kruskal considera los enlaces permitidos de menor a mayor costo (a igual costo, el de primer nodo menor y "
          "luego el de segundo nodo menor). Agrega cada enlace que une dos partes distintas y descarta el que "
          "formaría un ciclo, hasta tener " +
          FormatInteger(ctx.n - 1) + " enlaces."));
      step.blocks.push_back(StepBlock::Of(ctx.costTable()));
      // Before the first link each node is a part of its own.
      std::vector<std::vector<int>> single;
      for (int v = 1; v <= ctx.n; ++v) single.push_back({v});
      step.blocks.push_back(StepBlock::Key("Partes: " + PartsText(ctx, single)));
      return step;
    }
    if (index <= added) {
      const KruskalAdded& a = r.added[std::size_t(index - 1)];
      // Links rejected since the previous accepted one are shown first, in the order the method
      // would have met them.
      for (const KruskalLink& d : a.dropped)
        step.blocks.push_back(StepBlock::Key("Se descarta " + KruskalLinkText(ctx, d) + ": formaría un ciclo"));
      const KruskalLink& method = r.order[std::size_t(a.methodAt)];
      if (method.first != a.link.first || method.second != a.link.second)
        step.blocks.push_back(StepBlock::Sentence("El método habría tomado " + ctx.link(method.first, method.second) +
                                                  ", de igual costo y antes en el orden; la práctica sigue con el "
                                                  "enlace elegido."));
      step.blocks.push_back(StepBlock::Sentence(ctx.link(a.link.first, a.link.second) + " une " +
                                                ctx.nodeSet(a.partFirst) + " con " + ctx.nodeSet(a.partSecond) +
                                                ", así que entra en el árbol."));
      step.blocks.push_back(StepBlock::Key("Partes: " + PartsText(ctx, a.partsAfter)));
      return step;
    }
    if (!r.connected) return NotConnectedStep(ctx, NetworkParts(ctx));
    std::vector<PracticeLength> costs;
    for (const KruskalAdded& a : r.added) costs.push_back(a.link.cost);
    step.blocks.push_back(StepBlock::Key("Longitud del árbol: " + LengthText(ctx, costs)));
    for (const KruskalAdded& a : r.added)
      step.blocks.push_back(StepBlock::Key(KruskalLinkText(ctx, a.link) +
                                           ": el más barato de los que salen de la parte de " + ctx.name(a.link.first) +
                                           " al agregarlo"));
    step.blocks.push_back(StepBlock::Sentence(
        "Cuando Kruskal agrega un enlace, todos los más baratos ya fueron considerados y quedaron dentro de alguna "
        "parte: el enlace es el más barato entre la parte de uno de sus nodos y el resto (propiedad del corte). Todo "
        "árbol de expansión cruza ese corte, y cambiar su enlace por el más barato nunca lo alarga: ningún árbol de "
        "expansión es más corto que este."));
    return step;
  };
  return StepsDocument("Árbol de mínima expansión (Kruskal)", titles, build);
}

// Kruskal's method over a list sorted once. Two nodes are connected by the chosen links exactly
// when their part_ labels are equal, so testing for a cycle is one comparison, and add relabels
// one part for each accepted link.
class KruskalPractice final : public PracticeEngine {
 public:
  explicit KruskalPractice(std::shared_ptr<const PracticeContext> context) : c_(std::move(context)) {
    auto record = std::make_shared<KruskalRecord>();
    record->context = c_;
    // Each pair is taken once with the lower node first, and forbidden links are left out, so
    // "ninguno" becomes the right answer when no listed link joins two parts.
    for (int i = 1; i <= c_->n; ++i)
      for (int j = i + 1; j <= c_->n; ++j)
        if (c_->costs.allowed(i, j)) record->order.push_back({i, j, c_->costs.link(i, j)});
    // Stable: links of equal cost keep the order (first node, second node).
    const PracticeCosts& costs = c_->costs;
    // Links 1-4 and 2-3 at cost 3 and 1-2 at cost 5 end up as 1-4, 2-3, 1-2: the tie keeps the
    // order in which the loops produced the pairs.
    std::stable_sort(record->order.begin(), record->order.end(),
                     [&costs](const KruskalLink& a, const KruskalLink& b) { return costs.less(a.cost, b.cost); });
    record->finished = c_->n < 2;
    record_ = record;
    part_.resize(std::size_t(c_->n) + 1);
    // Each node starts with its own number as label, so all parts are distinct.
    std::iota(part_.begin(), part_.end(), 0);
    dropped_.assign(record_->order.size(), 0);
  }

  bool finished() const override { return record_->finished; }

  PracticeQuestion question() const override {
    const std::string step = "Paso " + FormatInteger(int(record_->added.size()) + 1);
    return {step + ": ¿qué enlace agrega Kruskal ahora?", kLinkForm, step};
  }

  AnswerCheck check(const std::string& answer) override {
    if (finished()) return Wrong("la práctica terminó.");
    const auto read = ReadTreeLink(*c_, answer);
    if (const auto* reply = std::get_if<AnswerCheck>(&read)) return *reply;
    const TypedLink typed = std::get<TypedLink>(read);
    const int method = methodAt();
    if (typed.none) {
      if (method >= 0) return Wrong("todavía hay enlaces permitidos que unen dos partes distintas.");
      // No link is added here; the practice just ends, and the record carries the reason that
      // selects the closing page.
      auto record = std::make_shared<KruskalRecord>(*record_);
      record->finished = true;
      record->connected = false;
      record_ = record;
      return Right(
          "Ningún enlace permitido une dos partes distintas: la red no es conexa y no tiene árbol de "
          "expansión.");
    }
    // The list stores the lower node first, so the search and comparisons need the sorted pair.
    // The text keeps the order in which the student typed the nodes.
    const int i = std::min(typed.a, typed.b), j = std::max(typed.a, typed.b);
    const std::string link = c_->link(typed.a, typed.b);
    if (!c_->costs.allowed(i, j)) return Wrong("el enlace " + link + " está prohibido.");
    // Equal labels mean the chosen links already join both nodes, so a path exists to show as the
    // rest of the cycle.
    if (part_[std::size_t(i)] == part_[std::size_t(j)])
      return Wrong("el enlace " + link + " forma un ciclo con " + cyclePath(typed.a, typed.b) + ".");
    const PracticeLength cost = c_->costs.link(i, j);
    // The index cannot be -1 at this point: the typed link is allowed and joins two parts, so the
    // search finds at least that one.
    const KruskalLink& own = record_->order[std::size_t(method)];
    // A dearer link is refused, but one of equal cost passes even if it comes later in the order.
    if (c_->costs.less(own.cost, cost))
      return Wrong(link + " (" + c_->costs.text(cost) +
                   ") no es el más barato de los que no forman ciclo: hay uno de "
                   "costo " +
                   c_->costs.text(own.cost) + ".");
    std::string said;
    if (own.first != i || own.second != j)
      said = "El método elige " + c_->link(own.first, own.second) +
             " (a igual costo, el de primer nodo menor y luego el de segundo nodo menor); " + link +
             " también es de los más baratos que no forman ciclo. ";
    // Collected before add, which gives both parts the same label and would make them impossible
    // to tell apart.
    std::vector<int> partFirst = members(part_[std::size_t(i)]), partSecond = members(part_[std::size_t(j)]);
    said += "Se agrega " + link + " (" + c_->costs.text(cost) + "): une " + c_->nodeSet(partFirst) + " con " +
            c_->nodeSet(partSecond) + ".";
    add(i, j, method, std::move(partFirst), std::move(partSecond));
    return Right(said);
  }

  std::string hint() const override {
    return "recorra los enlaces de menor a mayor costo y tome el primero cuyos dos nodos están en partes distintas; "
           "el que une dos nodos de una misma parte formaría un ciclo.";
  }

  std::string methodAnswer() const override {
    const int method = methodAt();
    if (method < 0) return "ninguno";
    const KruskalLink& own = record_->order[std::size_t(method)];
    return c_->answerLink(own.first, own.second);
  }

  StepsDocument stepsSoFar() const override { return KruskalSteps(record_); }

 private:
  // The method's next link: the first in the order that joins two parts; -1 when none does.
  int methodAt() const {
    // The scan restarts from the front because a tie chosen by the student can leave an earlier
    // link still usable. Links inside one part are passed over.
    for (std::size_t k = 0; k < record_->order.size(); ++k) {
      const KruskalLink& l = record_->order[k];
      if (part_[std::size_t(l.first)] != part_[std::size_t(l.second)]) return int(k);
    }
    return -1;
  }

  std::vector<int> members(int part) const {
    std::vector<int> nodes;
    for (int v = 1; v <= c_->n; ++v)
      if (part_[std::size_t(v)] == part) nodes.push_back(v);
    return nodes;
  }

  std::vector<std::vector<int>> parts() const {
    std::vector<std::vector<int>> all;
    // Maps a part's label to its place in the result, with -1 for a label not met yet. As nodes
    // are visited in ascending order, the parts come out by lowest node and are sorted inside.
    std::vector<int> index(std::size_t(c_->n) + 1, -1);
    for (int v = 1; v <= c_->n; ++v) {
      const int p = part_[std::size_t(v)];
      if (index[std::size_t(p)] < 0) {
        index[std::size_t(p)] = int(all.size());
        all.emplace_back();
      }
      all[std::size_t(index[std::size_t(p)])].push_back(v);
    }
    return all;
  }

  // The links of the tree so far that join a to b: "B-C y C-E".
  std::string cyclePath(int a, int b) const {
    // Breadth-first search from a over the accepted links. An entry holds the node it was reached
    // from and 0 means unreached; a points to itself so that it is not entered again.
    std::vector<int> from(std::size_t(c_->n) + 1, 0);
    from[std::size_t(a)] = a;
    std::vector<int> queue{a};
    for (std::size_t q = 0; q < queue.size(); ++q) {
      // Copied out by value, because pushing into queue inside the loop can move its storage.
      const int v = queue[q];
      for (const KruskalAdded& added : record_->added) {
        // The other end of the link if it touches v, or 0 if it does not; 0 is free for this
        // because nodes count from 1.
        const int u = added.link.first == v ? added.link.second : added.link.second == v ? added.link.first : 0;
        if (u == 0 || from[std::size_t(u)] != 0) continue;
        from[std::size_t(u)] = v;
        queue.push_back(u);
      }
    }
    std::vector<std::string> links;
    // Walks back from b to a, so the links come out in reverse. For a = 2 and b = 5 over links 2-3
    // and 3-5 it collects 3-5 and then 2-3, and the reversal below restores the path order.
    for (int v = b; v != a && from[std::size_t(v)] != 0;) {
      const int u = from[std::size_t(v)];
      links.push_back(c_->link(u, v));
      v = u;
    }
    std::reverse(links.begin(), links.end());
    return practice::JoinedWithAnd(links);
  }

  void add(int i, int j, int method, std::vector<int> partFirst, std::vector<int> partSecond) {
    auto record = std::make_shared<KruskalRecord>(*record_);
    KruskalAdded a;
    a.methodAt = method;
    a.partFirst = std::move(partFirst);
    a.partSecond = std::move(partSecond);
    // Finds the place of the link in the order. The search relies on i < j and on the link being
    // allowed, both settled in check before the call.
    std::size_t at = 0;
    while (at < record->order.size() && (record->order[at].first != i || record->order[at].second != j)) ++at;
    a.link = record->order[at];
    // The links before it in the order that already lie inside one part will never join two.
    for (std::size_t k = 0; k < at; ++k) {
      const KruskalLink& l = record->order[k];
      // Tested before the two parts are merged, so it covers links that were already useless. An
      // earlier link of equal cost that still joins two parts is not marked and remains available.
      if (!dropped_[k] && part_[std::size_t(l.first)] == part_[std::size_t(l.second)]) {
        dropped_[k] = 1;
        a.dropped.push_back(l);
      }
    }
    dropped_[at] = 1;  // taken: never considered again
    // Keeping the smaller label preserves the rule that a label is the lowest node of its part:
    // joining {1, 3} with {2, 4} relabels 2 and 4 to 1.
    const int keep = std::min(part_[std::size_t(i)], part_[std::size_t(j)]);
    const int gone = std::max(part_[std::size_t(i)], part_[std::size_t(j)]);
    for (int v = 1; v <= c_->n; ++v)
      if (part_[std::size_t(v)] == gone) part_[std::size_t(v)] = keep;
    // Must follow the relabelling, since the page shows the parts with the new link in place.
    a.partsAfter = parts();
    record->added.push_back(std::move(a));
    // Each accepted link joins two parts, so n - 1 of them leave a single one: with 5 nodes the
    // practice ends at the fourth link.
    record->finished = int(record->added.size()) == c_->n - 1;
    record_ = record;
  }

  std::shared_ptr<const PracticeContext> c_;
  std::vector<int> part_;      // per node, the lowest node of its part
  // Makes sure a rejected link is listed under one step and not repeated on later pages.
  std::vector<char> dropped_;  // per link of the order: already shown as dropped or taken
  std::shared_ptr<const KruskalRecord> record_;
};

}  // namespace

// The class stays private to this file, so callers work through the PracticeEngine interface. The
// engine shares ownership of the context and reads from it for as long as it lives.
std::unique_ptr<PracticeEngine> MakePrimPractice(std::shared_ptr<const PracticeContext> context) {
  return std::make_unique<PrimPractice>(std::move(context));
}

std::unique_ptr<PracticeEngine> MakeKruskalPractice(std::shared_ptr<const PracticeContext> context) {
  return std::make_unique<KruskalPractice>(std::move(context));
}

}  // namespace nodra::distance

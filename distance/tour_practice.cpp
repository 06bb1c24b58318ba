/*
 * Runs question-and-answer practices that build or improve a travelling salesman tour by hand:
 * insertion, nearest neighbour and 2-opt. A shared base holds the tour, the recorded steps and a
 * phase; while the tour is being built it passes questions, answers and hints to the method's own
 * class. Each accepted build answer is judged by the value of the method's rule, so ties with the
 * method's choice pass, then changes the tour and records a step. Once the method calls the tour
 * built, the base asks for its length, or ends at once if a forbidden link is used. Texts and
 * tables must be made before the tour changes, because they read it by position.
 */
#include "distance/tour_practice.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "distance/insertion_heuristic_tour.h"
#include "distance/tour_quality.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using practice::Right;
using practice::Unread;
using practice::Unreadable;
using practice::Wrong;

// Each of these forms is shown with its question and again when an answer cannot be read, so both
// places describe the same syntax.
constexpr const char* kInsertionForm = "el nodo y los dos nodos entre los que entra, como «D entre A y C»";
constexpr const char* kNodeForm = "un nodo, como «C»";
// «ninguno» is also what the 2-opt practice returns as the method's answer when no exchange is
// left.
constexpr const char* kExchangeForm =
    "los dos enlaces que se cambian, como «A-B y D-E», o «ninguno» si ningún cambio acorta el recorrido";
constexpr const char* kLengthForm = "un número, como «21» o «20,5»";

// What an insertion or an exchange adds, as the steps write it.
std::string AddedText(const PracticeContext& c, const PracticeLength& added) {
  // The sign of `forbidden` is tested before any number is written: positive means the change
  // takes in more forbidden links than it drops, negative that it drops more than it takes.
  if (added.forbidden > 0) return "enlace prohibido";
  if (added.forbidden < 0) return "quita un enlace prohibido";
  return c.costs.signedText(added);
}

// The tour's chain, a node reached by a forbidden link marked "** " as the report marks it.
std::string TourChain(const PracticeContext& c, const std::vector<int>& tour) {
  // Takes open and closed chains alike: the ring {1, 3, 1} prints three names, a nearest-neighbour
  // chain under way prints just the nodes visited so far.
  std::string text;
  for (std::size_t t = 0; t < tour.size(); ++t) {
    if (t) text += " → ";
    // The ring {1, 1} that insertion starts from has equal neighbours; the first test keeps that
    // step from a node to itself from being looked up and marked.
    if (t && tour[t - 1] != tour[t] && !c.costs.allowed(tour[t - 1], tour[t])) text += "** ";
    text += c.name(tour[t]);
  }
  return text;
}

// Sums the links in the direction of travel, which matters when costs differ by direction. The
// forbidden count of the result tells whether the tour has a length that can be given.
PracticeLength TourLength(const PracticeContext& c, const std::vector<int>& tour) {
  PracticeLength length;
  // Starts at 1 because a tour of m entries has m - 1 links: {1, 3, 2, 1} adds 1-3, 3-2 and 2-1.
  // The way back is counted since node 1 is stored again at the end.
  for (std::size_t t = 1; t < tour.size(); ++t) length = c.costs.sum(length, c.costs.link(tour[t - 1], tour[t]));
  return length;
}

// The common road of every tour method: its own questions while the tour is built
// or improved, then the tour's length, then the proof of how good the tour is.
class TourPractice : public PracticeEngine {
 public:
  bool finished() const override { return phase_ == Phase::Done; }

  PracticeQuestion question() const override {
    if (phase_ == Phase::Length)
      return {"¿Cuánto mide el recorrido " + TourChain(*c_, tour_) + "?", kLengthForm, "Recorrido final"};
    return buildQuestion();
  }

  // The phase decides who judges the answer: the method's class during Build, this class for the
  // length. An accepted answer may move the phase on, so the next call can be judged by other
  // rules.
  AnswerCheck check(const std::string& answer) override {
    switch (phase_) {
      case Phase::Build: return checkBuild(answer);
      case Phase::Length: return checkLength(answer);
      case Phase::Done: break;
    }
    return Wrong("la práctica terminó.");
  }

  std::string hint() const override {
    if (phase_ == Phase::Length)
      return "sume el costo de cada enlace del recorrido en el sentido en que se recorre, desde " + c_->name(1) +
             " hasta volver a " + c_->name(1) + ".";
    return buildHint();
  }

  std::string methodAnswer() const override {
    if (phase_ == Phase::Length) return c_->costs.text(TourLength(*c_, tour_));
    return buildAnswer();
  }

  // Returns a document that stands on its own: the steps and the tour are copied and the context
  // is shared, so answers given later do not alter a document already handed out.
  StepsDocument stepsSoFar() const override {
    auto steps = std::make_shared<const std::vector<Step>>(steps_);
    std::vector<std::string> titles;
    for (const Step& s : steps_) titles.push_back(s.title);
    // The quality step exists just when the practice is done, since before that the tour may be
    // unfinished or its length still unanswered.
    const bool proof = phase_ == Phase::Done;
    if (proof) titles.push_back("Qué tan bueno es el recorrido");
    auto context = c_;
    auto tour = std::make_shared<const std::vector<int>>(tour_);
    // Indices follow `titles`: with 3 recorded steps, 0 to 2 return those and 3 is the proof. The
    // proof is worked out when that index is asked for, not when the document is made.
    return StepsDocument(title_, titles, [steps, context, tour, proof](int index) {
      if (index < int(steps->size())) return (*steps)[std::size_t(index)];
      Step step;
      step.title = "Qué tan bueno es el recorrido";
      if (proof) AddQuality(step, *context->problem, TourResultOf(context->problem->matrices, *tour), context->names);
      return step;
    });
  }

 protected:
  TourPractice(std::shared_ptr<const PracticeContext> context, std::string title)
      : c_(std::move(context)), title_(std::move(title)) {}

  // What each method supplies. checkBuild must call tourBuilt() when its tour is complete, as
  // nothing else takes the practice out of the Build phase.
  virtual PracticeQuestion buildQuestion() const = 0;
  virtual AnswerCheck checkBuild(const std::string& answer) = 0;
  virtual std::string buildHint() const = 0;
  virtual std::string buildAnswer() const = 0;

  // The tour is complete: its length is asked next, unless it needs a forbidden link.
  void tourBuilt() {
    // Length is asked only for a tour without forbidden links, so the code of that phase can write
    // the length as a number.
    if (TourLength(*c_, tour_).forbidden == 0) {
      phase_ = Phase::Length;
      return;
    }
    // With a forbidden link there is nothing to ask: the closing step is recorded here and Build
    // goes straight to Done.
    Step step;
    step.title = "Recorrido final";
    step.blocks.push_back(StepBlock::Key("Recorrido: " + TourChain(*c_, tour_)));
    step.blocks.push_back(
        StepBlock::Sentence("El recorrido usa enlaces prohibidos (marcados **): no tiene una longitud que se pueda "
                            "dar."));
    steps_.push_back(std::move(step));
    phase_ = Phase::Done;
  }

  void addStep(Step step) { steps_.push_back(std::move(step)); }
  // Rewrites the opening step without adding one, so stepCount() stays at 1 and the first
  // insertion is still numbered "Paso 1". Throws if no step has been added yet.
  void replaceFirstStep(Step step) { steps_.at(0) = std::move(step); }
  // Doubles as the number of the next step: the opening step is counted, so with it alone the next
  // one is 1. Read it before addStep, or the title's number is one too high.
  int stepCount() const { return int(steps_.size()); }

  // The place t of the tour (the link tour[t] -> tour[t + 1]) that `a` and `b` name,
  // in that order or, with symmetric costs, the other; nullopt when they are not
  // next to each other.
  std::optional<int> placeOf(int a, int b) const {
    // The order as given is tried first, over the whole tour. In {1, 3, 1} both 1-3 (place 0) and
    // 3-1 (place 1) exist, and a reversed match must not win over the exact one.
    for (std::size_t t = 0; t + 1 < tour_.size(); ++t)
      if (tour_[t] == a && tour_[t + 1] == b) return int(t);
    // With costs that differ by direction, inserting between a and b is not the same as between b
    // and a, so the reversed pair is refused.
    if (c_->costs.symmetric())
      for (std::size_t t = 0; t + 1 < tour_.size(); ++t)
        if (tour_[t] == b && tour_[t + 1] == a) return int(t);
    return std::nullopt;
  }
  // Needs t + 1 to be an index of the tour as it stands now; after an insertion or a reversal the
  // same t can name another link.
  std::string placeText(int t) const {
    return c_->name(tour_[std::size_t(t)]) + " y " + c_->name(tour_[std::size_t(t) + 1]);
  }
  bool inTour(int v) const { return std::find(tour_.begin(), tour_.end(), v) != tour_.end(); }

  // Shared and read-only: documents made by stepsSoFar() hold it too and may outlive this
  // practice.
  std::shared_ptr<const PracticeContext> c_;
  // Node numbers from 1. It begins and ends with node 1, so {1, 1} is the tour of node 1 alone;
  // the nearest-neighbour practice keeps it open until its last visit.
  std::vector<int> tour_{1, 1};

 private:
  // Moves forward only: Build, Length, Done, with Length skipped when the tour needs a forbidden
  // link.
  enum class Phase { Build, Length, Done };

  AnswerCheck checkLength(const std::string& answer) {
    AnswerScanner s(PracticeContext::Readable(answer));
    // Drops any run of these words before the number, so "longitud total 21" is read like "21".
    while (s.word({"longitud", "costo", "mide", "total"})) {
    }
    const std::optional<std::string> value = s.number();
    // Text left over after the number makes the answer unreadable rather than wrong, so the
    // expected form is shown again.
    if (!value || !s.atEnd()) return Unreadable(Unread(s, answer), kLengthForm);
    const PracticeLength length = TourLength(*c_, tour_);
    // The reply gives the number of links, not the right length: {1, 3, 2, 1} has 4 entries and so
    // 3 links to add up.
    if (!c_->costs.typed(*value, length))
      return Wrong("el recorrido no mide " + *value + ": sume los costos de sus " +
                   FormatInteger(int(tour_.size()) - 1) + " enlaces.");
    Step step;
    step.title = "Recorrido final";
    step.blocks.push_back(StepBlock::Key("Recorrido: " + TourChain(*c_, tour_)));
    step.blocks.push_back(StepBlock::Key("Longitud: " + c_->costs.text(length)));
    steps_.push_back(std::move(step));
    phase_ = Phase::Done;
    return Right("El recorrido mide " + c_->costs.text(length) + ".");
  }

  std::string title_;
  Phase phase_ = Phase::Build;
  // Entry 0 is the opening step; the later ones are appended as answers are accepted, and the
  // final tour comes last.
  std::vector<Step> steps_;
};

// ---------------------------------------------------------------- insertion

class InsertionPractice final : public TourPractice {
 public:
  // The title is chosen from the parameter `rule`, because the base class is built before the
  // member rule_ is set. `context` is moved into the base, so the body uses c_.
  InsertionPractice(std::shared_ptr<const PracticeContext> context, TourPracticeRule rule)
      : TourPractice(std::move(context), rule == TourPracticeRule::NearestInsertion    ? "Viajante de comercio"
                                         : rule == TourPracticeRule::CheapestInsertion ? "Viajante de comercio "
                                                                                         "(inserción más barata)"
                                                                                       : "Viajante de comercio "
                                                                                         "(inserción más lejana)"),
        rule_(rule) {
    // 0 stands for "no method choice to compare with": at this point no start has been answered.
    addStep(startStep(0));
    // With one node there is nothing to insert, and {1, 1} is already the whole tour.
    if (c_->n < 2) tourBuilt();
  }

 protected:
  PracticeQuestion buildQuestion() const override {
    if (starting())
      return {std::string("Inicio: ¿con qué nodo empieza el recorrido, junto a ") + c_->name(1) + "?", kNodeForm,
              "Inicio"};
    const std::string step = "Paso " + FormatInteger(stepCount());
    return {step + ": el recorrido es " + TourChain(*c_, tour_) + ". ¿Qué nodo se inserta, y entre qué dos nodos?",
            kInsertionForm, step};
  }

  AnswerCheck checkBuild(const std::string& answer) override {
    if (starting()) return checkStart(answer);
    AnswerScanner s(PracticeContext::Readable(answer));
    const std::optional<int> node = s.reference(c_->nodes);
    if (!node) return Unreadable(Unread(s, answer), kInsertionForm);
    std::optional<int> place;
    // Only nearest insertion can get here with a tour of two entries, since starting() sends the
    // other rules to checkStart. A bare node name is then a full answer.
    if (s.atEnd() && tour_.size() == 2) {
      place = 0;  // a tour of node 1 alone has one place
    } else {
      // The result is ignored, so the linking words are optional: the node and its two neighbours
      // may simply follow one another.
      s.word({"entre", "va entre"});
      const std::optional<int> a = s.reference(c_->nodes);
      if (!a) return Unreadable(Unread(s, answer), kInsertionForm);
      s.word({"y", "e"});
      const std::optional<int> b = s.reference(c_->nodes);
      if (!b || !s.atEnd()) return Unreadable(Unread(s, answer), kInsertionForm);
      // Scanned references count from 0 and nodes from 1, hence the + 1. This test comes before
      // the place is looked up, so a node already in the tour is reported as such even if the two
      // neighbours are not adjacent.
      const int k = *node + 1;
      if (inTour(k)) return Wrong(c_->name(k) + " ya está en el recorrido.");
      place = placeOf(*a + 1, *b + 1);
      if (!place)
        return Wrong(c_->name(*a + 1) + " y " + c_->name(*b + 1) + " no están seguidos en el recorrido " +
                     TourChain(*c_, tour_) + ".");
    }
    const int k = *node + 1;
    // Needed for the short answer, which skips the branch above; a bare "1" on the tour {1, 1} is
    // caught here.
    if (inTour(k)) return Wrong(c_->name(k) + " ya está en el recorrido.");
    const Choice method = methodChoice();
    // Judged by the value of the rule, not by equality with `method`, so another node or place of
    // the same value is accepted and play goes on from it.
    if (std::optional<std::string> why = ruleBroken(k, *place)) return Wrong(*why);
    std::string said;
    if (method.node != k || method.place != *place)
      said = "El método elige " + c_->name(method.node) + " entre " + placeText(method.place) + " " + tieRule() +
             "; la suya vale lo mismo. ";
    // The sentence has to be finished before insert(), because placeText and added read the tour
    // as it was when the question was asked.
    said +=
        "Se inserta " + c_->name(k) + " entre " + placeText(*place) + " (" + AddedText(*c_, added(k, *place)) + ").";
    insert(k, *place, method);
    return Right(said);
  }

  std::string buildHint() const override {
    if (starting())
      return rule_ == TourPracticeRule::CheapestInsertion
                 ? "el recorrido empieza con " + c_->name(1) + " y el nodo más cercano a " + c_->name(1) + "."
                 : "el recorrido empieza con " + c_->name(1) + " y el nodo más lejano de " + c_->name(1) + ".";
    switch (rule_) {
      case TourPracticeRule::NearestInsertion:
        return "entre los enlaces que van de un nodo del recorrido a uno de afuera, busque el más barato: ese nodo "
               "entra. Después pruebe cada lugar i-j del recorrido y elija el de menor aumento, costo(i, k) + "
               "costo(k, j) − costo(i, j).";
      case TourPracticeRule::CheapestInsertion:
        return "para cada nodo k de afuera y cada lugar i-j del recorrido, calcule el aumento costo(i, k) + "
               "costo(k, j) − costo(i, j); entra el nodo, en el lugar, de menor aumento.";
      case TourPracticeRule::FarthestInsertion:
        return "la distancia de un nodo de afuera al recorrido es su menor costo desde un nodo del recorrido: "
               "entra el más lejano, en el lugar i-j de menor aumento, costo(i, k) + costo(k, j) − costo(i, j).";
    }
    return {};
  }

  std::string buildAnswer() const override {
    if (starting()) return c_->answerName(startPartner());
    const Choice method = methodChoice();
    return c_->answerName(method.node) + " entre " + c_->answerName(tour_[std::size_t(method.place)]) + " y " +
           c_->answerName(tour_[std::size_t(method.place) + 1]);
  }

 private:
  struct Choice {
    int node = 0;
    int place = 0;
  };

  // Farthest and cheapest insertion first ask for the partner of node 1. Two entries mean {1, 1};
  // once the partner is in, the tour has three and this turns false for good.
  bool starting() const { return rule_ != TourPracticeRule::NearestInsertion && tour_.size() == 2; }

  // Cost of k between the two nodes of place t: with a-k 4, k-b 5 and a-b 6 it is 4 + 5 - 6 = 3.
  // In the ring {1, 1} both ends are node 1 and no link is dropped, so the two new links count in
  // full.
  PracticeLength added(int k, int t) const {
    const int a = tour_[std::size_t(t)], b = tour_[std::size_t(t) + 1];
    const PracticeLength in = c_->costs.sum(c_->costs.link(a, k), c_->costs.link(k, b));
    return a == b ? in : c_->costs.difference(in, c_->costs.link(a, b));
  }
  // The least that k adds, and its first place of that cost.
  Choice cheapestPlace(int k) const {
    // Place 0 is the starting candidate and `less` is strict, so an equal later place never
    // replaces an earlier one; tieRule() states this order to the learner.
    Choice best{k, 0};
    for (int t = 1; t + 1 < int(tour_.size()); ++t)
      if (c_->costs.less(added(k, t), added(k, best.place))) best.place = t;
    return best;
  }
  // The least cost from a tour node to k, and that tour node (the lowest-numbered).
  std::pair<PracticeLength, int> distanceFromTour(int k) const {
    // 0 means none found yet. Node 1 is in the tour from the start, so the scan ends with a real
    // node, and the strict comparison keeps the lowest number among equals.
    int from = 0;
    for (int v = 1; v <= c_->n; ++v)
      if (inTour(v) && (from == 0 || c_->costs.less(c_->costs.link(v, k), c_->costs.link(from, k)))) from = v;
    return {c_->costs.link(from, k), from};
  }
  // In rising node number; the tie rules of methodChoice depend on this order.
  std::vector<int> outside() const {
    std::vector<int> nodes;
    for (int v = 1; v <= c_->n; ++v)
      if (!inTour(v)) nodes.push_back(v);
    return nodes;
  }

  // The method's own choice, its ties broken as its steps say.
  Choice methodChoice() const {
    // Expects at least one node outside, which holds during Build, because placing the last node
    // ends that phase.
    const std::vector<int> out = outside();
    switch (rule_) {
      case TourPracticeRule::NearestInsertion: {
        int from = 0, node = 0;
        for (int i = 1; i <= c_->n; ++i) {
          if (!inTour(i)) continue;
          for (int j : out)
            if (node == 0 || c_->costs.less(c_->costs.link(i, j), c_->costs.link(from, node))) from = i, node = j;
        }
        // The place: the lowest-numbered tour node b whose link b -> next is cheapest,
        // and the link into b instead when it is as cheap (the ring puts k before b).
        const Choice cheapest = cheapestPlace(node);
        // Holds a position in tour_, not a node number, although the scan below goes by node
        // number.
        int b = 0;
        for (int v = 1; v <= c_->n; ++v) {
          if (!inTour(v)) continue;
          // The search stops before the closing 1, so node 1 maps to place 0. In {1, 3, 2, 1},
          // node 2 maps to place 2, the link 2-1.
          const int at = int(std::find(tour_.begin(), tour_.end() - 1, v) - tour_.begin());
          if (c_->costs.equal(added(node, at), added(node, cheapest.place))) {
            b = at;
            break;
          }
        }
        // The place of the link that enters the node at b. For b = 0 it is the last link of the
        // ring: in {1, 3, 2, 1}, 4 entries give place 2.
        const int into = b == 0 ? int(tour_.size()) - 2 : b - 1;
        // If places 0 and 2 of {1, 3, 2, 1} add the same least amount, node 1 gives b = 0 and
        // `into` = 2, so the new node goes between 2 and 1.
        return {node, c_->costs.equal(added(node, into), added(node, b)) ? into : b};
      }
      case TourPracticeRule::CheapestInsertion: {
        // node = 0 marks "nothing chosen yet". Nodes come in rising order and must be strictly
        // cheaper to win, so ties go to the lower number and, within a node, to its first place.
        Choice best;
        for (int k : out) {
          const Choice c = cheapestPlace(k);
          if (best.node == 0 || c_->costs.less(added(k, c.place), added(best.node, best.place))) best = c;
        }
        return best;
      }
      case TourPracticeRule::FarthestInsertion: {
        int far = 0;
        // A node's distance is its least cost from the tour, and the node whose least is greatest
        // is taken; equal distances keep the lower number.
        for (int k : out)
          if (far == 0 || c_->costs.less(distanceFromTour(far).first, distanceFromTour(k).first)) far = k;
        return cheapestPlace(far);
      }
    }
    return {};
  }

  // Puts into words the tie-breaking of methodChoice(); a change of scan order there must be
  // matched here and in the opening step's text.
  std::string tieRule() const {
    switch (rule_) {
      case TourPracticeRule::NearestInsertion:
        return "(a igual distancia, el que halla primero desde el nodo del recorrido de número menor)";
      case TourPracticeRule::CheapestInsertion:
        return "(a igual aumento, el nodo de número menor y luego el primer lugar)";
      case TourPracticeRule::FarthestInsertion:
        return "(a igual distancia, el nodo de número menor, y a igual aumento el primer lugar)";
    }
    return {};
  }

  // Why inserting k at place t breaks the method's rule; nothing when it keeps it.
  std::optional<std::string> ruleBroken(int k, int t) const {
    const Choice method = methodChoice();
    const PracticeLength here = added(k, t);
    const std::string insertion = "insertar " + c_->name(k) + " entre " + placeText(t);
    // Cheapest insertion weighs node and place together, so one comparison of increases settles
    // it. The other two rules choose the node by distance first and its place afterwards.
    if (rule_ == TourPracticeRule::CheapestInsertion) {
      const PracticeLength least = added(method.node, method.place);
      if (c_->costs.less(least, here))
        return insertion + " agrega " + AddedText(*c_, here) + ", pero hay una inserción que agrega " +
               AddedText(*c_, least) + ".";
      return std::nullopt;
    }
    const auto [distance, from] = distanceFromTour(k);
    // The method's node sets the distance that counts. Comparing distances rather than nodes lets
    // an equally near or equally far node through.
    const PracticeLength best = distanceFromTour(method.node).first;
    const std::string away =
        distance.forbidden > 0 ? "sólo se une al recorrido por enlaces prohibidos"
                               : "está a " + c_->costs.text(distance) + " del recorrido (desde " + c_->name(from) + ")";
    // Left empty when the best distance is itself a forbidden link, which has no cost to show.
    const std::string other = best.forbidden > 0 ? "" : " a " + c_->costs.text(best);
    if (rule_ == TourPracticeRule::NearestInsertion && c_->costs.less(best, distance))
      return c_->name(k) + " " + away + ", pero hay un nodo de afuera más cercano" + other + ".";
    if (rule_ == TourPracticeRule::FarthestInsertion && c_->costs.less(distance, best))
      return c_->name(k) + " " + away + ", pero hay un nodo de afuera más lejano" + other + ".";
    // The place is compared with the cheapest one for the learner's own k, not for the method's
    // node, which may be a different one at the same distance.
    const PracticeLength least = added(k, cheapestPlace(k).place);
    if (c_->costs.less(least, here))
      return insertion + " agrega " + AddedText(*c_, here) + ", pero en otro lugar agrega " + AddedText(*c_, least) +
             ".";
    return std::nullopt;
  }

  // Cheapest insertion takes the smallest cost from node 1, farthest the largest, both in the
  // direction out of node 1. The strict comparisons leave the lowest number in front at equal
  // cost.
  int startPartner() const {
    int partner = 0;
    for (int v = 2; v <= c_->n; ++v)
      if (partner == 0 || (rule_ == TourPracticeRule::CheapestInsertion
                               ? c_->costs.less(c_->costs.link(1, v), c_->costs.link(1, partner))
                               : c_->costs.less(c_->costs.link(1, partner), c_->costs.link(1, v))))
        partner = v;
    return partner;
  }

  AnswerCheck checkStart(const std::string& answer) {
    AnswerScanner s(PracticeContext::Readable(answer));
    const std::optional<int> node = s.reference(c_->nodes);
    if (!node || !s.atEnd()) return Unreadable(Unread(s, answer), kNodeForm);
    const int v = *node + 1;
    // Node 1 is in the tour already, and {1, 1, 1} would be no start, so it is refused before any
    // costs are compared.
    if (v == 1) return Wrong(c_->name(1) + " ya está en el recorrido: se busca el nodo que lo acompaña.");
    const int method = startPartner();
    const PracticeLength mine = c_->costs.link(1, v), best = c_->costs.link(1, method);
    const bool cheapest = rule_ == TourPracticeRule::CheapestInsertion;
    // Equal cost is enough: a partner other than the method's is accepted and merely mentioned in
    // the reply.
    if (!c_->costs.equal(mine, best))
      return Wrong("el costo de " + c_->name(1) + " a " + c_->name(v) + " es " + c_->costText(mine) +
                   ", pero hay un nodo " + (cheapest ? "más cercano" : "más lejano") +
                   (best.forbidden > 0 ? std::string() : " (" + c_->costs.text(best) + ")") + ".");
    std::string said;
    if (method != v)
      said = "El método elige " + c_->name(method) + " (a igual costo, el de número menor); " + c_->name(v) +
             " está a la misma distancia. ";
    // Set before startStep(), which prints the chain and compares tour_[1] with the method's
    // partner.
    tour_ = {1, v, 1};
    replaceFirstStep(startStep(method));
    said += "El recorrido empieza " + TourChain(*c_, tour_) + ".";
    if (c_->n == 2) tourBuilt();  // two nodes: the start is the whole tour
    return Right(said);
  }

  // Used twice: when the practice is created, with method 0 and the ring {1, 1}, and again after
  // the start is answered, to replace that first version with the chosen partner in it.
  Step startStep(int method) const {
    Step step;
    step.title = "Inicio";
    const bool cheapest = rule_ == TourPracticeRule::CheapestInsertion;
    switch (rule_) {
      case TourPracticeRule::NearestInsertion:
        step.blocks.push_back(StepBlock::Sentence(
            "El recorrido empieza en " + c_->name(1) +
            ". En cada paso se elige el nodo de afuera más cercano a un nodo del recorrido y se lo inserta donde el "
            "recorrido se alarga menos."));
        break;
      case TourPracticeRule::CheapestInsertion:
      case TourPracticeRule::FarthestInsertion:
        step.blocks.push_back(StepBlock::Sentence(
            cheapest ? "El recorrido empieza con " + c_->name(1) +
                           " y el nodo más cercano a él. En cada paso se inserta el nodo, en el lugar, que menos "
                           "alarga el recorrido (a igual aumento, el nodo de número menor y luego el primer lugar)."
                     : "El recorrido empieza con " + c_->name(1) +
                           " y el nodo más lejano de él. En cada paso se elige el nodo de afuera más lejano del "
                           "recorrido (su menor costo desde un nodo del recorrido; a igual distancia, el de número "
                           "menor) y se lo inserta donde menos alarga el recorrido (a igual aumento, el primer "
                           "lugar)."));
        break;
    }
    step.blocks.push_back(StepBlock::Of(c_->costTable()));
    if (method != 0 && tour_[1] != method)
      step.blocks.push_back(StepBlock::Sentence("El método habría empezado con " + c_->name(method) +
                                                ", a la misma distancia; la práctica sigue con " + c_->name(tour_[1]) +
                                                "."));
    step.blocks.push_back(StepBlock::Key("Recorrido: " + TourChain(*c_, tour_)));
    return step;
  }

  // Writes the step from the tour as it stands, then inserts k. The title, the distances and the
  // table all use the old places, so the insertion must stay below them.
  void insert(int k, int t, const Choice& method) {
    Step step;
    const std::string title = "Paso " + FormatInteger(stepCount()) + ": se inserta " + c_->name(k) + " entre " +
                              placeText(t) + " (" + AddedText(*c_, added(k, t)) + ")";
    step.title = title;
    StepTable table;
    if (rule_ == TourPracticeRule::NearestInsertion) {
      const auto [distance, from] = distanceFromTour(k);
      step.blocks.push_back(
          StepBlock::Sentence("El nodo de afuera más cercano al recorrido es " + c_->name(k) + ", a " +
                              (distance.forbidden > 0 ? std::string("un enlace prohibido") : c_->costs.text(distance)) +
                              " de " + c_->name(from) + "."));
      table.caption = "Lo que agrega " + c_->name(k) + " en cada lugar";
      table.rows.push_back({{"Entre", CellRole::Heading}, {"Aumento", CellRole::Heading}});
      for (int p = 0; p + 1 < int(tour_.size()); ++p) {
        const PracticeLength a = added(k, p);
        // The chosen role is tested first, so the learner's place is marked as chosen even when it
        // takes in a forbidden link.
        table.rows.push_back({{placeText(p), CellRole::Heading},
                              {AddedText(*c_, a), p == t            ? CellRole::Chosen
                                                  : a.forbidden > 0 ? CellRole::Forbidden
                                                                    : CellRole::None}});
      }
    } else {
      const bool cheapest = rule_ == TourPracticeRule::CheapestInsertion;
      table.caption = cheapest ? "Lo que agrega cada nodo en su lugar más barato"
                               : "Distancia de cada nodo al recorrido y su lugar más barato";
      std::vector<StepCell> head{{"Nodo", CellRole::Heading}};
      if (!cheapest) head.push_back({"Distancia", CellRole::Heading});
      head.push_back({"Lugar", CellRole::Heading});
      head.push_back({"Aumento", CellRole::Heading});
      table.rows.push_back(std::move(head));
      for (int v : outside()) {
        const CellRole role = v == k ? CellRole::Chosen : CellRole::None;
        // The row of k shows the place the learner picked, which on a tie may differ from its
        // first cheapest place; other nodes show their own cheapest.
        const int place = v == k ? t : cheapestPlace(v).place;
        std::vector<StepCell> row{{c_->name(v), CellRole::Heading}};
        if (!cheapest) row.push_back({c_->costText(distanceFromTour(v).first), role});
        row.push_back({"entre " + placeText(place), role});
        row.push_back({AddedText(*c_, added(v, place)), role});
        table.rows.push_back(std::move(row));
      }
    }
    step.blocks.push_back(StepBlock::Of(std::move(table)));
    if (method.node != k || method.place != t)
      step.blocks.push_back(StepBlock::Sentence("El método habría insertado " + c_->name(method.node) + " entre " +
                                                placeText(method.place) +
                                                ", con el mismo valor de su regla; la práctica sigue con la "
                                                "inserción elegida."));
    // k takes index t + 1, between the ends of place t: 2 at place 1 of {1, 3, 1} gives {1, 3, 2,
    // 1}.
    tour_.insert(tour_.begin() + t + 1, k);
    step.blocks.push_back(StepBlock::Key("Recorrido: " + TourChain(*c_, tour_)));
    addStep(std::move(step));
    // The closing 1 is not counted: with n = 4 the tour is complete at 5 entries.
    if (int(tour_.size()) - 1 >= c_->n) tourBuilt();
  }

  TourPracticeRule rule_;
};

// ---------------------------------------------------------------- nearest neighbour

class NearestNeighbourPractice final : public TourPractice {
 public:
  explicit NearestNeighbourPractice(std::shared_ptr<const PracticeContext> context)
      : TourPractice(std::move(context), "Viajante de comercio (vecino más cercano)") {
    // Replaces the ring {1, 1} with an open chain: back() must be the last node visited, and the
    // closing 1 is added by close().
    tour_ = {1};
    Step step;
    step.title = "Inicio";
    step.blocks.push_back(StepBlock::Sentence(
        "El recorrido sale de " + c_->name(1) +
        " y va siempre al nodo no visitado más cercano al último visitado (a igual costo, el de número menor); al "
        "visitarlos todos, vuelve a " +
        c_->name(1) + "."));
    step.blocks.push_back(StepBlock::Of(c_->costTable()));
    step.blocks.push_back(StepBlock::Key("Recorrido: " + c_->name(1)));
    addStep(std::move(step));
    if (c_->n < 2) close();
  }

 protected:
  PracticeQuestion buildQuestion() const override {
    const std::string step = "Paso " + FormatInteger(stepCount());
    return {step + ": ¿a qué nodo va el recorrido desde " + c_->name(tour_.back()) + "?", kNodeForm, step};
  }

  AnswerCheck checkBuild(const std::string& answer) override {
    AnswerScanner s(PracticeContext::Readable(answer));
    std::optional<int> node = s.reference(c_->nodes);
    if (!node) return Unreadable(Unread(s, answer), kNodeForm);
    const int from = tour_.back();
    // A first name equal to the current node is taken as the start of a link only if more text
    // follows; "C" alone at C goes on and is refused as already in the tour.
    if (!s.atEnd() && *node + 1 == from) node = s.reference(c_->nodes);  // "C-D": from C to D
    if (!node || !s.atEnd()) return Unreadable(Unread(s, answer), kNodeForm);
    const int v = *node + 1;
    if (inTour(v)) return Wrong(c_->name(v) + " ya está en el recorrido.");
    const int method = nearest();
    const PracticeLength mine = c_->costs.link(from, v), best = c_->costs.link(from, method);
    // A dearer node is refused, an equally good one passes. So a forbidden link is accepted when
    // the method's own choice is no better, and tourBuilt() then ends the practice without a
    // length.
    if (c_->costs.less(best, mine)) {
      if (mine.forbidden > 0) return Wrong("el enlace " + c_->link(from, v) + " está prohibido.");
      return Wrong("de " + c_->name(from) + " a " + c_->name(v) + " cuesta " + c_->costs.text(mine) +
                   ", pero hay un nodo no visitado a " + c_->costs.text(best) + ".");
    }
    std::string said;
    if (method != v)
      said = "El método elige " + c_->name(method) + " (a igual costo, el de número menor); " + c_->name(v) +
             " cuesta lo mismo. ";
    said += "El recorrido va de " + c_->name(from) + " a " + c_->name(v) + " (" + c_->costText(mine) + ").";
    // Comes after the reply is put together, since it moves back() on to v.
    visit(v, method);
    return Right(said);
  }

  std::string buildHint() const override {
    return "de los nodos que todavía no visitó, vaya al de menor costo desde " + c_->name(tour_.back()) + ".";
  }

  std::string buildAnswer() const override { return c_->answerName(nearest()); }

 private:
  // Cheapest unvisited node from the end of the chain, the lowest number among equals. Returns 0
  // if none is left, which does not happen during Build, as the last visit closes the tour.
  int nearest() const {
    const int from = tour_.back();
    int best = 0;
    for (int v = 1; v <= c_->n; ++v)
      if (!inTour(v) && (best == 0 || c_->costs.less(c_->costs.link(from, v), c_->costs.link(from, best)))) best = v;
    return best;
  }

  // Records the costs from the current node while v still counts as unvisited, so that v has its
  // row in the table, and only then appends it.
  void visit(int v, int method) {
    const int from = tour_.back();
    Step step;
    step.title = "Paso " + FormatInteger(stepCount()) + ": de " + c_->name(from) + " a " + c_->name(v) + " (" +
                 c_->costText(c_->costs.link(from, v)) + ")";
    StepTable table;
    table.caption = "Costo desde " + c_->name(from) + " a cada nodo no visitado";
    table.rows.push_back({{"Nodo", CellRole::Heading}, {"Costo", CellRole::Heading}});
    for (int w = 1; w <= c_->n; ++w) {
      if (inTour(w)) continue;
      const PracticeLength cost = c_->costs.link(from, w);
      table.rows.push_back({{c_->name(w), CellRole::Heading},
                            {c_->costText(cost), w == v               ? CellRole::Chosen
                                                 : cost.forbidden > 0 ? CellRole::Forbidden
                                                                      : CellRole::None}});
    }
    step.blocks.push_back(StepBlock::Of(std::move(table)));
    if (method != v)
      step.blocks.push_back(StepBlock::Sentence("El método habría ido a " + c_->name(method) +
                                                ", al mismo costo; la práctica sigue desde " + c_->name(v) + "."));
    tour_.push_back(v);
    step.blocks.push_back(StepBlock::Key("Recorrido: " + TourChain(*c_, tour_)));
    addStep(std::move(step));
    // The chain is still open, so n entries mean that each node has been visited; the insertion
    // practice compares one entry less because its ring is closed.
    if (int(tour_.size()) >= c_->n) close();
  }

  // Every node visited: back to node 1.
  void close() {
    // Restores the closed form that the length, the link count and the placeOf lookup of the base
    // expect: {1, 3, 2} becomes {1, 3, 2, 1}.
    tour_.push_back(1);
    tourBuilt();
  }
};

// ---------------------------------------------------------------- 2-opt

class TwoOptPractice final : public TourPractice {
 public:
  // `start` has to be a closed tour, its first node repeated at the end, because links are counted
  // as entries minus one and the first and last link are taken to meet.
  TwoOptPractice(std::shared_ptr<const PracticeContext> context, std::vector<int> start)
      : TourPractice(std::move(context), "Viajante de comercio (2-opt)") {
    tour_ = std::move(start);
    Step step;
    step.title = "Recorrido de partida";
    step.blocks.push_back(StepBlock::Sentence(
        "2-opt parte del recorrido de la ventana (inserción más cercana). En cada paso cambia dos enlaces X-Y y Z-W "
        "por X-Z y Y-W, recorriendo al revés el tramo entre ellos: hace el cambio que más acorta el recorrido (a "
        "igual ahorro, el primer par de enlaces) y para cuando ningún cambio lo acorta."));
    step.blocks.push_back(StepBlock::Of(c_->costTable()));
    step.blocks.push_back(StepBlock::Key("Recorrido: " + TourChain(*c_, tour_)));
    const PracticeLength length = TourLength(*c_, tour_);
    // The length is shown only if there is one; a start over forbidden links is still accepted.
    if (length.forbidden == 0) step.blocks.push_back(StepBlock::Key("Longitud: " + c_->costs.text(length)));
    addStep(std::move(step));
    best_ = bestExchange();
    // With fewer than 4 nodes any two links of the tour share a node, so there is no exchange to
    // ask about.
    if (c_->n < 4) tourBuilt();
  }

 protected:
  PracticeQuestion buildQuestion() const override {
    const std::string step = "Paso " + FormatInteger(stepCount());
    return {step + ": el recorrido es " + TourChain(*c_, tour_) + ". ¿Qué dos enlaces cambia 2-opt?", kExchangeForm,
            step};
  }

  AnswerCheck checkBuild(const std::string& answer) override {
    if (practice::SaysNone(answer)) {
      // best_ always belongs to the current tour, so its presence alone refutes "none" and no new
      // search is needed.
      if (best_) return Wrong("todavía hay un cambio de dos enlaces que acorta el recorrido.");
      tourBuilt();
      return Right("Ningún cambio de dos enlaces acorta el recorrido: 2-opt termina.");
    }
    AnswerScanner s(PracticeContext::Readable(answer));
    // Two links as four node numbers, X Y Z W. The joining word is looked for only before the
    // third name and may be left out.
    int nodes[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
      if (k == 2) s.word({"y", "e"});
      const std::optional<int> v = s.reference(c_->nodes);
      if (!v) return Unreadable(Unread(s, answer), kExchangeForm);
      nodes[k] = *v + 1;
    }
    if (!s.atEnd()) return Unreadable(Unread(s, answer), kExchangeForm);
    // The links may be named in either order and each either way round; sorting the two places
    // below gives the i < j that exchange() needs.
    const std::optional<int> first = linkAt(nodes[0], nodes[1]), second = linkAt(nodes[2], nodes[3]);
    if (!first) return Wrong(c_->link(nodes[0], nodes[1]) + " no es un enlace del recorrido.");
    if (!second) return Wrong(c_->link(nodes[2], nodes[3]) + " no es un enlace del recorrido.");
    if (*first == *second) return Wrong("los dos enlaces son el mismo.");
    const int i = std::min(*first, *second), j = std::max(*first, *second);
    const int links = int(tour_.size()) - 1;
    // Neighbouring links share a node, and so do the first and the last, which meet at the tour's
    // start: with 5 links, places 0 and 4.
    if (j == i + 1 || (i == 0 && j == links - 1))
      return Wrong(linkText(i) + " y " + linkText(j) + " comparten un nodo: cambiarlos no da otro recorrido.");
    const Exchange mine = exchange(i, j);
    if (!mine.allowed)
      return Wrong("cambiar " + linkText(i) + " y " + linkText(j) +
                   " toma o invierte un enlace prohibido, y 2-opt sólo cambia enlaces permitidos.");
    const std::string what = "cambiar " + linkText(i) + " y " + linkText(j) + " por " + newLinks(i, j);
    // This test must come before the next one. A pair that gets past it is allowed, shares no node
    // and shortens the tour, so the search has found at least one exchange and best_ can be
    // dereferenced.
    if (!c_->costs.less(mine.change, PracticeLength{}))
      return Wrong(what + " no acorta el recorrido (" + AddedText(*c_, mine.change) + ").");
    if (c_->costs.less(best_->change, mine.change))
      return Wrong(what + " acorta " + c_->costs.text(c_->costs.difference(PracticeLength{}, mine.change)) +
                   ", pero hay un cambio que acorta " +
                   c_->costs.text(c_->costs.difference(PracticeLength{}, best_->change)) + ".");
    std::string said;
    // Reached only when the savings are equal, so the reply names the method's pair as the
    // tie-break and accepts the learner's.
    if (best_->i != i || best_->j != j)
      said = "El método elige " + linkText(best_->i) + " y " + linkText(best_->j) +
             " (a igual ahorro, el primer par de enlaces del recorrido); la suya ahorra lo mismo. ";
    said += "Se cambian " + linkText(i) + " y " + linkText(j) + " por " + newLinks(i, j) + ": " + saving(mine) + ".";
    apply(i, j);
    return Right(said);
  }

  std::string buildHint() const override {
    return "cambiar X-Y y Z-W por X-Z y Y-W cambia la longitud en costo(X, Z) + costo(Y, W) − costo(X, Y) − "
           "costo(Z, W) (con costos no simétricos, más lo que cambia recorrer al revés el tramo entre ellos); pruebe "
           "cada par de enlaces que no comparten un nodo y tome el que más acorta.";
  }

  std::string buildAnswer() const override {
    if (!best_) return "ninguno";
    const auto link = [&](int t) { return c_->answerLink(tour_[std::size_t(t)], tour_[std::size_t(t) + 1]); };
    return link(best_->i) + " y " + link(best_->j);
  }

 private:
  // `change` is new length minus old, negative when the tour gets shorter. It means something only
  // if `allowed` is true; otherwise it stays at its default.
  struct Exchange {
    int i = 0;
    int j = 0;
    bool allowed = false;
    PracticeLength change;
  };

  // "−5", as the steps write what an exchange saves.
  std::string saving(const Exchange& e) const {
    // Expects a shortening exchange: for a change of -5 the difference from zero is 5, and the
    // sign is put in front of that.
    return "−" + c_->costs.text(c_->costs.difference(PracticeLength{}, e.change));
  }
  std::string linkText(int t) const { return c_->link(tour_[std::size_t(t)], tour_[std::size_t(t) + 1]); }
  std::string newLinks(int i, int j) const {
    return c_->link(tour_[std::size_t(i)], tour_[std::size_t(j)]) + " y " +
           c_->link(tour_[std::size_t(i) + 1], tour_[std::size_t(j) + 1]);
  }

  // The place of the link a-b of the tour, either way round.
  std::optional<int> linkAt(int a, int b) const {
    // Unlike placeOf, this takes a reversed name even when costs differ by direction, since an
    // exchange drops the link whichever way it is named.
    for (std::size_t t = 0; t + 1 < tour_.size(); ++t)
      if ((tour_[t] == a && tour_[t + 1] == b) || (tour_[t] == b && tour_[t + 1] == a)) return int(t);
    return std::nullopt;
  }

  // The exchange of the links at places i < j: X-Y and Z-W become X-Z and Y-W, the
  // part between them run backwards. Only allowed links are taken in, dropped or
  // run backwards.
  Exchange exchange(int i, int j) const {
    const auto t = [this](int k) { return tour_[std::size_t(k)]; };
    const PracticeCosts& costs = c_->costs;
    Exchange e{i, j, false, {}};
    // The two new links and the two dropped ones are tested before any cost is added; a failure
    // returns with `allowed` still false.
    if (!costs.allowed(t(i), t(j)) || !costs.allowed(t(i + 1), t(j + 1)) || !costs.allowed(t(i), t(i + 1)) ||
        !costs.allowed(t(j), t(j + 1)))
      return e;
    // With X-Y 6, Z-W 5, X-Z 3 and Y-W 4, added is 7 and dropped is 11, a change of -4 before the
    // reversed part is counted.
    PracticeLength added = costs.sum(costs.link(t(i), t(j)), costs.link(t(i + 1), t(j + 1)));
    PracticeLength dropped = costs.sum(costs.link(t(i), t(i + 1)), costs.link(t(j), t(j + 1)));
    // The stretch from Y to Z is run backwards, so each of its links swaps one direction for the
    // other. With symmetric costs the two sums grow alike; otherwise this can decide whether the
    // exchange pays.
    for (int s = i + 1; s < j; ++s) {
      if (!costs.allowed(t(s), t(s + 1)) || !costs.allowed(t(s + 1), t(s))) return e;
      added = costs.sum(added, costs.link(t(s + 1), t(s)));
      dropped = costs.sum(dropped, costs.link(t(s), t(s + 1)));
    }
    e.allowed = true;
    e.change = costs.difference(added, dropped);
    return e;
  }

  // The exchange that shortens the tour most, the first pair among equals; none when no exchange shortens it.
  std::optional<Exchange> bestExchange() const {
    // Tries n(n - 3) / 2 pairs, 5 for 5 nodes, each with a walk over its reversed part, so the
    // time grows with the cube of n.
    const int links = int(tour_.size()) - 1;
    std::optional<Exchange> best;
    for (int i = 0; i + 2 < links; ++i)
      for (int j = i + 2; j < links; ++j) {
        if (i == 0 && j == links - 1) continue;  // the two links meet at node 1
        const Exchange e = exchange(i, j);
        // Only a strict shortening counts. The tour therefore gets shorter at each exchange and
        // cannot return to an earlier one, so the practice comes to an end.
        if (!e.allowed || !c_->costs.less(e.change, PracticeLength{})) continue;
        // Pairs come by first link, then second, and an equal saving does not replace the earlier
        // pair.
        if (!best || c_->costs.less(e.change, best->change)) best = e;
      }
    return best;
  }

  // Expects a pair that checkBuild has accepted: best_ is set and i and j share no node.
  void apply(int i, int j) {
    // The method's pair, the new links and the title are taken before the reversal, after which
    // the same places name other links.
    const Exchange method = *best_;
    const Exchange mine = exchange(i, j);
    Step step;
    step.title = "Paso " + FormatInteger(stepCount()) + ": se cambian " + linkText(i) + " y " + linkText(j) + " por " +
                 newLinks(i, j) + ": " + saving(mine);
    if (method.i != i || method.j != j)
      step.blocks.push_back(StepBlock::Sentence("El método habría cambiado " + linkText(method.i) + " y " +
                                                linkText(method.j) +
                                                ", con el mismo ahorro; la práctica sigue con el cambio elegido."));
    else
      step.blocks.push_back(StepBlock::Sentence("Ningún otro cambio de dos enlaces acorta más el recorrido."));
    // Reverses the entries i + 1 to j: in {1, 2, 3, 4, 1} with i = 0 and j = 2 the result is {1,
    // 3, 2, 4, 1}, where 1-3 and 2-4 replace 1-2 and 3-4.
    std::reverse(tour_.begin() + i + 1, tour_.begin() + j + 1);
    step.blocks.push_back(StepBlock::Key("Recorrido: " + TourChain(*c_, tour_)));
    step.blocks.push_back(StepBlock::Key("Longitud: " + c_->costs.text(TourLength(*c_, tour_))));
    addStep(std::move(step));
    // Must follow the reversal: the next question, the hint of the method's answer and the check
    // for "ninguno" rely on a best exchange of the new tour.
    best_ = bestExchange();
  }

  // The method's next exchange for the tour as it stands, empty when none shortens it. Places in
  // it become stale as soon as the tour changes.
  std::optional<Exchange> best_;
};

}  // namespace

// The context is shared, not copied, so several practices and their step documents can use the
// same one.
std::unique_ptr<PracticeEngine> MakeInsertionPractice(std::shared_ptr<const PracticeContext> context,
                                                      TourPracticeRule rule) {
  return std::make_unique<InsertionPractice>(std::move(context), rule);
}

std::unique_ptr<PracticeEngine> MakeNearestNeighbourPractice(std::shared_ptr<const PracticeContext> context) {
  return std::make_unique<NearestNeighbourPractice>(std::move(context));
}

// `start` is taken by value and becomes the practice's own tour, so exchanges do not reach the
// caller's copy. It must be closed, as {1, 3, 2, 4, 1}.
std::unique_ptr<PracticeEngine> MakeTwoOptPractice(std::shared_ptr<const PracticeContext> context,
                                                   std::vector<int> start) {
  return std::make_unique<TwoOptPractice>(std::move(context), std::move(start));
}

}  // namespace nodra::distance

/*
 * Leads a student through the transportation method by questions: the start's amounts and total,
 * then rounds of potentials, optimality test, entering cell, loop, θ, leaving cell and new total.
 * The state ask_ selects the question, hint, check and model answer; a right answer moves it on,
 * while a wrong or unreadable one changes nothing. The tableau follows the student's own valid
 * choices even where the method would choose otherwise, and each pivot is recorded so that the
 * steps document can be built from the run at any moment. Amounts and costs are whole numbers of
 * units of 10^-scale, with multiples of M kept apart, so answers are compared without rounding.
 */
#include "transport/transport_practice.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "transport/practice_method.h"
#include "transport/practice_reading.h"
#include "transport/practice_steps.h"
#include "workspace/answer_scanner.h"
#include "workspace/math/typed_decimals.h"
#include "workspace/name_list.h"
#include "workspace/numbers.h"

namespace nodra::transport {

namespace {

// Longer answers are no answer to any question here (a loop of 99 cells is a few
// thousand characters); refusing them keeps every check quick.
constexpr std::size_t kLongestAnswer = 20000;

constexpr const char* kCellForm = "una celda, como «Orig 3, Dest 1», «3,1» u «O3 D1»";

// Units of 10^-scale of a canonical decimal ("-12.5"); none when it has more
// decimals than the scale or too many digits.
std::optional<Int128> UnitsOf(const std::string& canonical, int scale) {
  std::size_t at = 0;
  const bool negative = !canonical.empty() && canonical[0] == '-';
  if (negative) ++at;
  const std::size_t point = canonical.find('.');
  const std::string whole = canonical.substr(at, point == std::string::npos ? std::string::npos : point - at);
  const std::string fraction = point == std::string::npos ? "" : canonical.substr(point + 1);
  // Refuses instead of rounding: "0.125" has no whole number of units at scale 2. At most 36
  // digits are accepted, which fit in an Int128 (its largest value has 39), so the loops below
  // cannot overflow.
  if (int(fraction.size()) > scale || whole.size() + std::size_t(scale) > 36) return std::nullopt;
  Int128 units = 0;
  for (char c : whole) units = units * 10 + (c - '0');
  // Missing decimals count as zeros: "-12.5" at scale 2 goes from 12 to 125 to 1250, and the sign
  // is applied last, giving -1250.
  for (int k = 0; k < scale; ++k) units = units * 10 + (k < int(fraction.size()) ? fraction[std::size_t(k)] - '0' : 0);
  return negative ? -units : units;
}

// Writes both parts in canonical decimal form, because the checks compare them with what
// ReadMValue returns for a typed answer.
MValue ValueOf(Int128 mUnits, int mScale, Int128 units, int scale) {
  return {CanonicalDecimal(TypedDecimals::TextAtScale(mUnits, mScale)).value_or("0"),
          CanonicalDecimal(TypedDecimals::TextAtScale(units, scale)).value_or("0")};
}
// A cost holds a whole number of M's, hence scale 0 for that part; only the ordinary part carries
// the scale. Totals differ, since there M is multiplied by an amount that may have decimals.
MValue ValueOf(const ExactCost& c, int scale) { return ValueOf(c.forbidden, 0, c.value, scale); }

// A potential the student gave, as a cost of the run; none when it cannot be one.
std::optional<ExactCost> CostOf(const MValue& v, int scale) {
  // Potentials are sums and differences of costs, so their multiple of M is a whole number and
  // "2.5M" cannot be one. The limit of 15 characters keeps std::stoll below within the range of a
  // long long, where a longer text could make it throw.
  if (v.m.find('.') != std::string::npos || v.m.size() > 15) return std::nullopt;
  const std::optional<Int128> units = UnitsOf(v.number, scale);
  if (!units) return std::nullopt;
  return ExactCost{std::stoll(v.m), *units};
}

// The answer as quoted back: trimmed, at most about 60 bytes, never cut inside a letter.
std::string Quoted(const std::string& answer) {
  std::size_t first = 0, last = answer.size();
  while (first < last && std::isspace(static_cast<unsigned char>(answer[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(answer[last - 1]))) --last;
  std::string text = answer.substr(first, last - first);
  if (text.size() <= 60) return text;
  // Bytes of the form 10xxxxxx continue a UTF-8 letter. When byte 60 is the second byte of an "é",
  // the cut moves back to 59 and drops the whole letter.
  std::size_t cut = 60;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "…";
}

// One unit at the scale: 10^scale.
Int128 UnitAt(int scale) {
  // Used to tell exactly one unit from other amounts: at scale 2 one unit is 100, at scale 0 it is
  // 1.
  Int128 unit = 1;
  for (int k = 0; k < scale; ++k) unit *= 10;
  return unit;
}

// A value as the steps write it, with the user's decimal symbol: "M - 3", "2.5".
std::string MText(const MValue& v) {
  std::string out;
  // A zero part is left out unless both are zero: M part "1" with number "-3" gives "M - 3", "2"
  // with "490" gives "2M + 490", "-1" with "0" gives "-M", and "0" with "0" gives "0".
  if (v.m != "0") out = v.m == "1" ? "M" : v.m == "-1" ? "-M" : v.m + "M";
  if (out.empty()) {
    out = v.number;
  } else if (v.number != "0") {
    out += v.number[0] == '-' ? " - " + v.number.substr(1) : " + " + v.number;
  }
  // The search resumes after the inserted symbol. Starting again at the same place would never end
  // when the symbol is itself a point.
  for (std::size_t at = out.find('.'); at != std::string::npos; at = out.find('.', at + DecimalSymbol().size()))
    out.replace(at, 1, DecimalSymbol());
  return out;
}

// What a start rule does, for the step being answered.
const char* RuleSentence(StartRule rule) {
  // The corner rule leaves the switch and takes the sentence after it, which is also what a value
  // outside the enumeration would get.
  switch (rule) {
    case StartRule::NorthWestCorner: break;
    case StartRule::LeastCost:
      return "La regla del costo mínimo da a la celda de menor costo entre las filas y columnas no tachadas lo más "
             "que permiten su oferta y su demanda, y tacha la fila o la columna que se agotó.";
    case StartRule::Vogel:
      return "La regla de Vogel calcula la penalización de cada fila y columna no tachada (la diferencia de sus dos "
             "menores costos) y, en la de mayor penalización, da a la celda de menor costo lo más que permiten su "
             "oferta y su demanda; luego tacha la fila o la columna que se agotó.";
    case StartRule::Russell:
      return "La regla de Russell calcula ū, el mayor costo de cada fila no tachada, y v̄, el de cada columna, y da a "
             "la celda de Δ = c − ū − v̄ más negativo lo más que permiten su oferta y su demanda; luego tacha la fila "
             "o la columna que se agotó.";
  }
  return "La regla de la esquina noroeste llena la tabla desde la celda de arriba a la izquierda: cada celda recibe "
         "lo más que permiten su oferta y su demanda, y se sigue a la derecha o hacia abajo según cuál se agotó.";
}

class TransportPractice final : public PracticeEngine {
 public:
  // The initialiser list depends on the order in which the members are declared: m_ and n_ are
  // read from p_, tableau_ is given the address of a cost table inside numbers_, and before_
  // copies tableau_. Moving one of these declarations ahead of what it uses would read an
  // unconstructed member.
  TransportPractice(std::shared_ptr<const SolvedTransportProblem> problem,
                    std::shared_ptr<const TransportSolution> solution, PracticeNumbers numbers, StartRule rule)
      : p_(std::move(problem)),
        solution_(std::move(solution)),
        numbers_(std::move(numbers)),
        rule_(rule),
        m_(p_->problem.m),
        n_(p_->problem.n),
        tableau_(m_, n_, &numbers_.penaltyCost),
        before_(tableau_) {
    // The name lists are used from index 1, so entry 0 is left out of the labels. The prefixes let
    // the readers take forms such as «O3 D1» or «fila 3, columna 1», which cellAnswer and
    // loopAnswer fall back on.
    rows_.labels.assign(p_->originNames.begin() + 1, p_->originNames.end());
    rows_.prefixes = {"origen", "orig", "o", "fila", "f"};
    cols_.labels.assign(p_->destinationNames.begin() + 1, p_->destinationNames.end());
    cols_.prefixes = {"destino", "dest", "d", "columna", "c"};
    start_ = StartOf(rule_, numbers_, m_, n_);
    steps_ = std::make_shared<StepsRuns>();
    steps_->decimal = true;
    steps_->penalty = numbers_.penalty;
    steps_->rule = rule_;
    // Needs steps_ to exist already, since the first run is appended to it.
    startRun(false);
    if (corner()) return;
    // Another start is a step per allocation, each from the rule's margins then.
    StartTrace& trace = steps_->start;
    // The trace holds the complete start from the beginning, before the student has answered any
    // of it. What may be shown is limited later, by finishedSteps and stepsSoFar.
    trace.rule = rule_;
    trace.scale = numbers_.scale;
    trace.cost = numbers_.penaltyCost;
    trace.supply = numbers_.supply;
    trace.demand = numbers_.demand;
    trace.allocations = RunStartRule(rule_, numbers_.penaltyCost, numbers_.supply, numbers_.demand, m_, n_);
  }

  bool finished() const override { return ask_ == Ask::Done; }
  PracticeQuestion question() const override;
  AnswerCheck check(const std::string& answer) override;
  std::string hint() const override;
  std::string methodAnswer() const override;
  StepsDocument stepsSoFar() const override;

 private:
  // StartAmount repeats once per allocation and StartTotal comes once. Then Potentials leads to
  // Optimal, and from there either to Done, or through Entering, Loop, Theta, Leaving and Total
  // back to Potentials. Optimal can also lead straight back to Potentials, when the run with M
  // begins.
  enum class Ask { StartAmount, StartTotal, Potentials, Optimal, Entering, Loop, Theta, Leaving, Total, Done };

  // A run of the method as the steps show it: the penalty's, then M's.
  void startRun(bool forbiddenIsM) {
    // Each run gets its own list of ties in the same step, so ties.back() belongs to runs.back().
    // Clearing recorded_ makes the first test of the new run record every potential, not just the
    // changes from the previous run.
    forbiddenIsM_ = forbiddenIsM;
    StepsRuns& steps = writableSteps();
    MethodRun r;
    r.kind = forbiddenIsM ? MethodKind::Exact : MethodKind::Stored;
    r.decimalScale = numbers_.scale;
    r.fromCorner = true;
    steps.trace.runs.push_back(std::move(r));
    steps.ties.emplace_back();
    recorded_.clear();
  }
  // The runs as the steps document reads them; a document given out keeps its own.
  StepsRuns& writableSteps() {
    // Copy on write: stepsSoFar shares steps_ with the document it returns, and a later answer
    // must not alter that document. Get a fresh reference for each change, because one kept across
    // a call to stepsSoFar could write into the shared copy.
    if (steps_.use_count() > 1) steps_ = std::make_shared<StepsRuns>(*steps_);
    return *steps_;
  }
  // For writing only, as it may clone the whole history; const code reads through lastRecord.
  MethodRun& record() { return writableSteps().trace.runs.back(); }
  const MethodRun& lastRecord() const { return steps_->trace.runs.back(); }

  bool maximising() const { return p_->problem.objective == Objective::Maximize; }
  const char* costWord() const { return maximising() ? "beneficio" : "costo"; }
  std::string cell(Route r) const { return CellName(*p_, r); }
  std::string iterationTitle() const { return "Iteración " + std::to_string(iteration_); }
  bool corner() const { return rule_ == StartRule::NorthWestCorner; }
  std::string startTitle() const { return std::string("Solución inicial (") + StartRuleName(rule_) + ")"; }
  // The step of the start's allocation being asked: the corner's start is one step.
  std::string allocationTitle() const { return corner() ? startTitle() : "Asignación " + std::to_string(placed_ + 1); }
  // "la regla de Vogel"
  std::string ruleWords() const {
    switch (rule_) {
      case StartRule::NorthWestCorner: return "la regla de la esquina noroeste";
      case StartRule::LeastCost: return "la regla del costo mínimo";
      case StartRule::Vogel: return "la regla de Vogel";
      case StartRule::Russell: return "la regla de Russell";
    }
    return "la regla";
  }
  std::string number(Int128 units) const { return ShownUnits(units, numbers_.scale); }
  std::string costText(const ExactCost& c) const { return ShownCost(c, numbers_.scale); }
  std::string uName(int i) const { return "u[" + p_->originNames[std::size_t(i)] + "]"; }
  std::string vName(int j) const { return "v[" + p_->destinationNames[std::size_t(j)] + "]"; }

  // Quotes the expected form of the current question, so the checks return it before they change
  // ask_.
  AnswerCheck unreadable(const std::string& answer) const {
    return {Verdict::Unreadable, "no se entiende «" + Quoted(answer) + "»: " + question().form};
  }
  static AnswerCheck Wrong(std::string why) { return {Verdict::Wrong, std::move(why)}; }
  static AnswerCheck Right(std::string what) { return {Verdict::Right, std::move(what)}; }

  // What the plan costs, as the steps' total line gives it, and the values accepted.
  PlanTotal planTotal() const { return tableau_.total(p_->problem, forbiddenIsM_); }
  std::vector<MValue> acceptedTotals() const;
  std::string totalLine() const;

  AnswerCheck checkStartAmount(const std::string& answer);
  AnswerCheck checkTotal(const std::string& answer);
  AnswerCheck checkPotentials(const std::string& answer);
  AnswerCheck checkOptimal(const std::string& answer);
  AnswerCheck checkEntering(const std::string& answer);
  AnswerCheck checkLoop(const std::string& answer);
  AnswerCheck checkTheta(const std::string& answer);
  AnswerCheck checkLeaving(const std::string& answer);

  // The optimality test of the current basis: the potentials, then their question.
  void beginTest();
  // Not const, because it also updates recorded_. Call it once per test, either with the pivot or
  // when the test ends optimal: a second call for the same potentials would return an empty list.
  std::vector<PotentialRecord> potentialRecords();
  bool shipsOverForbidden() const;
  // Of the method's own answers: the first form that reads back as meant.
  std::string cellAnswer(Route r) const;
  std::string potentialsAnswer() const;
  std::string loopAnswer() const;
  Step partialStep() const;
  int finishedSteps() const;

  std::shared_ptr<const SolvedTransportProblem> p_;
  std::shared_ptr<const TransportSolution> solution_;
  // tableau_ works on costs stored in here, so this member must keep its address and outlive the
  // tableau's use of it.
  PracticeNumbers numbers_;
  StartRule rule_;
  int m_, n_;
  LabelSet rows_, cols_;
  std::vector<StartChoice> start_;
  std::size_t placed_ = 0;  // allocations of the start answered
  PracticeTableau tableau_;
  PracticeTableau before_;  // the tableau before the last pivot
  std::shared_ptr<StepsRuns> steps_;
  bool forbiddenIsM_ = false;
  std::vector<ExactCost> recorded_;  // the potentials of the run's last test, as recorded
  Ask ask_ = Ask::StartAmount;
  int iteration_ = 1;
  std::optional<Route> best_;  // the method's entering cell at this test, none when optimal
  // The cell the student chose, which need not be best_. Loop, θ and pivot all start from this
  // one.
  Route entering_{0, 0};
  // The basic cells of the loop in order, without the entering cell. Even positions lose θ (−) and
  // odd ones gain it (+); the checks, the recorded ties and the printed loops all rely on this.
  std::vector<Route> loop_;
  Route leaving_{0, 0};
};

// ---- questions ----

PracticeQuestion TransportPractice::question() const {
  const std::string costForm =
      forbiddenIsM_ ? "un número o una expresión con M, como «2M + 490»" : "un número, como «245» o «12,5»";
  switch (ask_) {
    case Ask::StartAmount:
      return {"¿Cuánto recibe la celda " + cell(start_[placed_].cell) + " en la solución inicial?",
              "un número, como «20» o «12,5»", allocationTitle()};
    case Ask::StartTotal:
      return {std::string("¿Cuál es el ") + costWord() + " total de la solución inicial?",
              "un número, como «275» o «12,5»" +
                  std::string(planTotal().penaltyUnits > 0 ? ", con o sin la penalización" : ""),
              startTitle()};
    case Ask::Potentials: {
      // "u1=0 u2=… u3=…; v1=… … v4=…"
      std::string example = "u1=0";
      // The example shrinks with the problem: two origins and two destinations give «u1=0 u2=…;
      // v1=… v2=…», while five origins give «u1=0 u2=… … u5=…» before the semicolon.
      if (m_ > 2) example += " u2=…";
      example += std::string(m_ > 3 ? " …" : "") + " u" + std::to_string(m_) + "=…; v1=…";
      example += std::string(n_ > 2 ? " …" : "") + " v" + std::to_string(n_) + "=…";
      return {"¿Cuáles son los potenciales u y v de la solución actual?",
              "u del primer origen vale 0 y u + v = G en cada celda básica; escriba cada uno, como «" + example +
                  "», o los " + std::to_string(m_ + n_) + " valores en orden, los u y luego los v" +
                  (forbiddenIsM_ ? ", con M donde haga falta, como «M - 3»" : ""),
              iterationTitle()};
    }
    case Ask::Optimal: return {"¿Es óptima la solución actual?", "sí o no", iterationTitle()};
    case Ask::Entering:
      return {"¿Qué celda entra en la base?", std::string(kCellForm) + ", que mejore el " + costWord(),
              iterationTitle()};
    case Ask::Loop:
      return {"¿Qué celdas forman el ciclo de " + cell(entering_) + ", con sus signos?",
              "las celdas con su signo, en cualquier orden, como «" + cell(entering_) +
                  " +, … −, … +, …» o, en dos "
                  "grupos, «+ " +
                  std::to_string(entering_.first) + "," + std::to_string(entering_.second) + " …; − …»",
              iterationTitle()};
    case Ask::Theta: return {"¿Cuánto vale θ?", "un número, como «5» o «2,5»", iterationTitle()};
    case Ask::Leaving: return {"¿Qué celda sale de la base?", kCellForm, iterationTitle()};
    case Ask::Total:
      return {std::string("¿Cuál es el nuevo ") + costWord() + " total?",
              costForm + (planTotal().penaltyUnits > 0 ? ", con o sin la penalización" : ""), iterationTitle()};
    case Ask::Done: break;
  }
  return {};
}

// Explains the rule behind the current question without giving the value or cell asked for; that
// is left to methodAnswer.
std::string TransportPractice::hint() const {
  switch (ask_) {
    case Ask::StartAmount: {
      const Route c = start_[placed_].cell;
      return "La celda que elige " + ruleWords() + " recibe lo más que permiten lo que a " +
             p_->originNames[std::size_t(c.first)] + " le queda por enviar y lo que a " +
             p_->destinationNames[std::size_t(c.second)] + " le falta recibir.";
    }
    case Ask::StartTotal:
      return std::string("Sume cantidad × ") + costWord() + " en cada celda con cantidad de la solución inicial.";
    case Ask::Potentials:
      return "u de " + p_->originNames[1] +
             " vale 0; en cada celda básica u + v = G. Empiece por las celdas básicas de su fila y siga por las "
             "columnas y filas que va conociendo.";
    case Ask::Optimal:
      return "Mire u + v − G en las celdas no básicas: si alguna es positiva, hacerla entrar todavía mejora el " +
             std::string(costWord()) + ".";
    case Ask::Entering: return "Entra una celda no básica con u + v − G positivo; el método toma la de mayor valor.";
    case Ask::Loop:
      return "Desde " + cell(entering_) +
             ", el ciclo sigue por celdas básicas, alternando columna y fila, hasta volver a su fila; los signos se "
             "alternan, con + en la celda que entra.";
    case Ask::Theta: return "θ es la menor cantidad entre las celdas − del ciclo.";
    case Ask::Leaving: return "Sale una celda − del ciclo que llega a 0 al restarle θ.";
    case Ask::Total:
      // A positive u + v − G is the gain per unit moved, for profits too because their working
      // costs are negated. With θ = 5 and u + v − G = 3 the cost falls by 15, or the profit rises
      // by 15.
      return std::string("El nuevo ") + costWord() + " total es el anterior " + (maximising() ? "más" : "menos") +
             " θ por el u + v − G de la celda que entró; o sume cantidad × " + costWord() +
             " en las celdas básicas de la nueva tabla.";
    case Ask::Done: break;
  }
  return {};
}

// ---- totals ----

std::vector<MValue> TransportPractice::acceptedTotals() const {
  // The tableau adds up working costs, which are negated when maximising, so the sign turns the
  // total back into the profit the student sees.
  const PlanTotal t = planTotal();
  const int s = numbers_.scale;
  const Int128 sign = maximising() ? -1 : 1;
  // Amount times cost doubles the scale: 2.5 × 1.2 at scale 1 is 25 × 12 = 300, read at scale 2 as
  // 3. The M part is an amount times a whole number, so it stays at the single scale. This first
  // entry, without the penalty, is the one totalLine and methodAnswer use.
  std::vector<MValue> accepted{ValueOf(sign * t.forbidden, s, sign * t.value, 2 * s)};
  // When goods travel over forbidden routes in the penalty run, the total with the penalty is
  // right as well. The common sign makes the penalty add to a cost and reduce a profit.
  if (t.penaltyUnits > 0) accepted.push_back(ValueOf(0, 0, sign * (t.value + t.penalty), 2 * s));
  return accepted;
}

std::string TransportPractice::totalLine() const {
  const PlanTotal t = planTotal();
  std::string line = std::string(maximising() ? "Beneficio total: " : "Costo total: ") + MText(acceptedTotals()[0]);
  if (t.penaltyUnits > 0)
    line += std::string(maximising() ? " − " : " + ") + ShownUnits(t.penalty, 2 * numbers_.scale) +
            " de penalización por " + number(t.penaltyUnits) +
            (t.penaltyUnits == UnitAt(numbers_.scale) ? " unidad" : " unidades") + " en rutas prohibidas";
  return line;
}

// ---- the start ----

AnswerCheck TransportPractice::checkStartAmount(const std::string& answer) {
  // An amount never contains M, so such an answer counts as unreadable, not as a wrong number.
  const std::optional<MValue> typed = ReadMValue(WithoutLead(answer, {"recibe"}));
  if (!typed || typed->m != "0") return unreadable(answer);
  const StartChoice& c = start_[placed_];
  const std::string right = ValueOf(0, 0, c.amount.value, numbers_.scale).number;
  if (typed->number != right) {
    // Picks the most precise objection. With 30 left to send and 20 to receive, 35 exceeds the
    // origin, 25 exceeds the destination, and 15 gets the general rule. A number with more
    // decimals than the scale has no units and also falls through to the general rule.
    const std::optional<Int128> units = UnitsOf(typed->number, numbers_.scale);
    const std::string origin = p_->originNames[std::size_t(c.cell.first)];
    const std::string destination = p_->destinationNames[std::size_t(c.cell.second)];
    if (units && *units < 0) return Wrong("una cantidad no puede ser negativa.");
    if (units && *units > c.supplyLeft)
      return Wrong("es más de lo que a " + origin + " le queda por enviar (" + number(c.supplyLeft) + ").");
    if (units && *units > c.demandLeft)
      return Wrong("es más de lo que a " + destination + " le falta recibir (" + number(c.demandLeft) + ").");
    return Wrong(ruleWords() + " da a " + cell(c.cell) + " lo más que permiten lo que a " + origin +
                 " le queda por enviar (" + number(c.supplyLeft) + ") y lo que a " + destination +
                 " le falta recibir (" + number(c.demandLeft) + ").");
  }
  // Places the stored allocation and not the typed number, which was compared with its value part
  // only.
  tableau_.place(c.cell, c.amount);
  ++placed_;
  std::string what;
  if (c.amount.value == 0)
    what =
        "La celda anterior agotó a la vez su fila y su columna: esta recibe 0 y queda en la base, para que las "
        "m + n − 1 celdas básicas unan todas las filas y columnas.";
  // Leaving StartAmount as soon as the last allocation is placed matters, because question, hint
  // and methodAnswer index start_ with placed_, which now equals its size. The finished basis is
  // also written here, as the starting point of the run's record.
  if (placed_ == start_.size()) {
    for (int i = 1; i <= m_; ++i)
      for (int j = 1; j <= n_; ++j)
        if (tableau_.basic(i, j))
          record().start.push_back({{i, j}, PracticeValue(tableau_.amount(i, j).value, numbers_.scale)});
    ask_ = Ask::StartTotal;
  }
  return Right(what);
}

AnswerCheck TransportPractice::checkTotal(const std::string& answer) {
  const std::optional<MValue> typed =
      ReadMValue(WithoutLead(answer, {"costo total", "beneficio total", "nuevo costo total", "nuevo beneficio total",
                                      "total", "costo", "beneficio", "z"}));
  if (!typed) return unreadable(answer);
  const std::vector<MValue> accepted = acceptedTotals();
  if (std::find(accepted.begin(), accepted.end(), *typed) == accepted.end())
    return Wrong(std::string("no es el ") + costWord() + " total: la suma de cantidad × " + costWord() +
                 " en las celdas básicas da otro valor.");
  const std::string line = totalLine();
  if (ask_ == Ask::StartTotal) {
    beginTest();
  } else {
    // Only a total that follows a pivot opens a new iteration; the first test after the start is
    // still iteration 1.
    ++iteration_;
    beginTest();
  }
  return Right(line + ".");
}

// ---- the test ----

std::vector<PotentialRecord> TransportPractice::potentialRecords() {
  // As the method records them: after the run's first test, only the ones that changed.
  std::vector<PotentialRecord> records;
  // An empty recorded_ marks the first test of a run. After that, if only the potential of the
  // second of four destinations changed in a problem with three origins, the list holds just node
  // 3 + 2 = 5.
  const bool first = recorded_.empty();
  recorded_.resize(std::size_t(m_ + n_ + 1));
  for (int node = 1; node <= m_ + n_; ++node) {
    const ExactCost& c = tableau_.potential(node);
    if (!first && recorded_[std::size_t(node)] == c) continue;
    recorded_[std::size_t(node)] = c;
    records.push_back({node, c.forbidden, PracticeValue(c.value, numbers_.scale)});
  }
  return records;
}

// Must follow every change of the basis or of the costs, since the checks read the potentials and
// best_ from here. The potentials come first: bestEntering compares u + v − G, which is built from
// them.
void TransportPractice::beginTest() {
  tableau_.findPotentials();
  best_ = tableau_.bestEntering();
  ask_ = Ask::Potentials;
}

// A forbidden route that is basic with amount 0 does not count, as nothing travels over it.
bool TransportPractice::shipsOverForbidden() const {
  for (int i = 1; i <= m_; ++i)
    for (int j = 1; j <= n_; ++j)
      if (p_->problem.forbidden(i, j) && tableau_.basic(i, j) && tableau_.amount(i, j).value > 0) return true;
  return false;
}

AnswerCheck TransportPractice::checkPotentials(const std::string& answer) {
  const PotentialsReading read = ReadPotentials(answer, rows_, cols_);
  if (!read.readable) return unreadable(answer);
  // A negative count means that the answer was not a plain list; only a list must have exactly one
  // value per origin and destination.
  if (read.listed >= 0 && read.listed != m_ + n_)
    return Wrong("se esperaban " + std::to_string(m_ + n_) + " valores, u de cada origen y v de cada destino; hay " +
                 std::to_string(read.listed) + ".");
  if (!read.repeated.empty()) return Wrong(read.repeated + " aparece dos veces.");
  std::vector<std::optional<ExactCost>> given(std::size_t(m_ + n_ + 1));
  std::vector<std::string> missing;
  // Nodes 1 to m are the origins' u and nodes m + 1 to m + n the destinations' v. The gaps are
  // collected over the whole loop, so one message names them all.
  for (int node = 1; node <= m_ + n_; ++node) {
    const std::optional<MValue>& v = node <= m_ ? read.u[std::size_t(node)] : read.v[std::size_t(node - m_)];
    if (!v) {
      // The first u may be left out because the method fixes it at 0. If it is given, it must
      // still be 0, which is checked after the loop.
      if (node == 1) {
        given[1] = ExactCost{};
      } else {
        missing.push_back(node <= m_ ? uName(node) : vName(node - m_));
      }
      continue;
    }
    given[std::size_t(node)] = CostOf(*v, numbers_.scale);
    if (!given[std::size_t(node)])
      return Wrong((node <= m_ ? uName(node) : vName(node - m_)) + " no vale " + MText(*v) +
                   ": los potenciales, sumas y restas de los costos, no llevan tantos decimales.");
  }
  if (!missing.empty()) return Wrong("falta" + std::string(missing.size() > 1 ? "n " : " ") + JoinNames(missing) + ".");
  if (*given[1] != ExactCost{})
    return Wrong(uName(1) + " vale 0: los potenciales se calculan desde u del primer origen = 0.");
  // u[1] = 0 and u + v = G on every basic route fix the potentials: the first route
  // where the student's do not add up says what is wrong.
  for (const Route& r : tableau_.potentialOrder()) {
    // Every entry has a value by now, so the dereferences are valid. With u = 3 and v = 4 on a
    // basic cell whose G is 8, the sum 7 is refused, and the message names that cell and both
    // values. Multiples of M must agree as well as the ordinary part.
    const ExactCost sum = *given[std::size_t(r.first)] + *given[std::size_t(m_ + r.second)];
    if (sum != tableau_.cost(r.first, r.second))
      return Wrong("en la celda básica " + cell(r) + ", " + uName(r.first) + " + " + vName(r.second) +
                   " debe ser G = " + costText(tableau_.cost(r.first, r.second)) + "; con sus valores da " +
                   costText(sum) + ".");
  }
  ask_ = Ask::Optimal;
  return Right("");
}

AnswerCheck TransportPractice::checkOptimal(const std::string& answer) {
  const std::optional<bool> yes = ReadYesNo(answer);
  if (!yes) return unreadable(answer);
  // beginTest leaves best_ empty when no cell can improve the plan, so its absence is the
  // optimality result.
  const bool optimal = !best_;
  const std::string better = maximising() ? "subir el beneficio" : "bajar el costo";
  if (*yes != optimal)
    return Wrong(optimal
                     ? "ninguna celda no básica tiene u + v − G positivo: ninguna puede " + better + "."
                     : "hay celdas no básicas con u + v − G positivo: hacer entrar una de ellas puede " + better + ".");
  if (!optimal) {
    ask_ = Ask::Entering;
    return Right("Hay celdas no básicas con u + v − G positivo.");
  }
  // Both lines must come before startRun(true): after it record() means the new run, and recorded_
  // has been cleared.
  record().lastPotentials = potentialRecords();
  record().endedOptimal = true;
  std::string what = "Ninguna celda no básica tiene u + v − G positivo: ninguna puede " + better + ".";
  // Can happen only once per practice, because startRun(true) sets forbiddenIsM_. A second optimum
  // goes on to the end below.
  if (!forbiddenIsM_ && p_->problem.anyForbidden && shipsOverForbidden()) {
    // The penalty did not keep the plan off the forbidden routes: the method goes on
    // with every forbidden unit costing M, from the corner again (as the corner's
    // steps do) or from this basis (as another start's do).
    what += " Pero la distribución todavía envía mercadería por una ruta prohibida: el método " +
            std::string(corner() ? "empieza otra vez en la esquina noroeste" : "sigue desde esta base") +
            " y cuenta cada unidad por una ruta prohibida como M.";
    startRun(true);
    if (corner()) {
      // The start's allocations are placed again without asking for them, and the student
      // continues directly with the potentials.
      tableau_ = PracticeTableau(m_, n_, &numbers_.mCost);
      for (const StartChoice& c : start_) tableau_.place(c.cell, c.amount);
    } else {
      // Only the costs change here; the basis and its amounts remain, and fromCorner tells the
      // steps that this run did not begin at the corner.
      tableau_.setCost(&numbers_.mCost);
      record().fromCorner = false;
    }
    for (int i = 1; i <= m_; ++i)
      for (int j = 1; j <= n_; ++j)
        if (tableau_.basic(i, j))
          record().start.push_back({{i, j}, PracticeValue(tableau_.amount(i, j).value, numbers_.scale)});
    // The new costs make the old potentials and best_ obsolete, so the test is prepared again
    // although the basis may be the same.
    beginTest();
    return Right(what);
  }
  // The final amounts are stored only once the method has ended. Rows and columns count from 1,
  // hence the extra row and column.
  StepsRuns& steps = writableSteps();
  steps.shipments = Matrix<Extended>(m_ + 1, n_ + 1);
  for (int i = 1; i <= m_; ++i)
    for (int j = 1; j <= n_; ++j)
      if (tableau_.basic(i, j)) steps.shipments(i, j) = PracticeValue(tableau_.amount(i, j).value, numbers_.scale);
  // In the penalty run such a plan has already led to the run with M, so this is reached only
  // there. An optimum that still pays M means that no plan avoids the forbidden routes.
  if (shipsOverForbidden())
    what +=
        " Pero la distribución todavía envía mercadería por una ruta prohibida: el problema "
        "no tiene solución factible.";
  ask_ = Ask::Done;
  return Right(what);
}

// ---- the pivot ----

AnswerCheck TransportPractice::checkEntering(const std::string& answer) {
  const std::optional<Route> typed = ReadCell(answer, rows_, cols_, {"entra"});
  if (!typed) return unreadable(answer);
  const Route e = *typed;
  if (tableau_.basic(e.first, e.second)) return Wrong("la celda " + cell(e) + " ya es básica.");
  // Any improving cell is accepted, not just the method's. With u = 3, v = 6 and G = 4 the value
  // is 5, so the cell may enter; 0 or less is refused with the value shown.
  const ExactCost r = tableau_.reduced(e.first, e.second);
  if (!IsPositive(r))
    return Wrong("la celda " + cell(e) + " no mejora: su u + v − G es " + costText(r) +
                 (r == ExactCost{} ? ", de modo que no cambia el " + std::string(costWord()) + "."
                                   : " (costo reducido G − u − v = " + costText(ExactCost{} - r) +
                                         "); entra una celda con u + v − G positivo."));
  // The loop belongs to the student's cell, so it is found again here and never taken from best_.
  entering_ = e;
  loop_ = tableau_.loopOf(e);
  ask_ = Ask::Loop;
  // Safe to dereference, as this question is asked only when the test found a cell.
  const ExactCost best = tableau_.reduced(best_->first, best_->second);
  if (e == *best_) return Right("Entra " + cell(e) + ": su u + v − G, " + costText(r) + ", es el mayor.");
  return Right("El método elige " + cell(*best_) + ", la de mayor u + v − G (" + costText(best) +
               "); la suya también mejora (" + costText(r) + "). Se sigue desde " + cell(e) + ".");
}

AnswerCheck TransportPractice::checkLoop(const std::string& answer) {
  const std::optional<std::vector<SignedCell>> typed = ReadSignedCells(answer, rows_, cols_);
  if (!typed || typed->empty()) return unreadable(answer);
  // Gives +1 for the entering cell, −1 and +1 in turn along loop_ beginning with −1, and 0 for a
  // cell outside the loop.
  auto signOf = [&](Route r) {
    if (r == entering_) return 1;
    for (std::size_t k = 0; k < loop_.size(); ++k)
      if (loop_[k] == r) return k % 2 == 0 ? -1 : 1;
    return 0;
  };
  std::vector<Route> seen;
  bool signed_ = false;
  for (const SignedCell& c : *typed) {
    if (std::find(seen.begin(), seen.end(), c.cell) != seen.end())
      return Wrong("la celda " + cell(c.cell) + " aparece dos veces.");
    seen.push_back(c.cell);
    const int sign = signOf(c.cell);
    if (sign == 0)
      return Wrong("la celda " + cell(c.cell) + " no está en el ciclo" +
                   (tableau_.basic(c.cell.first, c.cell.second) ? "." : ": no es básica."));
    if (c.sign != 0 && c.sign != sign)
      return Wrong(c.cell == entering_ ? "la celda que entra, " + cell(c.cell) + ", va con +."
                                       : "la celda " + cell(c.cell) + " va con " + (sign > 0 ? "+" : "−") +
                                             ": los signos se alternan desde la celda que entra, que va con +.");
    signed_ = signed_ || c.sign != 0;
  }
  // The entering cell may be left out. No typed cell is repeated or foreign at this point, so
  // reaching loop_.size() without it proves the loop complete in whatever order it was typed. With
  // three basic cells in the loop, those three are enough, and all four are accepted too.
  const std::size_t given = seen.size() - (std::find(seen.begin(), seen.end(), entering_) != seen.end() ? 1 : 0);
  if (given < loop_.size())
    return Wrong("faltan celdas: el ciclo de " + cell(entering_) + " pasa por " + std::to_string(loop_.size()) +
                 " celdas básicas.");
  ask_ = Ask::Theta;
  std::string line = "Ciclo: " + cell(entering_) + " +";
  for (std::size_t s = 0; s < loop_.size(); ++s) line += ", " + cell(loop_[s]) + (s % 2 == 0 ? " −" : " +");
  // Signs are optional, so the signed loop is spelled out only for a student who gave none.
  return Right(signed_ ? "" : line + ".");
}

AnswerCheck TransportPractice::checkTheta(const std::string& answer) {
  const std::optional<MValue> typed = ReadMValue(WithoutLead(answer, {"θ", "theta", "tita"}));
  if (!typed || typed->m != "0") return unreadable(answer);
  const Int128 theta = tableau_.theta(loop_).value;
  // The comparison is with the value part of θ alone, so a degenerate step expects the answer 0.
  if (typed->number == ValueOf(0, 0, theta, numbers_.scale).number) {
    ask_ = Ask::Leaving;
    return Right("");
  }
  const std::optional<Int128> units = UnitsOf(typed->number, numbers_.scale);
  // Looks for the loop cell the typed number came from. If the − cells hold 8 and 5 and a + cell
  // holds 3, θ is 5: the answer 8 is told that another − cell has less, and 3 that its cell goes
  // with +. The right value was accepted above, so a − cell matched here holds more than θ.
  // Without a match the plain rule is given.
  for (std::size_t k = 0; units && k < loop_.size(); ++k) {
    if (tableau_.amount(loop_[k].first, loop_[k].second).value != *units) continue;
    if (k % 2 == 1) return Wrong("θ se toma de las celdas − del ciclo; " + cell(loop_[k]) + " va con +.");
    return Wrong("θ es la menor cantidad de las celdas − del ciclo, y otra celda − tiene menos que " + cell(loop_[k]) +
                 ".");
  }
  return Wrong("θ es la menor cantidad en una celda − del ciclo.");
}

AnswerCheck TransportPractice::checkLeaving(const std::string& answer) {
  const std::optional<Route> typed = ReadCell(answer, rows_, cols_, {"sale"});
  if (!typed) return unreadable(answer);
  const Route l = *typed;
  if (l == entering_) return Wrong("la celda " + cell(l) + " es la que entra.");
  const auto at = std::find(loop_.begin(), loop_.end(), l);
  if (at == loop_.end()) return Wrong("la celda " + cell(l) + " no está en el ciclo.");
  if ((at - loop_.begin()) % 2 == 1) return Wrong("la celda " + cell(l) + " va con +: recibe θ, no puede salir.");
  const Int128 theta = tableau_.theta(loop_).value;
  const Int128 x = tableau_.amount(l.first, l.second).value;
  // θ is the smallest amount of the − cells, so a different amount can only be larger and would
  // not reach 0.
  if (x != theta)
    return Wrong("la celda " + cell(l) + " tiene " + number(x) + ", más que θ = " + number(theta) +
                 ": al restarle θ no llega a 0.");
  // Several − cells may reach 0 together. Each of them is accepted as leaving, and methodLeaving
  // tells which one the method would take, for the message alone.
  const Route method = tableau_.methodLeaving(loop_);
  std::vector<Route> ties = tableau_.leavingTies(loop_);
  ties.erase(std::remove(ties.begin(), ties.end(), l), ties.end());
  // The pivot, recorded as the steps show it.
  PivotRecord pivot;
  // The potentials, the reduced value and the amounts belong to the old basis, so they are
  // recorded before tableau_.pivot replaces it.
  pivot.potentials = potentialRecords();
  pivot.entering = entering_;
  const ExactCost reduced = tableau_.reduced(entering_.first, entering_.second);
  pivot.reducedForbidden = reduced.forbidden;
  pivot.reduced = PracticeValue(reduced.value, numbers_.scale);
  pivot.loop = loop_;
  pivot.theta = PracticeValue(theta, numbers_.scale);
  pivot.leaving = l;
  // The question about the new total still shows the old table with its loop beside the new one,
  // and θ can be worked out only from the old amounts.
  before_ = tableau_;
  tableau_.pivot(entering_, loop_, l);
  record().pivots.push_back(std::move(pivot));
  std::vector<Route> atZero;
  // Steps of two visit just the − cells. The leaving cell is skipped because it is no longer
  // basic, while the others at 0 stay in the basis.
  for (std::size_t s = 0; s < loop_.size(); s += 2)
    if (loop_[s] != l && tableau_.amount(loop_[s].first, loop_[s].second).value == 0) atZero.push_back(loop_[s]);
  // Added even when empty, so that the list keeps one entry per recorded pivot.
  writableSteps().ties.back().push_back(atZero);
  ask_ = Ask::Total;
  if (ties.empty()) return Right("Sale " + cell(l) + ".");
  const std::string others = JoinNames([&] {
    std::vector<std::string> names;
    names.reserve(ties.size());
    for (Route r : ties) names.push_back(cell(r));
    return names;
  }());
  const bool one = ties.size() == 1;
  // The pivot has already been made with the student's cell; the message only points out the
  // difference and the run continues from that basis.
  if (l != method)
    return Right("El método saca " + cell(method) +
                 ", la que decide su ε ínfimo; la suya también llega a 0. Se sigue con " + cell(l) + " fuera y " +
                 others + (one ? " básica" : " básicas") + " con cantidad 0.");
  return Right("Sale " + cell(l) + "; " + others +
               (one ? " también llega a 0 y sigue básica" : " también llegan a 0 y siguen básicas") +
               " con cantidad 0.");
}

AnswerCheck TransportPractice::check(const std::string& answer) {
  // Nothing else may run after the end, as the other checks expect a pending question.
  if (ask_ == Ask::Done) return Wrong("la práctica terminó.");
  if (answer.size() > kLongestAnswer) return unreadable(answer);
  switch (ask_) {
    case Ask::StartAmount: return checkStartAmount(answer);
    case Ask::StartTotal:
    case Ask::Total: return checkTotal(answer);
    case Ask::Potentials: return checkPotentials(answer);
    case Ask::Optimal: return checkOptimal(answer);
    case Ask::Entering: return checkEntering(answer);
    case Ask::Loop: return checkLoop(answer);
    case Ask::Theta: return checkTheta(answer);
    case Ask::Leaving: return checkLeaving(answer);
    case Ask::Done: break;
  }
  return Wrong("la práctica terminó.");
}

// ---- the method's answers ----

std::string TransportPractice::cellAnswer(Route r) const {
  // The student's labels can be ambiguous to the reader, so each form is tried with the same
  // ReadCell that will check the answer. Row and column numbers are the second choice; if neither
  // reads back, the cell's name is returned all the same.
  for (const std::string& text :
       {cell(r), "fila " + std::to_string(r.first) + ", columna " + std::to_string(r.second)}) {
    if (ReadCell(text, rows_, cols_) == r) return text;
  }
  return cell(r);
}

std::string TransportPractice::potentialsAnswer() const {
  // Builds both forms in one pass. Two origins and two destinations could give «u1=0 u2=3; v1=4
  // v2=6» and «0, 3; 4, 6».
  std::string named, listed;
  for (int node = 1; node <= m_ + n_; ++node) {
    const std::string value = MText(ValueOf(tableau_.potential(node), numbers_.scale));
    const std::string name = node <= m_ ? "u" + std::to_string(node) : "v" + std::to_string(node - m_);
    named += (node == 1 ? "" : node == m_ + 1 ? "; " : " ") + name + "=" + value;
    listed += (node == 1 ? "" : node == m_ + 1 ? "; " : ", ") + value;
  }
  // A label may look like one of the short names, so the named form is used only if ReadPotentials
  // finds each value at the right node. Otherwise the plain list is returned, which relies on
  // order and not on names.
  auto readsBack = [&](const std::string& text) {
    const PotentialsReading r = ReadPotentials(text, rows_, cols_);
    if (!r.readable || !r.repeated.empty()) return false;
    for (int node = 1; node <= m_ + n_; ++node) {
      const std::optional<MValue>& v = node <= m_ ? r.u[std::size_t(node)] : r.v[std::size_t(node - m_)];
      if (!v || *v != ValueOf(tableau_.potential(node), numbers_.scale)) return false;
    }
    return true;
  };
  return readsBack(named) ? named : listed;
}

std::string TransportPractice::loopAnswer() const {
  // One writer for the different ways of naming a cell, so the order and the signs are the same in
  // all forms.
  auto line = [&](auto name) {
    std::string text = name(entering_) + " +";
    for (std::size_t s = 0; s < loop_.size(); ++s) text += ", " + name(loop_[s]) + (s % 2 == 0 ? " −" : " +");
    return text;
  };
  // Every cell and sign must read back: a label such as "+3" reads as a sign and a number.
  auto readsBack = [&](const std::string& text) {
    const std::optional<std::vector<SignedCell>> read = ReadSignedCells(text, rows_, cols_);
    if (!read || read->size() != loop_.size() + 1) return false;
    for (std::size_t s = 0; s < read->size(); ++s) {
      const Route expected = s == 0 ? entering_ : loop_[s - 1];
      if ((*read)[s].cell != expected || (*read)[s].sign != (s % 2 == 0 ? 1 : -1)) return false;
    }
    return true;
  };
  // Ordered from the most familiar to the plainest; the first that reads back whole is given, and
  // the cell names serve if none does.
  const std::string forms[] = {
      line([&](Route r) { return cell(r); }),
      line([](Route r) { return "fila " + std::to_string(r.first) + ", columna " + std::to_string(r.second); }),
      line([](Route r) { return "O" + std::to_string(r.first) + " D" + std::to_string(r.second); })};
  for (const std::string& text : forms)
    if (readsBack(text)) return text;
  return forms[0];
}

std::string TransportPractice::methodAnswer() const {
  // Follows the run as the student has steered it: the entering cell is the method's own, but the
  // loop, θ and the leaving cell come from the cell that actually entered.
  switch (ask_) {
    case Ask::StartAmount: return number(start_[placed_].amount.value);
    case Ask::StartTotal:
    case Ask::Total: return MText(acceptedTotals()[0]);
    case Ask::Potentials: return potentialsAnswer();
    case Ask::Optimal: return best_ ? "no" : "sí";
    case Ask::Entering: return cellAnswer(*best_);
    case Ask::Loop: return loopAnswer();
    case Ask::Theta: return number(tableau_.theta(loop_).value);
    case Ask::Leaving: return cellAnswer(tableau_.methodLeaving(loop_));
    case Ask::Done: break;
  }
  return {};
}

// ---- the steps so far ----

int TransportPractice::finishedSteps() const {
  if (ask_ == Ask::Done) return -1;  // all of them
  // The table, each allocation of a start other than the corner, the start's table.
  const int allocations = corner() ? 0 : int(start_.size());
  // With Vogel's rule and two allocations answered, three steps are finished: the problem's table
  // and those two. The corner's start has no step per allocation, so it stays at one until its
  // total is asked.
  if (ask_ == Ask::StartAmount) return 1 + (corner() ? 0 : int(placed_));
  if (ask_ == Ask::StartTotal) return 1 + allocations;
  int pivots = 0;
  for (const MethodRun& r : steps_->trace.runs) pivots += int(r.pivots.size());
  // checkLeaving has already recorded this pivot, but its step is not finished until the new total
  // has been answered.
  if (ask_ == Ask::Total) --pivots;
  // The 2 stands for the problem's table and the start's table, and every run after the first adds
  // one step. From the corner that gives 2 at the first test, still 2 while the first pivot's
  // total is asked, and 3 once it is answered.
  return 2 + allocations + int(steps_->trace.runs.size()) - 1 + pivots;
}

Step TransportPractice::partialStep() const {
  const int s = numbers_.scale;
  if (ask_ == Ask::StartAmount || ask_ == Ask::StartTotal) {
    Step step{ask_ == Ask::StartAmount ? allocationTitle() : startTitle(), {}};
    step.blocks.push_back(StepBlock::Sentence(RuleSentence(rule_)));
    step.blocks.push_back(StepBlock::Of(PracticeTable(*p_, tableau_, s, {}, "Solución inicial")));
    return step;
  }
  Step step{iterationTitle(), {}};
  // The table carries no marks here, since the potentials are exactly what is being asked.
  if (ask_ == Ask::Potentials) {
    step.blocks.push_back(StepBlock::Of(PracticeTable(*p_, tableau_, s, {}, "Tabla actual")));
    return step;
  }
  const bool pivoted = ask_ == Ask::Total;
  // Once the pivot is made, the marks, the loop and θ are valid only on the table as it was
  // before.
  const PracticeTableau& t = pivoted ? before_ : tableau_;
  TableMarks marks{true, {0, 0}, {}};
  // Each mark appears only after its question has been answered: the entering cell from Loop on,
  // the loop's signs from Theta on. {0, 0} means no entering cell, as real cells count from 1.
  if (ask_ != Ask::Optimal && ask_ != Ask::Entering) marks.entering = entering_;
  if (ask_ == Ask::Leaving || ask_ == Ask::Total || ask_ == Ask::Theta) marks.loop = loop_;
  step.blocks.push_back(StepBlock::Of(PracticeTable(*p_, t, s, marks, "Potenciales y u + v − G")));
  if (marks.entering != Route{0, 0}) step.blocks.push_back(StepBlock::Key("Entra " + cell(entering_)));
  if (!marks.loop.empty()) {
    std::string line = "Ciclo: " + cell(entering_) + " +";
    for (std::size_t k = 0; k < loop_.size(); ++k) line += ", " + cell(loop_[k]) + (k % 2 == 0 ? " −" : " +");
    step.blocks.push_back(StepBlock::Key(line));
  }
  // θ is shown from the Leaving question on, and is taken from t because the pivot has already
  // changed the amounts in tableau_.
  if (ask_ == Ask::Leaving || pivoted) step.blocks.push_back(StepBlock::Key("θ = " + number(t.theta(loop_).value)));
  if (pivoted) {
    step.blocks.push_back(StepBlock::Key("Sale " + cell(lastRecord().pivots.back().leaving)));
    step.blocks.push_back(StepBlock::Of(PracticeTable(*p_, tableau_, s, {}, "Nueva tabla")));
  }
  return step;
}

StepsDocument TransportPractice::stepsSoFar() const {
  // Builds every step of the runs, including some the student must not see yet; the code below
  // keeps the finished ones and puts the partial step in place of the next.
  StepsDocument all = BuildTransportStepsOfRuns(p_, solution_, steps_);
  const int done = finishedSteps();
  if (done < 0) return all;
  std::vector<std::string> titles;
  titles.reserve(std::size_t(done) + 1);
  for (int k = 0; k < done; ++k) titles.push_back(all.stepTitle(k));
  const Step partial = partialStep();
  titles.push_back(partial.title);
  // Everything is captured by value, so the document stays as it is while the practice goes on.
  // With two finished steps, 0 and 1 come from the full document and 2 is the partial one.
  return StepsDocument(all.title(), titles, [all, partial, done](int k) { return k < done ? all.step(k) : partial; });
}

}  // namespace

std::unique_ptr<PracticeEngine> MakeTransportPractice(std::shared_ptr<const SolvedTransportProblem> problem,
                                                      std::shared_ptr<const TransportSolution> solution,
                                                      StartRule rule) {
  if (!problem || !solution) return nullptr;
  // Must be read before the problem pointer is moved into the engine.
  PracticeNumbers numbers = ReadPracticeNumbers(problem->problem);
  // Without exact numbers the comparisons could refuse right answers, so no practice is offered;
  // callers must expect a null pointer.
  if (!numbers.exact) return nullptr;
  return std::make_unique<TransportPractice>(std::move(problem), std::move(solution), std::move(numbers), rule);
}

}  // namespace nodra::transport

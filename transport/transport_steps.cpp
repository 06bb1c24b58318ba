/*
 * Turns the recorded runs of the transportation method into a Spanish step-by-step document, and
 * offers the same steps as lightweight views. RunsForSteps first settles which runs to tell: those
 * of a chosen starting rule, else a decimal run from the north-west corner, else the trace it was
 * given. PlacesOf then flattens the runs into one ordered list of places, and both ViewOfStep and
 * the document index that list, so a step number means the same in each. The builder keeps no
 * state between steps: it replays pivots with TableauAfter, prices the result with TotalOf and
 * writes tables and sentences from them. Origins and destinations count from 1 throughout, and
 * slot 0 of each vector or matrix over them is left unused.
 */
#include "transport/transport_steps.h"

#include <algorithm>
#include <optional>

#include "transport/blocking_set.h"
#include "transport/decimal_run.h"
#include "transport/hidden_dummy_costs.h"
#include "transport/optimality_proof.h"
#include "transport/stored_real.h"
#include "workspace/math/typed_decimals.h"
#include "workspace/name_list.h"
#include "workspace/numbers.h"
#include "workspace/reserved_values.h"

namespace nodra::transport {

namespace {

// Rounding goes through an integer count of thousandths with halves to even, as the result does:
// 0.0625 becomes 62.5, then 62, and shows as 0.062. It also hides the perturbation, so an amount
// of 30.0000001 shows as 30.
std::string Amount(Extended x) { return FormatNumber(RoundHalfEven(x * 1000) / 1000); }

// A run of the steps counts in decimals: its values snap to their decimal, at `times`
// its scale (a product of an amount and a cost has twice the decimals).
bool Decimal(const MethodRun& run) { return run.decimalScale >= 0; }
Extended Snap(const MethodRun& run, Extended x, int times = 1) {
  return Decimal(run) ? OnScale(x, times * run.decimalScale) : x;
}
// An amount of a run: exact in a decimal run, else rounded to thousandths as the result.
std::string AmountOf(const MethodRun& run, Extended x) { return Decimal(run) ? FormatNumber(Snap(run, x)) : Amount(x); }

// "M", "-2M + 3.5", "4": forbidden units first, then the number (a value, written
// with the signs of numbers).
std::string WithForbidden(Extended forbidden, Extended value) {
  // With no forbidden units the number is written even when it is 0. Once there are some, a zero
  // number is dropped, so (1, 0) reads "M". The sign of the number becomes the operator between
  // the parts, which is why the last two cases format its magnitude: (1, -4) reads "M - 4".
  if (forbidden == 0) return FormatNumber(value);
  std::string out = forbidden == 1 ? "M" : forbidden == -1 ? "-M" : FormatNumber(forbidden) + "M";
  if (value > 0) out += " + " + FormatNumber(value);
  if (value < 0) out += " - " + FormatNumber(-value);
  return out;
}

// A maximising problem is solved by minimising the negated benefit, so this test decides each sign
// change between working costs and what the reader sees.
bool Maximising(const SolvedTransportProblem& p) { return p.problem.objective == Objective::Maximize; }

// Totals are added up in working costs. When maximising, both parts are negated to return to
// benefits: a working total of -490 is shown as a benefit of 490, and 2 forbidden units as -2M.
std::string TotalValue(const SolvedTransportProblem& p, const Total& t) {
  return Maximising(p) ? WithForbidden(-t.forbidden, -t.value) : WithForbidden(t.forbidden, t.value);
}

// "Costo total: 490 + 6000 de penalización por 60 unidades en rutas prohibidas".
std::string TotalLine(const SolvedTransportProblem& p, const Total& t) {
  // The penalty stands apart from the total so that the reader sees the real cost of the plan
  // beside what the forbidden routes add. TotalOf fills penaltyUnits in runs of the Stored kind
  // alone; in an exact run the forbidden part is already written as M by TotalValue. The penalty
  // is a positive working cost, so it is subtracted from a benefit and added to a cost.
  std::string line = (Maximising(p) ? "Beneficio total: " : "Costo total: ") + TotalValue(p, t);
  if (t.penaltyUnits > 0)
    line += (Maximising(p) ? " − " : " + ") + FormatNumber(t.penalty) + " de penalización por " +
            FormatNumber(t.penaltyUnits) + (t.penaltyUnits == 1 ? " unidad" : " unidades") + " en rutas prohibidas";
  return line;
}

std::string Cell(const SolvedTransportProblem& p, Route r) {
  return "(" + p.originNames[std::size_t(r.first)] + ", " + p.destinationNames[std::size_t(r.second)] + ")";
}

// The working cost of a route in the run's terms: the stored G, or (exact run) the
// typed cost with the objective's sign, a forbidden route one forbidden unit.
PotentialRecord WorkingCost(const SolvedTransportProblem& p, const MethodRun& run, int i, int j) {
  // The record is {node, forbidden units, number}; the node is not used for a cost and stays 0.
  const TransportProblem& q = p.problem;
  // In a stored run the penalty is already inside G, so the forbidden part stays 0 and a forbidden
  // route is compared as an ordinary expensive number.
  if (run.kind == MethodKind::Stored) return {0, 0, Snap(run, Extended(q.G(i, j)))};
  if (q.forbidden(i, j)) return {0, 1, 0};
  // The exact run starts from the typed cost, which has no sign change yet, so the objective's
  // sign is applied here. Leaving it out would make a maximising exact run show reduced costs of
  // the opposite sign.
  const Extended c = Snap(run, q.C(i, j));
  return {0, 0, Maximising(p) ? -c : c};
}

// u + v - G of a route as the run compares it.
PotentialRecord Compared(const SolvedTransportProblem& p, const MethodRun& run, const Tableau& t, int i, int j) {
  // One vector holds both kinds of potentials: origins at 1..m and destinations at m + 1..m + n.
  // With m = 3, destination 2 is entry 5.
  const PotentialRecord& u = t.potential[std::size_t(i)];
  const PotentialRecord& v = t.potential[std::size_t(p.problem.m + j)];
  const PotentialRecord g = WorkingCost(p, run, i, j);
  if (run.kind == MethodKind::Stored && !Decimal(run)) {
    // The method stores only a reduced cost it may take; one beyond the range of a
    // stored real (u and v of costs near the top of the range) it compares unstored.
    const Extended compared = (u.value + v.value) - g.value;
    // The rounding of the stored real is repeated here so that the table shows the number the
    // method compared, and not a finer one that could point to another entering cell.
    return {0, 0, StoresAsReal6(compared) ? Extended(StoredReal(compared)) : compared};
  }
  // Forbidden units and numbers are combined separately. With u = M + 3, v = 4 and a forbidden
  // route (cost M), the result is 0 units and 7, shown as "7".
  return {0, u.forbidden + v.forbidden - g.forbidden, Snap(run, (u.value + v.value) - g.value)};
}

// What TableauTable highlights. The default marks nothing and puts supplies and demands in the
// margins.
struct CellMarks {
  // Routes count from 1, so {0, 0} matches no cell of the table and means that no route enters.
  Route entering{0, 0};
  // The entering route is not in this list. Positions alternate from there: even ones give theta
  // and odd ones receive it, and the readers of the loop take the sign from the position alone.
  std::vector<Route> loop;  // giving first
  bool showCompared = false;
};

// The tableau as a table: amounts in basic cells; with potentials, u + v − G in the
// others and u, v in the margins; else supplies and demands there.
StepTable TableauTable(const SolvedTransportProblem& p, const MethodRun& run, const Tableau& t, const CellMarks& marks,
                       const std::string& caption) {
  const TransportProblem& q = p.problem;
  // Potentials are read only under this flag, so a caller that leaves it off may pass a tableau
  // with an empty potential vector, as table() and PlanTable() do.
  const bool potentials = marks.showCompared;
  StepTable table;
  table.caption = caption;
  std::vector<StepCell> head{{"", CellRole::Heading}};
  for (int j = 1; j <= q.n; ++j) head.push_back({p.destinationNames[std::size_t(j)], CellRole::Heading});
  head.push_back({potentials ? "u" : "Oferta", CellRole::Heading});
  table.rows.push_back(std::move(head));
  // Returns -1 for a giving cell, +1 for a receiving one and 0 for a cell outside the loop. The 0
  // matters because the caller uses the result as its condition.
  auto loopSign = [&](int i, int j) -> int {
    for (std::size_t k = 0; k < marks.loop.size(); ++k)
      if (marks.loop[k] == Route{i, j}) return k % 2 == 0 ? -1 : 1;
    return 0;
  };
  for (int i = 1; i <= q.m; ++i) {
    std::vector<StepCell> row{{p.originNames[std::size_t(i)], CellRole::Heading}};
    for (int j = 1; j <= q.n; ++j) {
      StepCell c;
      // The dummy is the last origin or the last destination, so its position is enough to
      // recognise it.
      const bool dummy = (q.dummy == Dummy::Origin && i == q.m) || (q.dummy == Dummy::Destination && j == q.n);
      // Being basic, not being positive, decides whether an amount is shown. A basic cell holding
      // 0 prints "0", which keeps a degenerate basis visible, while a non-basic cell without
      // potentials stays blank.
      if (t.basic(i, j)) {
        c.text = AmountOf(run, t.amount(i, j));
        // A forbidden route that ships is drawn as forbidden: the plan is not yet one the problem allows.
        c.role = q.forbidden(i, j) ? CellRole::Forbidden : CellRole::Basic;
      } else if (potentials) {
        const PotentialRecord r = Compared(p, run, t, i, j);
        c.text = WithForbidden(r.forbidden, r.value);
      } else {
        c.text = q.forbidden(i, j) ? kForbiddenMark : "";
      }
      // Roles are settled from weak to strong. Basic cells already have theirs; forbidden comes
      // before dummy, so a forbidden cell in the dummy line is drawn as forbidden. The marks of
      // the pivot below then replace whatever role was set.
      if (c.role == CellRole::None && q.forbidden(i, j)) c.role = CellRole::Forbidden;
      if (c.role == CellRole::None && dummy) c.role = CellRole::Dummy;
      // The entering cell is tested apart from the loop because the loop list leaves it out. Its
      // text at this point is u + v − G, while loop cells hold amounts, so the sign is appended
      // and the number stays readable.
      if (Route{i, j} == marks.entering) {
        c.text += " (+)";
        c.role = CellRole::Entering;
      } else if (const int sign = loopSign(i, j)) {
        c.text += sign > 0 ? " (+)" : " (−)";
        c.role = sign > 0 ? CellRole::LoopPlus : CellRole::LoopMinus;
      }
      row.push_back(std::move(c));
    }
    if (potentials) {
      const PotentialRecord& u = t.potential[std::size_t(i)];
      row.push_back({WithForbidden(u.forbidden, u.value), CellRole::Heading});
    } else {
      // The typed text is used here and for the demands below, so the margins do not show the
      // perturbation that the amounts of a stored run may carry.
      row.push_back({p.supplyTexts[std::size_t(i)], CellRole::Heading});
    }
    table.rows.push_back(std::move(row));
  }
  std::vector<StepCell> last{{potentials ? "v" : "Demanda", CellRole::Heading}};
  for (int j = 1; j <= q.n; ++j) {
    if (potentials) {
      const PotentialRecord& v = t.potential[std::size_t(q.m + j)];
      last.push_back({WithForbidden(v.forbidden, v.value), CellRole::Heading});
    } else {
      last.push_back({p.demandTexts[std::size_t(j)], CellRole::Heading});
    }
  }
  last.push_back({"", CellRole::Heading});
  table.rows.push_back(std::move(last));
  return table;
}

// Each enumerator has its own case and there is no default, so a compiler that checks switches
// over enums can point out a reason added later without a sentence. None yields an empty text.
const char* ReasonSentence(ExactReason reason) {
  switch (reason) {
    case ExactReason::ZeroCornerCell:
      return "En la esquina noroeste una celda recibió 0: con reales de 6 bytes la perturbación ε se perdió frente a "
             "cantidades tan grandes (o tan parejas) y la base quedó degenerada.";
    case ExactReason::BasisUndetermined:
      return "Las celdas con cantidad positiva dejaron de formar una base (m + n − 1 celdas que unen todas las filas y "
             "columnas): los potenciales ya no quedan determinados.";
    case ExactReason::NoLoop:
      return "La celda que debía entrar ya era básica: su costo reducido es 0 y el redondeo lo mostró positivo, de "
             "modo que no cierra ningún ciclo.";
    case ExactReason::LeavingTie:
      return "Dos celdas − del ciclo llegaban a 0 a la vez: con reales de 6 bytes la perturbación no alcanzó a "
             "decidir cuál sale.";
    case ExactReason::RepeatedBasis:
      return "El método volvió a una base que ya había visitado: con el redondeo habría dado vueltas sin fin.";
    case ExactReason::PivotCap: return "El método llegó al número máximo de iteraciones con reales de 6 bytes.";
    case ExactReason::ForbiddenShipment:
      return "La solución con el costo de penalización envía mercadería por una ruta prohibida: ese costo no alcanzó "
             "para mantenerla fuera.";
    case ExactReason::None: break;
  }
  return "";
}

// Maps 1-based indices to display names, keeping their order. The blocking set calls it twice with
// opposite flags, since its members and partners lie on opposite sides of the table.
std::vector<std::string> Names(const SolvedTransportProblem& p, const std::vector<int>& members, bool origins) {
  std::vector<std::string> names;
  names.reserve(members.size());
  for (int k : members) names.push_back((origins ? p.originNames : p.destinationNames)[std::size_t(k)]);
  return names;
}

// What step k of the list shows.
struct StepPlace {
  // The kind tells which of the other fields mean something. `run` indexes trace.runs, and `pivot`
  // counts from 0 within that run or, for an allocation, within the start's allocations; unused
  // fields stay 0.
  enum Kind { Table, Allocation, Corner, Pivot, Exact, Final } kind;
  int run = 0;
  int pivot = 0;  // Pivot: the pivot's index in its run; Allocation: the allocation's
};

std::vector<StepPlace> PlacesOf(const StepsRuns& runs) {
  const TransportTrace& trace = runs.trace;
  // The order here is the numbering of the steps. With no allocations and two runs of 2 and 1
  // pivots the list is table, corner, pivot, pivot, exact, pivot, final: seven places, with the
  // second run's pivot at index 5. A run after the first is introduced by its own Exact place,
  // even when it makes no pivots.
  std::vector<StepPlace> places{{StepPlace::Table}};
  for (int k = 0; k < int(runs.start.allocations.size()); ++k) places.push_back({StepPlace::Allocation, 0, k});
  places.push_back({StepPlace::Corner});
  for (int r = 0; r < int(trace.runs.size()); ++r) {
    if (r > 0) places.push_back({StepPlace::Exact, r});
    for (int k = 0; k < int(trace.runs[std::size_t(r)].pivots.size()); ++k) places.push_back({StepPlace::Pivot, r, k});
  }
  places.push_back({StepPlace::Final});
  return places;
}

// Indices count from 0 and titles from 1. `iteration` matters for pivots alone, and the Exact
// title depends on `decimal` because a decimal sequence changes only how forbidden routes are
// priced, while the other one changes the arithmetic too.
std::string TitleOf(const StepPlace& place, int iteration, TransportStatus status, bool decimal, StartRule rule) {
  switch (place.kind) {
    case StepPlace::Table: return "Tabla de transporte";
    case StepPlace::Allocation: return "Asignación " + std::to_string(place.pivot + 1);
    case StepPlace::Corner: return std::string("Solución inicial (") + StartRuleName(rule) + ")";
    case StepPlace::Exact: return decimal ? "Las rutas prohibidas cuestan M" : "El método sigue con números exactos";
    case StepPlace::Pivot: return "Iteración " + std::to_string(iteration);
    case StepPlace::Final: return status == TransportStatus::Infeasible ? "Sin solución factible" : "Solución óptima";
  }
  return "";
}

// The titles of the places, iterations counted through the runs.
std::vector<std::string> TitlesOf(const std::vector<StepPlace>& places, TransportStatus status, bool decimal,
                                  StartRule rule) {
  std::vector<std::string> titles;
  titles.reserve(places.size());
  // The count does not restart with a new run: after a first run of 3 pivots, the next run opens
  // with "Iteración 4". The folding text later cuts the numbers out of these titles, so their form
  // must stay the same there.
  int iteration = 0;
  for (const StepPlace& place : places)
    titles.push_back(TitleOf(place, place.kind == StepPlace::Pivot ? ++iteration : 0, status, decimal, rule));
  return titles;
}

// The loop an entering route closes with the basis: from the basic route in its
// column, giving and receiving in turn, to the basic route in its row.
std::vector<Route> LoopThrough(const Matrix<std::uint8_t>& basic, int m, int n, Route entering) {
  // Breadth-first search over the basis as a graph: nodes 1..m are origins, m + 1..m + n
  // destinations, and each basic route joins two of them. Parent 0 means not reached, which is
  // unambiguous because no node is numbered 0, and -1 marks the root, the entering route's
  // destination.
  std::vector<int> parent(std::size_t(m + n + 1), 0);
  std::vector<int> queue{m + entering.second};
  parent[std::size_t(m + entering.second)] = -1;
  // The queue grows inside the loop, so it is walked by index and the node is copied out; an
  // iterator or reference could be invalidated by push_back.
  for (std::size_t k = 0; k < queue.size(); ++k) {
    const int node = queue[k];
    if (node <= m) {
      for (int j = 1; j <= n; ++j)
        if (basic(node, j) && !parent[std::size_t(m + j)]) parent[std::size_t(m + j)] = node, queue.push_back(m + j);
    } else {
      for (int i = 1; i <= m; ++i)
        if (basic(i, node - m) && !parent[std::size_t(i)]) parent[std::size_t(i)] = node, queue.push_back(i);
    }
  }
  std::vector<Route> loop;
  // If the entering origin was not reached, the basis does not connect the two ends and there is
  // no loop. The caller takes the empty list as a reason to skip the route.
  if (!parent[std::size_t(entering.first)]) return loop;
  // The walk goes from the entering row back to the root. With basic routes (1,1), (1,2), (2,2)
  // and entering (2,1), it collects (2,2), (1,2), (1,1). Reversing gives (1,1), (1,2), (2,2), so
  // the cell in the entering column comes first and the signs run −, +, −.
  for (int node = entering.first; parent[std::size_t(node)] != -1; node = parent[std::size_t(node)]) {
    const int from = parent[std::size_t(node)];
    loop.push_back(node <= m ? Route{node, from - m} : Route{from, node - m});
  }
  std::reverse(loop.begin(), loop.end());
  return loop;
}

std::string CellList(const SolvedTransportProblem& p, const std::vector<Route>& routes) {
  std::vector<std::string> names;
  names.reserve(routes.size());
  for (Route r : routes) names.push_back(Cell(p, r));
  return JoinNames(names);
}

// Writes the blocks of one step at a time. It shares ownership of the problem, the solution and
// the runs because the document keeps the builder inside a callback that can run after the
// caller's own pointers are gone.
class TransportStepsBuilder {
 public:
  TransportStepsBuilder(std::shared_ptr<const SolvedTransportProblem> problem,
                        std::shared_ptr<const TransportSolution> solution, std::shared_ptr<const StepsRuns> runs)
      : p_(std::move(problem)), solution_(std::move(solution)), runs_(std::move(runs)) {}

  // Each step is made afresh from the place alone and the methods are const, so steps can be asked
  // for in any order or more than once without one affecting another.
  Step build(const StepPlace& place, const std::string& title) const {
    Step step{title, {}};
    switch (place.kind) {
      case StepPlace::Table: table(step); break;
      case StepPlace::Allocation: allocation(step, place.pivot); break;
      case StepPlace::Corner: corner(step); break;
      case StepPlace::Exact: exact(step, place.run); break;
      case StepPlace::Pivot: pivot(step, place.run, place.pivot); break;
      case StepPlace::Final: final(step); break;
    }
    return step;
  }

 private:
  const MethodRun& run(int r) const { return runs_->trace.runs[std::size_t(r)]; }
  bool decimal() const { return runs_->decimal; }

  // What the working cost G is, said once where the method first uses it.
  std::string WorkingCostSentence() const {
    const bool forbidden = p_->problem.anyForbidden;
    if (Maximising(*p_))
      return std::string(
                 "Para maximizar el beneficio, el método minimiza el costo de trabajo G = -beneficio de "
                 "cada ruta") +
             (forbidden ? "; en una ruta prohibida, G es la penalización." : ".");
    return std::string("El método minimiza el costo de trabajo G de cada ruta: aquí G es el costo de la tabla") +
           (forbidden ? " y, en una ruta prohibida, la penalización." : ".");
  }

  // The penalty of the forbidden routes, in the terms of the table as typed.
  std::string PenaltySentence() const {
    // Called only when some route is forbidden. The last forbidden cell visited supplies the
    // penalty, so the sentence relies on all forbidden routes sharing one G. Largest and smallest
    // are taken over allowed routes, and anyAllowed makes the first of them set both, so that
    // negative costs are not compared with the initial 0.
    const TransportProblem& q = p_->problem;
    Extended penalty = 0;
    bool anyAllowed = false;
    Extended largest = 0, smallest = 0;  // of the allowed entries as typed
    for (int i = 1; i <= q.m; ++i)
      for (int j = 1; j <= q.n; ++j) {
        if (q.forbidden(i, j)) {
          penalty = q.G(i, j);
          continue;
        }
        const Extended c = q.C(i, j);
        if (!anyAllowed || c > largest) largest = c;
        if (!anyAllowed || c < smallest) smallest = c;
        anyAllowed = true;
      }
    // A decimal run brings its own penalty as text; otherwise the stored penalty is written as its
    // shortest decimal.
    const std::string P = decimal() ? runs_->penalty : ShortestDecimal(Real6(penalty));
    if (Maximising(*p_))
      return "Las rutas marcadas x están prohibidas. Como el método minimiza G = -beneficio, les da un costo de "
             "penalización G = " +
             P + ", es decir, un beneficio de -" + P +
             (anyAllowed
                  ? ", menor que cualquier beneficio de la tabla (el menor es " + ShortestDecimal(Real6(smallest)) + ")"
                  : "") +
             ": así el método las mantiene fuera de la solución.";
    // The distance of 100 to the largest cost is true only if that cost is not negative. With a
    // largest cost of 40 the penalty is 140 and the text may say so; with -5 it is 100, which lies
    // 105 above, so the weaker wording is chosen.
    const bool hundredAbove = anyAllowed && largest >= 0;  // the penalty is 100 above max(largest, 0)
    return "Las rutas marcadas x están prohibidas. El método las mantiene fuera de la solución dándoles un costo de "
           "penalización, " +
           P +
           (hundredAbove ? ", que supera en 100 al mayor costo de la tabla (" + ShortestDecimal(Real6(largest)) + ")."
                         : ", mayor que todos los costos de la tabla.");
  }

  void table(Step& step) const {
    const SolvedTransportProblem& p = *p_;
    const TransportProblem& q = p.problem;
    // An empty basis makes TableauTable draw its frame, margins and roles with no amounts in the
    // cells; the texts of the cells are then replaced by the typed costs. Row 0 and column 0 of
    // the table are headings, so cell (i, j) sits at exactly those indices.
    Tableau empty{Matrix<std::uint8_t>(q.m + 1, q.n + 1), Matrix<Extended>(q.m + 1, q.n + 1), {}};
    StepTable t = TableauTable(p, run(0), empty, {},
                               Maximising(p) ? "Beneficios, ofertas y demandas" : "Costos, ofertas y demandas");
    for (int i = 1; i <= q.m; ++i)
      for (int j = 1; j <= q.n; ++j) t.rows[std::size_t(i)][std::size_t(j)].text = p.costTexts(i, j);
    step.blocks.push_back(StepBlock::Of(std::move(t)));
    // Where the dummy's costs come from; costs other than 0 left in that hidden
    // row or column are named, since they enter the plan as any other.
    const std::string hidden = HiddenDummyCostsNote(
        q, q.dummy == Dummy::Destination ? p.destinationLabels[std::size_t(q.n)] : p.originLabels[std::size_t(q.m)]);
    const auto source = [&hidden](const char* line) {
      return hidden.empty()
                 ? std::string("Sus costos se leen de la ") + line +
                       " que sigue a la última visible de la grilla, con lo que tenga escrito (por defecto 0)."
                 : hidden + " Quedaron escritos en esa " + line +
                       " cuando la matriz era más grande; para cambiarlos, agrande la matriz en uno, "
                       "corríjalos y vuelva a achicarla.";
    };
    if (q.dummy == Dummy::Destination) {
      const std::string name = p.destinationNames[std::size_t(q.n)];
      step.blocks.push_back(
          StepBlock::Sentence("La oferta total supera a la demanda total, así que se agrega un destino "
                              "ficticio, " +
                              name + ", que recibe la diferencia, " + p.demandTexts[std::size_t(q.n)] +
                              ": lo que se le envía es oferta que no sale de su origen. " + source("columna")));
    } else if (q.dummy == Dummy::Origin) {
      const std::string name = p.originNames[std::size_t(q.m)];
      step.blocks.push_back(
          StepBlock::Sentence("La demanda total supera a la oferta total, así que se agrega un origen "
                              "ficticio, " +
                              name + ", que ofrece la diferencia, " + p.supplyTexts[std::size_t(q.m)] +
                              ": lo que envía es demanda que queda sin atender. " + source("fila")));
    } else {
      step.blocks.push_back(
          StepBlock::Sentence("La oferta total y la demanda total son iguales: la tabla está balanceada."));
    }
    if (q.anyForbidden) step.blocks.push_back(StepBlock::Sentence(PenaltySentence()));
    step.blocks.push_back(StepBlock::Sentence(WorkingCostSentence()));
    if (decimal())
      step.blocks.push_back(StepBlock::Sentence(
          "Los pasos calculan con los números tal como se escribieron, en decimal exacto: cada suma y cada resta vale "
          "exactamente lo que se muestra."));
    // Set by RunsForSteps when a rule other than the north-west corner was asked for and its exact
    // run was not possible. Without this sentence the reader would see a different start from the
    // one chosen, with no explanation.
    if (runs_->ruleRefused)
      step.blocks.push_back(StepBlock::Sentence(
          "Los números de este problema no caben en una escala decimal común, así que los pasos no pueden seguir la "
          "solución inicial elegida con números exactos: muestran la de la esquina noroeste, como la ventana."));
  }

  // The basic routes of a tableau that hold 0 or a forbidden route.
  void TableNotes(Step& step, const MethodRun& r, const Tableau& t, bool afterCorner) const {
    // Callers reach this in decimal sequences only. There a cell that holds nothing compares equal
    // to 0, whereas the stored run's perturbation would leave it slightly positive.
    const SolvedTransportProblem& p = *p_;
    const TransportProblem& q = p.problem;
    std::vector<Route> zero, forbidden;
    for (int i = 1; i <= q.m; ++i)
      for (int j = 1; j <= q.n; ++j) {
        if (!t.basic(i, j)) continue;
        if (Snap(r, t.amount(i, j)) == 0) zero.push_back({i, j});
        if (q.forbidden(i, j)) forbidden.push_back({i, j});
      }
    const std::string basics = std::to_string(q.m + q.n - 1);
    const bool corner = runs_->rule == StartRule::NorthWestCorner;
    // Zeros are explained here only for a start. After a pivot they are explained by pivot()
    // itself, through theta = 0 or the list of tied cells, so repeating the note would say it
    // twice.
    if (!zero.empty() && afterCorner) {
      const bool one = zero.size() == 1;
      step.blocks.push_back(StepBlock::Sentence(
          std::string(one ? "La celda " : "Las celdas ") + CellList(p, zero) + (one ? " es básica" : " son básicas") +
          " con cantidad 0: la solución es degenerada. " +
          (corner ? "La celda anterior agotó a la vez la oferta de su fila y la demanda de su columna; la regla sigue "
                    "igual a la celda siguiente, que recibe 0 y queda en la base, para que las m + n − 1 = "
                  : "Una asignación agotó a la vez la oferta de su fila y la demanda de su columna; se tachó una sola "
                    "de las dos, y la otra dio después 0 a una celda, que queda en la base, para que las "
                    "m + n − 1 = ") +
          basics +
          " celdas básicas unan todas las filas y columnas y los potenciales "
          "queden determinados."));
    }
    if (!forbidden.empty()) {
      const bool one = forbidden.size() == 1;
      step.blocks.push_back(StepBlock::Sentence(
          std::string(afterCorner ? (corner ? "La regla de la esquina noroeste no mira los costos: envía"
                                            : "La solución inicial envía")
                                  : "Esta tabla envía") +
          " mercadería por " + (one ? "la ruta prohibida " : "las rutas prohibidas ") + CellList(p, forbidden) +
          ", marcada" + (one ? "" : "s") + " como prohibida" + (one ? "" : "s") +
          ". Su penalización entra en el total y hace que el método las saque de la base."));
    }
  }

  // A number of the start, exactly: "2.5", "-7".
  std::string StartText(Int128 units) const { return TypedDecimals::TextAtScale(units, runs_->start.scale); }
  std::string StartText(const ExactCost& c) const { return StartText(c.value); }

  std::string RuleSentence() const {
    // The three rules share this ending, and allocation() reports the same cases afterwards. A
    // change in how lines are struck has to be reflected in both texts.
    const char* crossing =
        " Luego se tacha la fila o la columna que se agotó; si se agotan las dos a la vez, se tacha la fila y la "
        "columna queda abierta con 0 (salvo que la fila sea la última abierta: entonces se tacha la columna).";
    switch (runs_->rule) {
      case StartRule::LeastCost:
        return std::string(
                   "La regla del costo mínimo da a la celda de menor costo G entre las filas y columnas sin tachar "
                   "todo lo que permiten su oferta y su demanda (entre costos iguales, la de la primera fila y, en "
                   "ella, la de la primera columna).") +
               crossing;
      case StartRule::Vogel:
        return std::string(
                   "El método de Vogel calcula para cada fila y cada columna abierta su penalización: la diferencia "
                   "entre sus dos menores costos G en celdas abiertas (con una sola celda abierta, ese costo). La "
                   "línea de mayor penalización recibe todo lo que puede en su celda de menor costo; entre "
                   "penalizaciones iguales gana la línea de menor costo mínimo, después las filas antes que las "
                   "columnas y después la de menor número; entre celdas de igual costo, la primera.") +
               crossing;
      case StartRule::Russell:
        return std::string(
                   "El método de Russell calcula ū, el mayor costo G de cada fila abierta, y v̄, el mayor de cada "
                   "columna abierta (ambos entre celdas abiertas), y en cada celda abierta Δ = G − ū − v̄. La celda "
                   "de Δ más negativo (entre iguales, la de la primera fila y, en ella, la de la primera columna) "
                   "recibe todo lo que permiten su oferta y su demanda.") +
               crossing;
      case StartRule::NorthWestCorner: break;
    }
    return "";
  }

  // The costs of the start with its amounts, its open lines and, for Vogel and Russell,
  // the margins the rule computes, as they stand before allocation k.
  StepTable StartTable(const StartState& state, int k, const VogelChoice* vogel, const RussellChoice* russell) const {
    const SolvedTransportProblem& p = *p_;
    const TransportProblem& q = p.problem;
    const StartTrace& s = runs_->start;
    const StartAllocation& a = s.allocations[std::size_t(k)];
    // Rebuilds the picture before allocation k from the ones already made. The separate `given`
    // marks are needed because an allocation may be 0, which the amount alone could not tell from
    // an untouched cell.
    Matrix<std::uint8_t> given(q.m + 1, q.n + 1);
    Matrix<Int128> amount(q.m + 1, q.n + 1);
    for (int l = 0; l < k; ++l) {
      const StartAllocation& b = s.allocations[std::size_t(l)];
      given(b.cell.first, b.cell.second) = 1;
      amount(b.cell.first, b.cell.second) = b.amount;
    }
    const bool margins = vogel || russell;
    StepTable table;
    table.caption = vogel ? "Costos G y penalizaciones" : russell ? "Costos G, ū y v̄" : "Costos G";
    std::vector<StepCell> head{{"", CellRole::Heading}};
    for (int j = 1; j <= q.n; ++j) head.push_back({p.destinationNames[std::size_t(j)], CellRole::Heading});
    head.push_back({"Oferta", CellRole::Heading});
    if (margins) head.push_back({vogel ? "Penalización" : "ū", CellRole::Heading});
    table.rows.push_back(std::move(head));
    for (int i = 1; i <= q.m; ++i) {
      std::vector<StepCell> row{{p.originNames[std::size_t(i)], CellRole::Heading}};
      for (int j = 1; j <= q.n; ++j) {
        StepCell c{StartText(s.cost(i, j))};
        const bool dummy = (q.dummy == Dummy::Origin && i == q.m) || (q.dummy == Dummy::Destination && j == q.n);
        // The order of these tests matters. An allocated cell usually lies in a line struck since,
        // and must still show its amount; the chosen cell must stand out even when it is forbidden
        // or belongs to the dummy. Only then do struck, forbidden and dummy cells get their own
        // look.
        if (given(i, j)) {
          c = {StartText(amount(i, j)), CellRole::Basic};
        } else if (Route{i, j} == a.cell) {
          c.role = CellRole::Chosen;
        } else if (!state.open(i, j)) {
          c.role = CellRole::StruckOut;
        } else if (q.forbidden(i, j)) {
          c.role = CellRole::Forbidden;
        } else if (dummy) {
          c.role = CellRole::Dummy;
        }
        row.push_back(std::move(c));
      }
      row.push_back({StartText(state.supplyLeft[std::size_t(i)]), CellRole::Heading});
      if (margins) {
        StepCell m;
        // A struck line has no penalty or maximum any more, so its margin stays blank. The row is
        // closed by an empty cell, which keeps the columns aligned.
        if (state.rowOpen[std::size_t(i)]) {
          m.text =
              vogel ? StartText(vogel->rows[std::size_t(i)].penalty) : StartText(russell->rowLargest[std::size_t(i)]);
          if (vogel && vogel->row && vogel->line == i) m.role = CellRole::Highlight;
        }
        row.push_back(std::move(m));
      }
      table.rows.push_back(std::move(row));
    }
    std::vector<StepCell> last{{"Demanda", CellRole::Heading}};
    for (int j = 1; j <= q.n; ++j) last.push_back({StartText(state.demandLeft[std::size_t(j)]), CellRole::Heading});
    last.push_back({"", CellRole::Heading});
    // With margins each row has n + 3 cells: heading, n destinations, supply and the computed
    // column. The padding here and at the end of the extra row keeps that width.
    if (margins) last.push_back({"", CellRole::Heading});
    table.rows.push_back(std::move(last));
    if (margins) {
      std::vector<StepCell> extra{{vogel ? "Penalización" : "v̄", CellRole::Heading}};
      for (int j = 1; j <= q.n; ++j) {
        StepCell m;
        if (state.columnOpen[std::size_t(j)]) {
          m.text = vogel ? StartText(vogel->columns[std::size_t(j)].penalty)
                         : StartText(russell->columnLargest[std::size_t(j)]);
          if (vogel && !vogel->row && vogel->line == j) m.role = CellRole::Highlight;
        }
        extra.push_back(std::move(m));
      }
      extra.push_back({"", CellRole::Heading});
      extra.push_back({"", CellRole::Heading});
      table.rows.push_back(std::move(extra));
    }
    return table;
  }

  // Russell's Δ in the open routes.
  StepTable DeltaTable(const StartState& state, const RussellChoice& russell) const {
    const SolvedTransportProblem& p = *p_;
    const TransportProblem& q = p.problem;
    StepTable table;
    table.caption = "Δ = G − ū − v̄ en las celdas abiertas";
    std::vector<StepCell> head{{"", CellRole::Heading}};
    for (int j = 1; j <= q.n; ++j) head.push_back({p.destinationNames[std::size_t(j)], CellRole::Heading});
    table.rows.push_back(std::move(head));
    for (int i = 1; i <= q.m; ++i) {
      std::vector<StepCell> row{{p.originNames[std::size_t(i)], CellRole::Heading}};
      for (int j = 1; j <= q.n; ++j) {
        // Δ is read for open cells alone; a closed one gets a dash, since the rule no longer
        // considers it.
        if (!state.open(i, j)) {
          row.push_back({"—", CellRole::StruckOut});
          continue;
        }
        row.push_back(
            {StartText(russell.delta(i, j)), Route{i, j} == russell.cell ? CellRole::Chosen : CellRole::None});
      }
      table.rows.push_back(std::move(row));
    }
    return table;
  }

  std::string LineName(bool row, int index) const {
    return (row ? p_->originNames : p_->destinationNames)[std::size_t(index)];
  }

  // When more open routes than the one taken share its value, the tie rule.
  template <class Same>
  void TiedCells(Step& step, const StartState& state, Same same, const std::string& what) const {
    // The state is the one before the allocation, so the chosen cell is still open and counts
    // itself. A count of 1 therefore means no tie, and the sentence appears from 2 on. Closed
    // cells are rejected before `same` is called.
    int tied = 0;
    for (int i = 1; i <= state.m; ++i)
      for (int j = 1; j <= state.n; ++j) tied += state.open(i, j) && same(i, j) ? 1 : 0;
    if (tied > 1)
      step.blocks.push_back(StepBlock::Sentence("Hay " + std::to_string(tied) + " celdas abiertas con " + what +
                                                ": se toma la de la primera fila y, en ella, la de la primera "
                                                "columna."));
  }

  // Explains allocation k by repeating the rule's computation on the state that the first k
  // allocations leave. The cell, amount and struck lines come from the recorded allocation, while
  // penalties, maxima and Δ are computed again from that state for display.
  void allocation(Step& step, int k) const {
    const SolvedTransportProblem& p = *p_;
    const TransportProblem& q = p.problem;
    const StartTrace& s = runs_->start;
    const StartAllocation& a = s.allocations[std::size_t(k)];
    const StartState state = StateAfter(s.supply, s.demand, q.m, q.n, s.allocations, k);
    // The rule and the meaning of G are stated with the first allocation only; the later ones rely
    // on the reader having seen them.
    if (k == 0) {
      step.blocks.push_back(StepBlock::Sentence(RuleSentence()));
      step.blocks.push_back(StepBlock::Sentence(
          std::string("Las reglas comparan los costos de trabajo G") +
          (Maximising(p) ? ", G = −beneficio (el menor G es el mayor beneficio)" : ", aquí los costos de la tabla") +
          (q.anyForbidden ? "; una ruta prohibida tiene su penalización, " + runs_->penalty + "." : ".")));
    }
    const std::string cost = "G = " + StartText(s.cost(a.cell.first, a.cell.second));
    switch (s.rule) {
      case StartRule::Vogel: {
        const VogelChoice v = VogelOf(state, s.cost);
        step.blocks.push_back(StepBlock::Of(StartTable(state, k, &v, nullptr)));
        const LinePenalty& line = (v.row ? v.rows : v.columns)[std::size_t(v.line)];
        step.blocks.push_back(
            StepBlock::Key("Mayor penalización: " + LineName(v.row, v.line) + " (" + StartText(line.penalty) + ")"));
        // Rows and columns compete in one contest, so ties are counted across both lists, leaving
        // out lines that are no longer open. The winning line counts itself, hence the test for
        // more than one.
        int tied = 0;
        for (const auto* lines : {&v.rows, &v.columns})
          for (const LinePenalty& l : *lines) tied += l.open && l.penalty == line.penalty ? 1 : 0;
        if (tied > 1)
          step.blocks.push_back(
              StepBlock::Sentence("Hay " + std::to_string(tied) +
                                  " líneas con esa penalización: gana la de menor costo mínimo, después "
                                  "las filas antes que las columnas y después la de menor número."));
        step.blocks.push_back(
            StepBlock::Key("Menor costo de " + LineName(v.row, v.line) + ": " + Cell(p, a.cell) + ", " + cost));
        break;
      }
      case StartRule::Russell: {
        const RussellChoice r = RussellOf(state, s.cost);
        step.blocks.push_back(StepBlock::Of(StartTable(state, k, nullptr, &r)));
        step.blocks.push_back(StepBlock::Of(DeltaTable(state, r)));
        step.blocks.push_back(StepBlock::Key("Δ más negativo: " + Cell(p, a.cell) +
                                             ", Δ = " + StartText(r.delta(a.cell.first, a.cell.second))));
        TiedCells(
            step, state, [&](int i, int j) { return r.delta(i, j) == r.delta(a.cell.first, a.cell.second); }, "ese Δ");
        break;
      }
      case StartRule::NorthWestCorner:  // its start is one step (corner()); kept for a whole switch
      case StartRule::LeastCost: {
        step.blocks.push_back(StepBlock::Of(StartTable(state, k, nullptr, nullptr)));
        step.blocks.push_back(StepBlock::Key("Menor costo: " + Cell(p, a.cell) + ", " + cost));
        TiedCells(
            step, state, [&](int i, int j) { return s.cost(i, j) == s.cost(a.cell.first, a.cell.second); },
            "ese costo");
        break;
      }
    }
    const std::string row = p.originNames[std::size_t(a.cell.first)];
    const std::string column = p.destinationNames[std::size_t(a.cell.second)];
    const std::string given = StartText(a.amount);
    // Spanish agreement: 0 and 1 take the singular "Se asigna", other amounts, 2.5 among them, the
    // plural "Se asignan".
    step.blocks.push_back(StepBlock::Key("Se asigna" + std::string(given == "0" || given == "1" ? "" : "n") + " " +
                                         given + " a " + Cell(p, a.cell)));
    // The state still holds what was left before this allocation, so equality on both sides means
    // row and column run out together, as with 30 left in each and 30 assigned. Only one of them
    // is then struck, unless both are the last open lines; the other stays open with 0 and
    // supplies a basic cell of amount 0 later on.
    const bool both = state.supplyLeft[std::size_t(a.cell.first)] == a.amount &&
                      state.demandLeft[std::size_t(a.cell.second)] == a.amount;
    if (a.rowStruck && a.columnStruck) {
      step.blocks.push_back(StepBlock::Key("Se tachan " + row + " y " + column));
      step.blocks.push_back(
          StepBlock::Sentence("Es la última fila y la última columna abiertas: la solución inicial está completa."));
    } else if (a.rowStruck) {
      step.blocks.push_back(StepBlock::Key("Se tacha " + row));
      if (both)
        step.blocks.push_back(StepBlock::Sentence("La oferta de " + row + " y la demanda de " + column +
                                                  " se agotaron a la vez: se tacha la fila, y " + column +
                                                  " queda abierta con 0."));
    } else {
      step.blocks.push_back(StepBlock::Key("Se tacha " + column));
      if (both)
        step.blocks.push_back(StepBlock::Sentence(
            "La oferta de " + row + " y la demanda de " + column + " se agotaron a la vez; " + row +
            " es la última fila abierta, así que se tacha la columna y " + row + " queda abierta con 0."));
    }
  }

  // The start's summary: its tableau and total.
  void started(Step& step, const MethodRun& r, const Tableau& t) const {
    // Reached only for a start other than the north-west corner. RunsForSteps records such a rule
    // together with decimal runs, so the notes about zero cells can be written without asking for
    // decimal() first.
    const SolvedTransportProblem& p = *p_;
    const TransportProblem& q = p.problem;
    step.blocks.push_back(StepBlock::Sentence("Las " + std::to_string(q.m + q.n - 1) +
                                              " asignaciones dan la solución inicial: m + n − 1 celdas básicas que "
                                              "unen todas las filas y columnas."));
    step.blocks.push_back(StepBlock::Of(TableauTable(p, r, t, {}, "Solución inicial")));
    step.blocks.push_back(StepBlock::Key(TotalLine(p, TotalOf(p, r, t))));
    TableNotes(step, r, t, true);
    step.blocks.push_back(StepBlock::Sentence(
        "Para que ninguna celda básica quede en 0 exacto, el método suma a cada celda de la solución inicial una "
        "cantidad ínfima propia, ε₁ ≫ ε₂ ≫ … en el orden de las asignaciones; no se muestran, pero deciden qué celda "
        "sale cuando dos llegan a 0 a la vez."));
  }

  void corner(Step& step) const {
    const SolvedTransportProblem& p = *p_;
    const MethodRun& r = run(0);
    // Zero pivots gives the first run's starting basis before anything has moved.
    const Tableau t = TableauAfter(p, r, 0);
    if (runs_->rule != StartRule::NorthWestCorner) return started(step, r, t);
    step.blocks.push_back(StepBlock::Sentence(
        "La regla de la esquina noroeste llena la tabla desde la celda de arriba a la izquierda: cada celda recibe "
        "lo más que permiten su oferta y su demanda, y se sigue a la derecha o hacia abajo según cuál se agotó."));
    step.blocks.push_back(StepBlock::Of(TableauTable(p, r, t, {}, "Solución inicial")));
    step.blocks.push_back(StepBlock::Key(TotalLine(p, TotalOf(p, r, t))));
    // The two texts explain the same perturbation differently because the runs hold it
    // differently. Decimal amounts show exact zeros, so degenerate cells can be named. In the
    // stored run the amounts really contain multiples of 0.0000001, which rounding to thousandths
    // hides.
    if (decimal()) {
      TableNotes(step, r, t, true);
      step.blocks.push_back(StepBlock::Sentence(
          "Para que ninguna celda básica quede en 0 exacto, el método suma a cada oferta una cantidad ínfima ε (y "
          "m·ε a la última demanda); ε no se muestra, pero decide qué celda sale cuando dos llegan a 0 a la vez."));
    } else {
      step.blocks.push_back(StepBlock::Sentence(
          "Las cantidades se muestran redondeadas a milésimas, como el resultado; una celda básica puede mostrar 0: "
          "el método mantiene cada celda básica por encima de 0 sumando una cantidad ínfima, ε = 0.0000001, a cada "
          "oferta y m·ε a la última demanda."));
    }
  }

  // Introduces each run after the first and shows the tableau it starts from. That tableau comes
  // from the new run's own start and not from the end of the previous one, since the run may begin
  // again at the corner and it holds its amounts and costs in its own terms.
  void exact(Step& step, int r) const {
    const SolvedTransportProblem& p = *p_;
    const MethodRun& e = run(r);
    if (decimal() && !e.fromCorner) {
      step.blocks.push_back(StepBlock::Sentence(
          "La distribución óptima con el costo de penalización todavía envía mercadería por una ruta prohibida: esa "
          "penalización no alcanza. El método sigue desde esa misma base y cuenta cada unidad enviada por una ruta "
          "prohibida como M, un costo mayor que cualquier suma de costos, de modo que una distribución que las evita "
          "siempre es más barata."));
    } else if (decimal()) {
      step.blocks.push_back(StepBlock::Sentence(
          "La distribución óptima con el costo de penalización todavía envía mercadería por una ruta prohibida: esa "
          "penalización no alcanza. El método empieza otra vez en la esquina noroeste y cuenta cada unidad enviada "
          "por una ruta prohibida como M, un costo mayor que cualquier suma de costos, de modo que una distribución "
          "que las evita siempre es más barata."));
    } else {
      // Only a sequence that is not decimal needs a reason: it is the trace given to RunsForSteps,
      // and the solution records why its method left stored reals. In a decimal sequence the text
      // above already gives the cause, a plan that ships over a forbidden route.
      step.blocks.push_back(StepBlock::Sentence(ReasonSentence(solution_->exactReason)));
      step.blocks.push_back(StepBlock::Sentence(
          "Desde aquí el método sigue con números exactos: las cantidades como enteros con ε simbólico (ninguna celda "
          "básica llega a 0) y los costos tal como se escribieron" +
          std::string(p.problem.anyForbidden
                          ? "; cada unidad enviada por una ruta prohibida cuesta M, más que cualquier suma de costos, "
                            "de modo que una distribución que las evita siempre es más barata."
                          : ".")));
      step.blocks.push_back(StepBlock::Sentence(e.fromCorner ? "Empieza otra vez en la esquina noroeste:"
                                                             : "Sigue desde la última base del método:"));
    }
    const Tableau t = TableauAfter(p, e, 0);
    step.blocks.push_back(StepBlock::Of(TableauTable(p, e, t, {}, "Tabla de partida")));
    step.blocks.push_back(StepBlock::Key(TotalLine(p, TotalOf(p, e, t))));
    if (decimal()) TableNotes(step, e, t, e.fromCorner);
  }

  // One iteration seen from both sides: the tableau before it, with potentials and the marked
  // loop, then theta and the leaving cell, then the tableau after it. Both tableaux are replayed
  // from the run's start, so the work grows with the pivot's index.
  void pivot(Step& step, int r, int k) const {
    const SolvedTransportProblem& p = *p_;
    const MethodRun& run = this->run(r);
    const PivotRecord& pivot = run.pivots[std::size_t(k)];
    const Tableau before = TableauAfter(p, run, k);
    // The meaning of the potentials and of theta is explained in the very first iteration only.
    // The first pivot of a later run gets the short wording.
    const bool first = r == 0 && k == 0;
    if (first)
      step.blocks.push_back(StepBlock::Sentence(
          "Potenciales: u del primer origen vale 0 y en cada celda básica u + v = G. En cada celda no básica figura "
          "u + v − G, el costo reducido G − u − v con el signo cambiado: entra la celda de mayor valor positivo, la "
          "primera por filas entre iguales."));
    else
      step.blocks.push_back(StepBlock::Sentence("Potenciales de la base actual y u + v − G en las celdas no básicas:"));
    step.blocks.push_back(
        StepBlock::Of(TableauTable(p, run, before, {pivot.entering, pivot.loop, true}, "Potenciales y u + v − G")));
    step.blocks.push_back(StepBlock::Key("Entra " + Cell(p, pivot.entering)));
    step.blocks.push_back(StepBlock::Sentence("Su u + v − G vale " +
                                              WithForbidden(pivot.reducedForbidden, Snap(run, pivot.reduced)) + "."));
    std::string loop = "Ciclo: " + Cell(p, pivot.entering) + " +";
    // The entering cell is written first with +, so the loop list begins with −, in step with the
    // parity rule that TableauAfter applies to the amounts.
    for (std::size_t s = 0; s < pivot.loop.size(); ++s)
      loop += ", " + Cell(p, pivot.loop[s]) + (s % 2 == 0 ? " −" : " +");
    step.blocks.push_back(StepBlock::Key(loop));
    const Extended theta = Snap(run, pivot.theta);
    step.blocks.push_back(StepBlock::Key("θ = " + AmountOf(run, theta)));
    if (first)
      step.blocks.push_back(StepBlock::Sentence(
          "θ es la menor cantidad en una celda − del ciclo; se suma en las celdas + y se resta en las −, y la celda − "
          "que llega a 0 sale de la base."));
    step.blocks.push_back(StepBlock::Key("Sale " + Cell(p, pivot.leaving)));
    if (decimal()) {
      // Ties are recorded per run and pivot for decimal runs alone. With the fallback trace this
      // list is empty, so it must not be indexed outside the decimal() branch.
      const std::vector<Route>& tied = runs_->ties[std::size_t(r)][std::size_t(k)];
      const bool one = tied.size() == 1;
      // A pivot with theta = 0 changes the basis but no amount, so before and after show the same
      // plan and total. It is told apart from an ordinary tie, where something moves and the tied
      // cells only then fall to 0.
      if (theta == 0) {
        step.blocks.push_back(StepBlock::Sentence(
            "θ = 0: la celda " + Cell(p, pivot.leaving) + " era básica con cantidad 0 (la base es degenerada). " +
            Cell(p, pivot.entering) + " entra con 0 y " + Cell(p, pivot.leaving) +
            " sale: cambia la base, pero no la distribución ni el total." +
            (tied.empty() ? ""
                          : " " + CellList(p, tied) +
                                (one ? " también tenía 0 y sigue básica." : " también tenían 0 y siguen básicas."))));
      } else if (!tied.empty()) {
        // If two giving cells both hold 20 and theta is 20, both reach 0, but one alone leaves:
        // the basis must keep m + n − 1 cells for the potentials to stay determined. The leaving
        // cell is listed first, followed by those that remain basic with 0.
        std::vector<Route> all{pivot.leaving};
        all.insert(all.end(), tied.begin(), tied.end());
        step.blocks.push_back(StepBlock::Sentence(
            "Empate en θ: " + CellList(p, all) + " llegan a 0 a la vez. Sale una sola, " + Cell(p, pivot.leaving) +
            ", para que la base conserve sus m + n − 1 celdas (el ε ínfimo del método decide cuál); " +
            CellList(p, tied) + (one ? " sigue básica" : " siguen básicas") + " con cantidad 0."));
      }
    }
    const Tableau after = TableauAfter(p, run, k + 1);
    step.blocks.push_back(StepBlock::Of(TableauTable(p, run, after, {}, "Nueva tabla")));
    step.blocks.push_back(StepBlock::Key(TotalLine(p, TotalOf(p, run, after))));
    if (decimal()) TableNotes(step, run, after, false);
  }

  // Explains why no plan avoids the forbidden routes by naming a group on one side whose total
  // exceeds what its permitted partners can take or give. For instance, two origins offering 80
  // that reach only a destination asking for 50 must send 30 elsewhere.
  void infeasible(Step& step) const {
    const SolvedTransportProblem& p = *p_;
    BlockingSet b = FindBlockingSet(p.problem);
    step.blocks.push_back(StepBlock::Sentence(
        "Toda distribución envía mercadería por alguna ruta prohibida, así que el problema no tiene solución."));
    // Without such a group the general sentence stands alone; what follows reads its members and
    // amounts.
    if (!b.found) return;
    const std::string members = JoinNames(Names(p, b.members, b.origins));
    const std::string partners = JoinNames(Names(p, b.partners, !b.origins));
    const bool one = b.members.size() == 1;
    const std::string who =
        b.origins ? (one ? "El origen " : "Los orígenes ") : (one ? "El destino " : "Los destinos ");
    const std::string verb = b.origins ? (one ? " ofrece " : " ofrecen ") : (one ? " pide " : " piden ");
    const bool onePartner = b.partners.size() == 1;
    const std::string plural = one ? "" : "n";
    const std::string partnersSay =
        b.origins ? (onePartner ? ", que pide " : ", que piden ") : (onePartner ? ", que ofrece " : ", que ofrecen ");
    // With no partners there is no amount to compare, so the text says that no route is permitted.
    // The choice of verb depends on which side the members are: origins reach, destinations
    // receive.
    const std::string reach = b.partners.empty()
                                  ? ", pero no tiene" + plural + " ninguna ruta permitida."
                                  : (b.origins ? ", pero por rutas permitidas solo llega" + plural + " a "
                                               : ", pero por rutas permitidas solo recibe" + plural + " de ") +
                                        partners + partnersSay + FormatNumber(b.partnersAmount) +
                                        (onePartner ? "." : " en total.");
    step.blocks.push_back(
        StepBlock::Sentence(who + members + verb + FormatNumber(b.amount) + (one ? "" : " en total") + reach));
  }

  // c - u - v in every non-basic cell, the amounts in the basic ones, u and v in the margins.
  StepTable ReducedCostTable(const Tableau& t, const OptimalityProof& cert) const {
    const SolvedTransportProblem& p = *p_;
    const TransportProblem& q = p.problem;
    // The amounts are written in the format of the last run, so `t` has to be that run's final
    // tableau, as final() passes it.
    const MethodRun& last = runs_->trace.runs.back();
    const std::string c = Maximising(p) ? "b" : "c";
    StepTable table;
    table.caption = "Costos reducidos " + c + " − u − v";
    std::vector<StepCell> head{{"", CellRole::Heading}};
    for (int j = 1; j <= q.n; ++j) head.push_back({p.destinationNames[std::size_t(j)], CellRole::Heading});
    head.push_back({"u", CellRole::Heading});
    table.rows.push_back(std::move(head));
    for (int i = 1; i <= q.m; ++i) {
      std::vector<StepCell> row{{p.originNames[std::size_t(i)], CellRole::Heading}};
      for (int j = 1; j <= q.n; ++j) {
        const bool dummy = (q.dummy == Dummy::Origin && i == q.m) || (q.dummy == Dummy::Destination && j == q.n);
        StepCell cell;
        // A basic route has reduced cost 0 by construction, so its cell is used for the amount. A
        // forbidden route shows its mark and no reduced cost, because the claim of optimality
        // concerns the permitted routes only.
        if (t.basic(i, j)) {
          cell = {AmountOf(last, t.amount(i, j)), CellRole::Basic};
        } else if (q.forbidden(i, j)) {
          cell = {kForbiddenMark, CellRole::Forbidden};
        } else {
          // The proof counts in whole units of its own scale: 25 at scale 1 reads "2.5".
          cell = {TypedDecimals::TextAtScale(cert.reduced(i, j), cert.scale), dummy ? CellRole::Dummy : CellRole::None};
        }
        row.push_back(std::move(cell));
      }
      row.push_back({TypedDecimals::TextAtScale(cert.potential[std::size_t(i)], cert.scale), CellRole::Heading});
      table.rows.push_back(std::move(row));
    }
    std::vector<StepCell> last_row{{"v", CellRole::Heading}};
    for (int j = 1; j <= q.n; ++j)
      last_row.push_back(
          {TypedDecimals::TextAtScale(cert.potential[std::size_t(q.m + j)], cert.scale), CellRole::Heading});
    last_row.push_back({"", CellRole::Heading});
    table.rows.push_back(std::move(last_row));
    return table;
  }

  // A plan as a table of its amounts (the window's, in thousandths).
  StepTable PlanTable(const Matrix<Extended>& amount, const std::string& caption) const {
    const TransportProblem& q = p_->problem;
    Tableau shown{Matrix<std::uint8_t>(q.m + 1, q.n + 1), amount, {}};
    // A finished plan carries no basis, so the cells that ship stand in for it. Cells with 0 stay
    // blank here, unlike in a tableau, where a basic 0 is shown.
    for (int i = 1; i <= q.m; ++i)
      for (int j = 1; j <= q.n; ++j) shown.basic(i, j) = amount(i, j) != 0;
    // With potentials off, TableauTable consults the run only to format the amounts, so a default
    // one is enough.
    MethodRun plain;
    return TableauTable(*p_, plain, shown, {}, caption);
  }

  // Closes the document: the plan and its total, a comparison with the solution's own plan where
  // the two differ, then the optimality proof and a look for other optimal plans. An infeasible
  // status leaves at once, because neither a total nor a proof would describe an allowed plan.
  void final(Step& step) const {
    const SolvedTransportProblem& p = *p_;
    const TransportProblem& q = p.problem;
    if (solution_->status == TransportStatus::Infeasible) return infeasible(step);
    const MethodRun& last = runs_->trace.runs.back();
    const Tableau t = TableauAfter(p, last, int(last.pivots.size()));
    const std::string name = Maximising(p) ? "beneficio" : "costo";
    Matrix<Extended> window(q.m + 1, q.n + 1);
    for (int i = 1; i <= q.m; ++i)
      for (int j = 1; j <= q.n; ++j) window(i, j) = solution_->shipment(i, j);
    const std::string windowTotal =
        (Maximising(p) ? "Beneficio total: " : "Costo total: ") + FormatNumber(solution_->value);
    if (decimal()) {
      step.blocks.push_back(StepBlock::Of(TableauTable(p, last, t, {}, "Distribución óptima")));
      const std::string total = TotalLine(p, TotalOf(p, last, t));
      step.blocks.push_back(StepBlock::Key(total));
      // The steps and the solution reach their plans by separate computations and can end in
      // different optimal ones. The steps' amounts are rounded to thousandths just as the
      // solution's were, so that an amount with more decimals, such as 0.0625, does not count as a
      // difference.
      bool same = true;
      for (int i = 1; i <= q.m; ++i)
        for (int j = 1; j <= q.n; ++j)
          same = same && RoundHalfEven(runs_->shipments(i, j) * 1000) == solution_->thousandths(i, j);
      if (!same) {
        // When the last tableau still pays a penalty its printed total has an extra part, so no
        // exact total is sought and the solution's stored value is shown in its place.
        const std::string exactTotal = TotalOf(p, last, t).penaltyUnits > 0 ? "" : ExactPlanTotal(q, window);
        // Cuts the label off the line made by TotalLine by looking for ": ". The comparison is
        // between printed texts, so that separator and the number format must agree on both sides.
        const std::string stepsTotal = total.substr(total.find(": ") + 2);
        const bool equal = !exactTotal.empty() && exactTotal == stepsTotal;
        step.blocks.push_back(StepBlock::Sentence(
            std::string(runs_->rule == StartRule::NorthWestCorner
                            ? "El cálculo de la ventana, con reales de 6 bytes, terminó en otra distribución óptima, "
                            : "La ventana calcula desde la esquina noroeste y terminó en otra distribución óptima, ") +
            (equal ? "del mismo " + name + " total, " + exactTotal
                   : "de " + name + " total " + (exactTotal.empty() ? FormatNumber(solution_->value) : exactTotal)) +
            ":"));
        step.blocks.push_back(StepBlock::Of(PlanTable(window, "Distribución de la ventana")));
        // Only equal totals justify saying that both plans are optimal; otherwise the second plan
        // is shown without that claim.
        if (equal)
          step.blocks.push_back(
              StepBlock::Sentence("Las dos son óptimas: el problema tiene más de una distribución "
                                  "óptima y cada cálculo llegó a una."));
      }
    } else {
      step.blocks.push_back(StepBlock::Of(PlanTable(window, "Distribución óptima")));
      step.blocks.push_back(StepBlock::Key(windowTotal));
    }
    const OptimalityProof cert = ProveOptimality(p, *solution_, t);
    // The texts from here on are exact decimals taken from the proof. When it could not be made
    // exactly, the step ends with the plan and its total.
    if (!cert.exact) return;
    const std::string c = Maximising(p) ? "b" : "c";
    step.blocks.push_back(StepBlock::Sentence(
        "Potenciales finales, con los " + name + "s tal como se escribieron (u del primer origen 0, u + v = " + c +
        " en cada celda básica, el ficticio incluido), y en cada celda no básica su " + name + " reducido " + c +
        " − u − v (en las celdas básicas, sus cantidades):"));
    step.blocks.push_back(StepBlock::Of(ReducedCostTable(t, cert)));
    for (int i = 1; i <= q.m; ++i)
      step.blocks.push_back(StepBlock::Key("u[" + p.originNames[std::size_t(i)] + "] = " +
                                           TypedDecimals::TextAtScale(cert.potential[std::size_t(i)], cert.scale)));
    for (int j = 1; j <= q.n; ++j)
      step.blocks.push_back(
          StepBlock::Key("v[" + p.destinationNames[std::size_t(j)] +
                         "] = " + TypedDecimals::TextAtScale(cert.potential[std::size_t(q.m + j)], cert.scale)));
    // The sign to expect depends on the objective because the proof works with the typed numbers
    // and not with G: no permitted route may have a positive reduced benefit, or a negative
    // reduced cost. The other branch makes no claim of optimality and says where the opposite sign
    // comes from.
    if (cert.optimal) {
      step.blocks.push_back(
          StepBlock::Sentence(Maximising(p) ? "Toda ruta permitida tiene " + name + " reducido " + c +
                                                  " − u − v ≤ 0, de modo que "
                                                  "ninguna ruta puede aumentar el beneficio: la solución es óptima."
                                            : "Toda ruta permitida tiene costo reducido " + c +
                                                  " − u − v ≥ 0, de modo que ninguna ruta "
                                                  "puede bajar el costo: la solución es óptima."));
    } else {
      step.blocks.push_back(
          StepBlock::Sentence("Con los " + name + "s escritos en decimal alguna ruta tiene un " + name +
                              " reducido del signo contrario "
                              "por el redondeo de los reales de 6 bytes: la solución mostrada es la del método."));
    }
    if (cert.sumsKnown) {
      // Each term multiplies an amount by a potential or a cost, so the sums carry twice the
      // decimals: 2.5 * 1.5 = 3.75 at scale 1 becomes 375 units at scale 2. Written at the same
      // scale, equal sums give equal texts.
      const std::string dual = TypedDecimals::TextAtScale(cert.dualTotal, 2 * cert.scale);
      const std::string plan = TypedDecimals::TextAtScale(cert.planTotal, 2 * cert.scale);
      step.blocks.push_back(StepBlock::Sentence("La suma de oferta por u más demanda por v da " + dual +
                                                (dual == plan ? ", igual al " + name + " total de la distribución."
                                                              : "; el " + name + " total es " + plan + ".")));
    }
    // A route of reduced cost 0 gives another optimal plan only when its loop moves something.
    std::optional<Route> moving, still;
    Extended movingTheta = 0;
    for (Route r : cert.zeroReduced) {
      // The loop is worked out here because these routes did not enter in the run, so no pivot
      // record holds a loop for them.
      const std::vector<Route> loop = LoopThrough(t.basic, q.m, q.n, r);
      if (loop.empty()) continue;
      // Negative means not set yet. The loop below takes the smallest amount over the even
      // positions, the giving cells, which limits what can move: with 30 and 20 on them, theta is
      // 20.
      Extended theta = -1;
      for (std::size_t s = 0; s < loop.size(); s += 2) {
        const Extended x = Snap(last, t.amount(loop[s].first, loop[s].second));
        if (theta < 0 || x < theta) theta = x;
      }
      // The test uses the text the reader would see, so in a run that is not decimal a theta made
      // only of perturbation counts as 0. The first route of each sort is kept, and one that moves
      // something is preferred, because it alone proves a second optimal plan.
      if (AmountOf(last, theta) != "0") {
        if (!moving) moving = r, movingTheta = theta;
      } else if (!still) {
        still = r;
      }
    }
    if (moving)
      step.blocks.push_back(StepBlock::Sentence(
          "La ruta " + Cell(p, *moving) + " no es básica y tiene " + name + " reducido 0: al hacerla entrar, con θ = " +
          AmountOf(last, movingTheta) + ", se obtiene otra distribución óptima, del mismo " + name + " total."));
    else if (still)
      step.blocks.push_back(
          StepBlock::Sentence("La ruta " + Cell(p, *still) + " tiene " + name +
                              " reducido 0, pero su ciclo pasa por una celda básica con "
                              "cantidad 0, así que θ = 0: al hacerla entrar cambia solo la base, no la distribución."));
  }

  std::shared_ptr<const SolvedTransportProblem> p_;
  std::shared_ptr<const TransportSolution> solution_;
  std::shared_ptr<const StepsRuns> runs_;
};

}  // namespace

// The display name used in titles. It is not the key that StartRuleOf reads: "costo mínimo" here
// is "costo-minimo" there.
const char* StartRuleName(StartRule rule) {
  switch (rule) {
    case StartRule::NorthWestCorner: return "esquina noroeste";
    case StartRule::LeastCost: return "costo mínimo";
    case StartRule::Vogel: return "Vogel";
    case StartRule::Russell: return "Russell";
  }
  return "";
}

// An empty or unknown method falls back to the north-west corner, so a misspelt key shows up as
// the default start and not as an error.
StartRule StartRuleOf(const std::string& method) {
  if (method == "costo-minimo") return StartRule::LeastCost;
  if (method == "vogel") return StartRule::Vogel;
  if (method == "russell") return StartRule::Russell;
  return StartRule::NorthWestCorner;
}

// Gives each line a name that identifies it in the sentences. An empty or repeated label is
// replaced by kind and number, and a repeated one in all its places: labels A, A, B with "fila"
// become "fila 1", "fila 2", "B". Entry 0 is a placeholder and is left out of the count.
std::vector<std::string> StepNames(const std::vector<std::string>& labels, const char* kind) {
  std::vector<std::string> names(labels.size());
  for (std::size_t k = 1; k < labels.size(); ++k) {
    const bool repeated = std::count(labels.begin() + 1, labels.end(), labels[k]) > 1;
    names[k] = labels[k].empty() || repeated ? std::string(kind) + " " + std::to_string(k) : labels[k];
  }
  return names;
}

SolvedTransportProblem RecordSolvedTransport(const TransportProblem& problem, const CellReader& cell) {
  SolvedTransportProblem s;
  s.problem = problem;
  const int m = problem.m, n = problem.n;
  // The dummy line belongs to the problem but was not typed as a supply or demand, so the visible
  // counts leave it out. They decide below which amounts are read from the grid.
  s.visibleOrigins = m - (problem.dummy == Dummy::Origin ? 1 : 0);
  s.visibleDestinations = n - (problem.dummy == Dummy::Destination ? 1 : 0);
  s.originLabels.assign(std::size_t(m + 1), "");
  s.destinationLabels.assign(std::size_t(n + 1), "");
  s.supplyTexts.assign(std::size_t(m + 1), "");
  s.demandTexts.assign(std::size_t(n + 1), "");
  s.costTexts = Matrix<std::string>(m + 1, n + 1);
  for (int i = 1; i <= m; ++i) {
    s.originLabels[std::size_t(i)] = cell(1, RouteRow(i));
    // Column 0 holds the supplies and column 1 the origin labels, with rows 0 and 1 playing the
    // same part for the destinations. The dummy has no typed amount, so it first gets the stored
    // one, which the exact difference further down may replace.
    s.supplyTexts[std::size_t(i)] = i <= s.visibleOrigins ? cell(0, RouteRow(i)) : FormatNumber(problem.supply[i]);
  }
  for (int j = 1; j <= n; ++j) {
    s.destinationLabels[std::size_t(j)] = cell(RouteCol(j), 1);
    s.demandTexts[std::size_t(j)] = j <= s.visibleDestinations ? cell(RouteCol(j), 0) : FormatNumber(problem.demand[j]);
  }
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) s.costTexts(i, j) = cell(RouteCol(j), RouteRow(i));
  // A dummy's amount is the difference of the totals as typed, in exact decimals.
  std::vector<std::string> typed;
  // Origins go first and destinations after them, so destination j sits at position visibleOrigins
  // + j - 1 of this list. The two sums below depend on that order.
  for (int i = 1; i <= s.visibleOrigins; ++i) typed.push_back(s.supplyTexts[std::size_t(i)]);
  for (int j = 1; j <= s.visibleDestinations; ++j) typed.push_back(s.demandTexts[std::size_t(j)]);
  const TypedDecimals d(typed);
  // If the typed numbers have no exact common form, the text formatted from the stored amount
  // stays in place. When they have one, supplies 0.3 and 0.5 against a demand of 0.6 give the
  // dummy destination exactly "0.2", free of binary rounding.
  if (problem.dummy != Dummy::None && d.exact()) {
    DecimalUnits supplied = 0, demanded = 0;
    for (int i = 0; i < s.visibleOrigins; ++i) supplied += d.value(std::size_t(i));
    for (int j = 0; j < s.visibleDestinations; ++j) demanded += d.value(std::size_t(s.visibleOrigins + j));
    if (problem.dummy == Dummy::Origin) s.supplyTexts[std::size_t(m)] = d.text(demanded - supplied);
    if (problem.dummy == Dummy::Destination) s.demandTexts[std::size_t(n)] = d.text(supplied - demanded);
  }
  // Names come last because they are derived from the complete lists of labels: a repetition can
  // only be seen once all of them are in.
  s.originNames = StepNames(s.originLabels, "fila");
  s.destinationNames = StepNames(s.destinationLabels, "columna");
  return s;
}

Tableau TableauAfter(const SolvedTransportProblem& p, const MethodRun& run, int pivots) {
  const int m = p.problem.m, n = p.problem.n;
  Tableau t{Matrix<std::uint8_t>(m + 1, n + 1), Matrix<Extended>(m + 1, n + 1),
            std::vector<PotentialRecord>(std::size_t(m + n + 1))};
  // The run's start lists the basic routes, including those that hold 0, so the basis is taken
  // from this list and not from which amounts are positive.
  for (const BasicAmount& b : run.start) {
    t.basic(b.route.first, b.route.second) = 1;
    t.amount(b.route.first, b.route.second) = b.amount;
  }
  // The stored run's amounts are moved with its own stores, so they are its amounts.
  auto add = [&](Route r, Extended theta, int sign) {
    Extended& x = t.amount(r.first, r.second);
    // Each kind of run has to be replayed with its own rounding. Plain extended sums could drift
    // from the amounts the stored method really held, and in a decimal run each result is snapped
    // back so that errors do not build up.
    if (run.kind == MethodKind::Stored && !Decimal(run))
      x = sign > 0 ? Extended(StoredSum(StoredReal(x), StoredReal(theta)))
                   : Extended(StoredDifference(StoredReal(x), StoredReal(theta)));
    else
      x = Snap(run, sign > 0 ? x + theta : x - theta);
  };
  auto setPotentials = [&](const std::vector<PotentialRecord>& changed) {
    // A pivot records only the potentials that changed, so the vector is correct only if the
    // records are applied in order from the first pivot. Jumping straight to a later record would
    // leave stale entries.
    for (const PotentialRecord& r : changed) t.potential[std::size_t(r.node)] = r;
  };
  // A count above the number of pivots is cut back to the final tableau.
  const int count = std::min(pivots, int(run.pivots.size()));
  for (int k = 0; k < count; ++k) {
    const PivotRecord& pivot = run.pivots[std::size_t(k)];
    // These potentials belong to the basis before the pivot, the one in which the entering cell
    // was chosen, so they are applied before the amounts move.
    setPotentials(pivot.potentials);
    add(pivot.entering, pivot.theta, +1);
    // With theta 20 and loop amounts 30, 10, 20 the cells become 10, 30, 0 while the entering cell
    // goes from 0 to 20. Giving and receiving alternate, so row and column sums are kept.
    for (std::size_t s = 0; s < pivot.loop.size(); ++s) add(pivot.loop[s], pivot.theta, s % 2 == 0 ? -1 : +1);
    t.basic(pivot.entering.first, pivot.entering.second) = 1;
    t.basic(pivot.leaving.first, pivot.leaving.second) = 0;
    // The leaving cell is set to exactly 0 so that no remainder of rounding stays in a cell
    // outside the basis; should it enter again later, its amount must start from 0.
    t.amount(pivot.leaving.first, pivot.leaving.second) = 0;
  }
  // The potentials of the basis reached are stored with the pivot that would leave it or, when no
  // pivot follows, in lastPotentials. That is why a tableau after k pivots shows the potentials
  // from which pivot k, counted from 0, was decided.
  if (count < int(run.pivots.size()))
    setPotentials(run.pivots[std::size_t(count)].potentials);
  else
    setPotentials(run.lastPotentials);
  return t;
}

Total TotalOf(const SolvedTransportProblem& p, const MethodRun& run, const Tableau& t) {
  Total total;
  const TransportProblem& q = p.problem;
  for (int i = 1; i <= q.m; ++i)
    for (int j = 1; j <= q.n; ++j) {
      if (!t.basic(i, j)) continue;
      // Outside a decimal run the total is built from the amounts as shown, rounded to
      // thousandths. The perturbation therefore does not leak into it, and the reader can check it
      // against the table.
      const Extended x = Decimal(run) ? t.amount(i, j) : RoundHalfEven(t.amount(i, j) * 1000) / 1000;
      const PotentialRecord g = WorkingCost(p, run, i, j);
      total.forbidden += x * Extended(g.forbidden);
      // A stored run has the penalty inside its cost, so it is taken out of the plain value here:
      // 60 units at 100 add 6000 to the penalty and nothing to the value. An exact run counts
      // those units as M just above.
      if (q.forbidden(i, j) && run.kind == MethodKind::Stored) {
        total.penalty += x * g.value;
        total.penaltyUnits += x;
      } else {
        total.value += x * g.value;
      }
    }
  total.forbidden = Snap(run, total.forbidden);
  // Value and penalty are sums of amount times cost and need twice the decimals; units shipped,
  // forbidden or penalised, have those of an amount.
  total.value = Snap(run, total.value, 2);
  total.penalty = Snap(run, total.penalty, 2);
  total.penaltyUnits = Snap(run, total.penaltyUnits);
  return total;
}

StepView ViewOfStep(const StepsRuns& runs, TransportStatus status, int step) {
  const TransportTrace& trace = runs.trace;
  const std::vector<StepPlace> places = PlacesOf(runs);
  StepView view;
  // An index outside the list, negative ones included, shows the last step. The list holds at
  // least the table, the corner and the final step, so that index exists.
  if (step < 0 || step >= int(places.size())) step = int(places.size()) - 1;
  const StepPlace& place = places[std::size_t(step)];
  view.title = TitlesOf(places, status, trace.runs.front().decimalScale >= 0, runs.rule)[std::size_t(step)];
  switch (place.kind) {
    case StepPlace::Table: break;
    case StepPlace::Allocation:
      // The view points into `runs` and does not copy, so the runs must outlive it.
      view.start = &runs.start;
      view.allocation = place.pivot;
      break;
    case StepPlace::Corner: view.run = &trace.runs.front(); break;
    case StepPlace::Exact: view.run = &trace.runs[std::size_t(place.run)]; break;
    case StepPlace::Pivot:
      view.run = &trace.runs[std::size_t(place.run)];
      // The number of pivots already made equals this pivot's 0-based index, so the view describes
      // the tableau before it, with the pivot itself attached separately.
      view.pivots = place.pivot;
      view.pivot = &view.run->pivots[std::size_t(place.pivot)];
      break;
    case StepPlace::Final: view.final = true; break;
  }
  return view;
}

StepsRuns RunsForSteps(const TransportProblem& problem, const TransportTrace& window, StartRule rule) {
  StepsRuns runs;
  // The alternatives are tried from the most faithful to the least. A rule that runs exactly is
  // used whole, with its ties, shipments and penalty. If it cannot, the refusal is noted and the
  // north-west corner takes over, so a caller gets a usable sequence either way.
  if (rule != StartRule::NorthWestCorner) {
    StartedRuns started = RunFromStart(problem, rule);
    if (started.exact) {
      runs.rule = rule;
      runs.decimal = true;
      runs.start = std::move(started.start);
      runs.trace.runs = std::move(started.runs);
      runs.ties = std::move(started.ties);
      runs.shipments = std::move(started.shipments);
      runs.penalty = std::move(started.penalty);
      return runs;
    }
    runs.ruleRefused = true;
  }
  // The penalty is tried first. Only when its plan still ships over a forbidden route is the
  // method run again with M, and that second run counts only if it is exact.
  DecimalRun penalty = RunDecimalMethod(problem, ForbiddenCost::Penalty);
  if (penalty.exact) {
    std::optional<DecimalRun> withM;
    if (problem.anyForbidden && ShipsOverForbidden(penalty, problem)) {
      withM = RunDecimalMethod(problem, ForbiddenCost::M);
      if (!withM->exact) withM.reset();
    }
    // Accepted when the penalty run is the whole story or when the M run can finish it. A penalty
    // plan over a forbidden route with no exact continuation is not kept, because its steps would
    // stop at a plan the problem does not allow. The test reads the penalty run, so it has to come
    // before the moves below.
    if (!problem.anyForbidden || !ShipsOverForbidden(penalty, problem) || withM) {
      runs.decimal = true;
      runs.trace.runs.push_back(std::move(penalty.run));
      runs.ties.push_back(std::move(penalty.tiedWithLeaving));
      runs.shipments = std::move(penalty.shipments);
      runs.penalty = penalty.penalty;
      if (withM) {
        // Both runs stay in the trace, which makes PlacesOf insert an Exact step between them.
        // Ties are appended in the same order so that they keep the index of their run, while
        // shipments are replaced, as the final plan is that of the last run.
        runs.trace.runs.push_back(std::move(withM->run));
        runs.ties.push_back(std::move(withM->tiedWithLeaving));
        runs.shipments = std::move(withM->shipments);
      }
      return runs;
    }
  }
  // The fallback copies the given trace and leaves `decimal` off and ties and shipments empty; the
  // builder checks decimal() before it reads those.
  runs.trace = window;
  return runs;
}

StepsDocument BuildTransportSteps(const std::shared_ptr<const SolvedTransportProblem>& problem,
                                  std::shared_ptr<const TransportSolution> solution,
                                  const std::shared_ptr<const TransportTrace>& trace, StartRule rule) {
  // The trace is dereferenced here, so it must not be null even when the chosen rule makes it
  // unnecessary. Whatever RunsForSteps needs from it is copied, and the document does not hold on
  // to it.
  return BuildTransportStepsOfRuns(problem, std::move(solution),
                                   std::make_shared<const StepsRuns>(RunsForSteps(problem->problem, *trace, rule)));
}

StepsDocument BuildTransportStepsOfRuns(const std::shared_ptr<const SolvedTransportProblem>& problem,
                                        std::shared_ptr<const TransportSolution> solution,
                                        const std::shared_ptr<const StepsRuns>& runs) {
  const StartRule rule = runs->rule;
  const std::vector<StepPlace> places = PlacesOf(*runs);
  const std::vector<std::string> titles = TitlesOf(places, solution->status, runs->decimal, runs->rule);
  // A large export keeps the first and last pivots of each run: a pivot writes two
  // tableaux, the other steps one.
  const std::size_t tableau = std::size_t(problem->problem.m + 2) * std::size_t(problem->problem.n + 2);
  std::vector<std::size_t> weights;
  std::vector<StepRange> pivotRuns;
  for (int k = 0; k < int(places.size()); ++k) {
    const StepPlace::Kind kind = places[std::size_t(k)].kind;
    const bool pivot = kind == StepPlace::Pivot;
    weights.push_back(pivot || (kind == StepPlace::Allocation && rule == StartRule::Russell) ? 2 * tableau : tableau);
    if (!pivot && kind != StepPlace::Allocation) continue;
    // Joins neighbouring places of one kind and one run into a range. For table, corner, pivot,
    // pivot, exact, pivot, final the ranges are 2 to 3 and 5 to 5. Ranges must not cross runs,
    // because the folding text below reads a single run for the whole stretch left out.
    if (!pivotRuns.empty() && pivotRuns.back().last == k - 1 && places[std::size_t(k - 1)].kind == kind &&
        places[std::size_t(k - 1)].run == places[std::size_t(k)].run)
      pivotRuns.back().last = k;
    else
      pivotRuns.push_back({k, k});
  }
  auto builder = std::make_shared<TransportStepsBuilder>(problem, std::move(solution), runs);
  const std::string title = runs->rule == StartRule::NorthWestCorner
                                ? std::string("Problema de transporte")
                                : std::string("Problema de transporte (") + StartRuleName(runs->rule) + ")";
  // The callback owns copies of the places and titles and a share of the builder, so the document
  // can write a step long after this function has returned. The `at` calls throw for an index
  // outside the list.
  StepsDocument document(title, titles, [builder, places, titles](int k) {
    return builder->build(places.at(std::size_t(k)), titles.at(std::size_t(k)));
  });
  document.setFolding(std::move(pivotRuns), std::move(weights), [problem, runs, places, titles](StepRange left) {
    const StepPlace& first = places[std::size_t(left.first)];
    const StepPlace& last = places[std::size_t(left.last)];
    // Only pivots can be summed up by the total they lead to. Allocations are named by number, and
    // any other mixture by its first and last titles.
    if (first.kind != StepPlace::Pivot || last.kind != StepPlace::Pivot) {
      const bool allocations = first.kind == StepPlace::Allocation && last.kind == StepPlace::Allocation;
      if (allocations)
        return "Asignaciones " + std::to_string(first.pivot + 1) + " a " + std::to_string(last.pivot + 1) +
               ": aquí no se muestran para que el documento no sea demasiado largo; la ventana de pasos muestra "
               "cada una.";
      return "Los pasos «" + titles[std::size_t(left.first)] + "» a «" + titles[std::size_t(left.last)] +
             "» no se muestran aquí para que el documento no sea demasiado largo; la ventana de pasos muestra cada "
             "uno.";
    }
    const MethodRun& run = runs->trace.runs[std::size_t(first.run)];
    const int count = left.last - left.first + 1;
    // The total after the last pivot left out lets the reader pick up the thread at the next step
    // shown. Adding 1 turns that pivot's index into the number of pivots made.
    const Total after = TotalOf(*problem, run, TableauAfter(*problem, run, last.pivot + 1));
    // The titles are "Iteración k", numbered through the runs.
    const std::size_t number = std::string("Iteración ").size();
    const std::string named = count == 1 ? titles[std::size_t(left.first)]
                                         : "Iteraciones " + titles[std::size_t(left.first)].substr(number) + " a " +
                                               titles[std::size_t(left.last)].substr(number);
    return (count == 1 ? named + ": una iteración más" : named + ": " + std::to_string(count) + " iteraciones más") +
           ", al cabo de " + (count == 1 ? "la cual" : "las cuales") + " el " +
           (Maximising(*problem) ? "beneficio" : "costo") + " total es " + TotalValue(*problem, after) +
           (count == 1 ? ". Aquí no se muestra para que el documento no sea demasiado largo; la ventana de pasos "
                         "la muestra."
                       : ". Aquí no se muestran para que el documento no sea demasiado largo; la ventana de pasos "
                         "muestra cada una.");
  });
  return document;
}

}  // namespace nodra::transport

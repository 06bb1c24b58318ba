#include "transport/transport_steps.h"

#include <algorithm>
#include <optional>

#include "transport/blocking_set.h"
#include "transport/optimality_proof.h"
#include "transport/stored_real.h"
#include "workspace/math/typed_decimals.h"
#include "workspace/name_list.h"
#include "workspace/numbers.h"
#include "workspace/reserved_values.h"

namespace nodra::transport {

namespace {

std::string Amount(Extended x) { return FormatNumber(RoundHalfEven(x * 1000) / 1000); }

// "M", "-2M + 3.5", "4": forbidden units first, then the number (a value, written
// with the signs of numbers).
std::string WithForbidden(Extended forbidden, Extended value) {
  if (forbidden == 0) return FormatNumber(value);
  std::string out = forbidden == 1 ? "M" : forbidden == -1 ? "-M" : FormatNumber(forbidden) + "M";
  if (value > 0) out += " + " + FormatNumber(value);
  if (value < 0) out += " - " + FormatNumber(-value);
  return out;
}

bool Maximising(const SolvedTransportProblem& p) { return p.problem.objective == Objective::Maximize; }

std::string TotalLine(const SolvedTransportProblem& p, const Total& t) {
  if (Maximising(p)) return "Beneficio total: " + WithForbidden(-t.forbidden, -t.value);
  return "Costo total: " + WithForbidden(t.forbidden, t.value);
}

std::string Cell(const SolvedTransportProblem& p, Route r) {
  return "(" + p.originNames[std::size_t(r.first)] + ", " + p.destinationNames[std::size_t(r.second)] + ")";
}

// The working cost of a route in the run's terms: the stored G, or (exact run) the
// typed cost with the objective's sign, a forbidden route one forbidden unit.
PotentialRecord WorkingCost(const SolvedTransportProblem& p, const MethodRun& run, int i, int j) {
  const TransportProblem& q = p.problem;
  if (run.kind == MethodKind::Stored) return {0, 0, Extended(q.G(i, j))};
  if (q.forbidden(i, j)) return {0, 1, 0};
  const Extended c = q.C(i, j);
  return {0, 0, Maximising(p) ? -c : c};
}

// u + v - G of a route as the run compares it.
PotentialRecord Compared(const SolvedTransportProblem& p, const MethodRun& run, const Tableau& t, int i, int j) {
  const PotentialRecord& u = t.potential[std::size_t(i)];
  const PotentialRecord& v = t.potential[std::size_t(p.problem.m + j)];
  const PotentialRecord g = WorkingCost(p, run, i, j);
  if (run.kind == MethodKind::Stored) return {0, 0, Extended(StoredReal((u.value + v.value) - g.value))};
  return {0, u.forbidden + v.forbidden - g.forbidden, (u.value + v.value) - g.value};
}

struct CellMarks {
  Route entering{0, 0};
  std::vector<Route> loop;  // giving first
  bool showCompared = false;
};

// The tableau as a table: amounts in basic cells; with potentials, u + v − G in the
// others and u, v in the margins; else supplies and demands there.
StepTable TableauTable(const SolvedTransportProblem& p, const MethodRun& run, const Tableau& t,
                       const CellMarks& marks, const std::string& caption) {
  const TransportProblem& q = p.problem;
  const bool potentials = marks.showCompared;
  StepTable table;
  table.caption = caption;
  std::vector<StepCell> head{{"", CellRole::Heading}};
  for (int j = 1; j <= q.n; ++j) head.push_back({p.destinationNames[std::size_t(j)], CellRole::Heading});
  head.push_back({potentials ? "u" : "Oferta", CellRole::Heading});
  table.rows.push_back(std::move(head));
  auto loopSign = [&](int i, int j) -> int {
    for (std::size_t k = 0; k < marks.loop.size(); ++k)
      if (marks.loop[k] == Route{i, j}) return k % 2 == 0 ? -1 : 1;
    return 0;
  };
  for (int i = 1; i <= q.m; ++i) {
    std::vector<StepCell> row{{p.originNames[std::size_t(i)], CellRole::Heading}};
    for (int j = 1; j <= q.n; ++j) {
      StepCell c;
      const bool dummy = (q.dummy == Dummy::Origin && i == q.m) || (q.dummy == Dummy::Destination && j == q.n);
      if (t.basic(i, j)) {
        c.text = Amount(t.amount(i, j));
        c.role = CellRole::Basic;
      } else if (potentials) {
        const PotentialRecord r = Compared(p, run, t, i, j);
        c.text = WithForbidden(r.forbidden, r.value);
      } else {
        c.text = q.forbidden(i, j) ? kForbiddenMark : "";
      }
      if (c.role == CellRole::None && q.forbidden(i, j)) c.role = CellRole::Forbidden;
      if (c.role == CellRole::None && dummy) c.role = CellRole::Dummy;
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
    case ExactReason::PivotCap:
      return "El método llegó al número máximo de iteraciones con reales de 6 bytes.";
    case ExactReason::ForbiddenShipment:
      return "La solución con el costo de penalización envía mercadería por una ruta prohibida: ese costo no alcanzó "
             "para mantenerla fuera.";
    case ExactReason::None:
      break;
  }
  return "";
}

std::vector<std::string> Names(const SolvedTransportProblem& p, const std::vector<int>& members, bool origins) {
  std::vector<std::string> names;
  for (int k : members) names.push_back((origins ? p.originNames : p.destinationNames)[std::size_t(k)]);
  return names;
}

// What step k of the list shows.
struct StepPlace {
  enum Kind { Table, Corner, Pivot, Exact, Final } kind;
  int run = 0;
  int pivot = 0;  // Pivot: the pivot's index in its run
};

std::vector<StepPlace> PlacesOf(const TransportTrace& trace) {
  std::vector<StepPlace> places{{StepPlace::Table}, {StepPlace::Corner}};
  for (int r = 0; r < int(trace.runs.size()); ++r) {
    if (r > 0) places.push_back({StepPlace::Exact, r});
    for (int k = 0; k < int(trace.runs[std::size_t(r)].pivots.size()); ++k) places.push_back({StepPlace::Pivot, r, k});
  }
  places.push_back({StepPlace::Final});
  return places;
}

std::string TitleOf(const StepPlace& place, int iteration, TransportStatus status) {
  switch (place.kind) {
    case StepPlace::Table: return "Tabla de transporte";
    case StepPlace::Corner: return "Solución inicial (esquina noroeste)";
    case StepPlace::Exact: return "El método sigue con números exactos";
    case StepPlace::Pivot: return "Iteración " + std::to_string(iteration);
    case StepPlace::Final: return status == TransportStatus::Infeasible ? "Sin solución factible" : "Solución óptima";
  }
  return "";
}

// The titles of the places, iterations counted through the runs.
std::vector<std::string> TitlesOf(const std::vector<StepPlace>& places, TransportStatus status) {
  std::vector<std::string> titles;
  int iteration = 0;
  for (const StepPlace& place : places)
    titles.push_back(TitleOf(place, place.kind == StepPlace::Pivot ? ++iteration : 0, status));
  return titles;
}

class TransportStepsBuilder {
 public:
  TransportStepsBuilder(std::shared_ptr<const SolvedTransportProblem> problem,
                        std::shared_ptr<const TransportSolution> solution, std::shared_ptr<const TransportTrace> trace)
      : p_(std::move(problem)), solution_(std::move(solution)), trace_(std::move(trace)) {}

  Step build(const StepPlace& place, const std::string& title) const {
    Step step{title, {}};
    switch (place.kind) {
      case StepPlace::Table: table(step); break;
      case StepPlace::Corner: corner(step); break;
      case StepPlace::Exact: exact(step, place.run); break;
      case StepPlace::Pivot: pivot(step, place.run, place.pivot); break;
      case StepPlace::Final: final(step); break;
    }
    return step;
  }

 private:
  const MethodRun& run(int r) const { return trace_->runs[std::size_t(r)]; }

  void table(Step& step) const {
    const SolvedTransportProblem& p = *p_;
    const TransportProblem& q = p.problem;
    Tableau empty{Matrix<std::uint8_t>(q.m + 1, q.n + 1), Matrix<Extended>(q.m + 1, q.n + 1), {}};
    StepTable t = TableauTable(p, run(0), empty, {}, Maximising(p) ? "Beneficios, ofertas y demandas" : "Costos, ofertas y demandas");
    for (int i = 1; i <= q.m; ++i)
      for (int j = 1; j <= q.n; ++j) t.rows[std::size_t(i)][std::size_t(j)].text = p.costTexts(i, j);
    step.blocks.push_back(StepBlock::Of(std::move(t)));
    const std::string supplied = FormatNumber(q.totalSupply), demanded = FormatNumber(q.totalDemand);
    if (q.dummy == Dummy::Destination) {
      const std::string name = p.destinationNames[std::size_t(q.n)];
      step.blocks.push_back(StepBlock::Sentence(
          "La oferta total supera a la demanda total, así que se agrega un destino ficticio, " + name +
          ", que recibe la diferencia, " + p.demandTexts[std::size_t(q.n)] +
          ": lo que se le envía es oferta que no sale de su origen. Sus costos se leen de la columna que sigue a la "
          "última visible de la grilla, con lo que tenga escrito (por defecto 0)."));
    } else if (q.dummy == Dummy::Origin) {
      const std::string name = p.originNames[std::size_t(q.m)];
      step.blocks.push_back(StepBlock::Sentence(
          "La demanda total supera a la oferta total, así que se agrega un origen ficticio, " + name +
          ", que ofrece la diferencia, " + p.supplyTexts[std::size_t(q.m)] +
          ": lo que envía es demanda que queda sin atender. Sus costos se leen de la fila que sigue a la última "
          "visible de la grilla, con lo que tenga escrito (por defecto 0)."));
    } else {
      step.blocks.push_back(StepBlock::Sentence("La oferta total y la demanda total son iguales: la tabla está balanceada."));
    }
    if (q.anyForbidden) {
      Extended penalty = 0;
      for (int i = 1; i <= q.m && penalty == 0; ++i)
        for (int j = 1; j <= q.n && penalty == 0; ++j)
          if (q.forbidden(i, j)) penalty = q.G(i, j);
      step.blocks.push_back(StepBlock::Sentence(
          "Las rutas marcadas x están prohibidas. El método las mantiene fuera de la solución dándoles un costo de "
          "penalización, " + FormatNumber(penalty) + ", que supera en 100 al mayor costo de la tabla."));
    }
    if (Maximising(p))
      step.blocks.push_back(StepBlock::Sentence(
          "Para maximizar el beneficio, el método minimiza los beneficios con el signo cambiado: G = -beneficio."));
  }

  void corner(Step& step) const {
    const SolvedTransportProblem& p = *p_;
    const MethodRun& r = run(0);
    const Tableau t = TableauAfter(p, r, 0);
    step.blocks.push_back(StepBlock::Sentence(
        "La regla de la esquina noroeste llena la tabla desde la celda de arriba a la izquierda: cada celda recibe "
        "lo más que permiten su oferta y su demanda, y se sigue a la derecha o hacia abajo según cuál se agotó."));
    step.blocks.push_back(StepBlock::Of(TableauTable(p, r, t, {}, "Solución inicial")));
    step.blocks.push_back(StepBlock::Key(TotalLine(p, TotalOf(p, r, t))));
    step.blocks.push_back(StepBlock::Sentence(
        "Las cantidades se muestran redondeadas a milésimas, como el resultado; una celda básica puede mostrar 0: "
        "el método mantiene cada celda básica por encima de 0 sumando una cantidad ínfima, ε = 0.0000001, a cada "
        "oferta y m·ε a la última demanda."));
  }

  void exact(Step& step, int r) const {
    const SolvedTransportProblem& p = *p_;
    const MethodRun& e = run(r);
    step.blocks.push_back(StepBlock::Sentence(ReasonSentence(solution_->exactReason)));
    step.blocks.push_back(StepBlock::Sentence(
        "Desde aquí el método sigue con números exactos: las cantidades como enteros con ε simbólico (ninguna celda "
        "básica llega a 0) y los costos tal como se escribieron" +
        std::string(p.problem.anyForbidden
                        ? "; cada unidad enviada por una ruta prohibida cuesta M, más que cualquier suma de costos, "
                          "de modo que una distribución que las evita siempre es más barata."
                        : ".")));
    step.blocks.push_back(StepBlock::Sentence(e.fromCorner
                                                  ? "Empieza otra vez en la esquina noroeste:"
                                                  : "Sigue desde la última base del método:"));
    const Tableau t = TableauAfter(p, e, 0);
    step.blocks.push_back(StepBlock::Of(TableauTable(p, e, t, {}, "Tabla de partida")));
    step.blocks.push_back(StepBlock::Key(TotalLine(p, TotalOf(p, e, t))));
  }

  void pivot(Step& step, int r, int k) const {
    const SolvedTransportProblem& p = *p_;
    const MethodRun& run = this->run(r);
    const PivotRecord& pivot = run.pivots[std::size_t(k)];
    const Tableau before = TableauAfter(p, run, k);
    step.blocks.push_back(StepBlock::Sentence(
        "Potenciales: u del primer origen vale 0 y en cada celda básica u + v = G. En cada celda no básica figura "
        "u + v − G, el costo reducido G − u − v con el signo cambiado: entra la celda de mayor valor positivo, la "
        "primera por filas entre iguales."));
    step.blocks.push_back(StepBlock::Of(
        TableauTable(p, run, before, {pivot.entering, pivot.loop, true}, "Potenciales y u + v − G")));
    step.blocks.push_back(StepBlock::Key("Entra " + Cell(p, pivot.entering)));
    step.blocks.push_back(
        StepBlock::Sentence("Su u + v − G vale " + WithForbidden(pivot.reducedForbidden, pivot.reduced) + "."));
    std::string loop = "Ciclo: " + Cell(p, pivot.entering) + " +";
    for (std::size_t s = 0; s < pivot.loop.size(); ++s)
      loop += ", " + Cell(p, pivot.loop[s]) + (s % 2 == 0 ? " −" : " +");
    step.blocks.push_back(StepBlock::Key(loop));
    step.blocks.push_back(StepBlock::Key("θ = " + Amount(pivot.theta)));
    step.blocks.push_back(StepBlock::Sentence(
        "θ es la menor cantidad en una celda − del ciclo; se suma en las celdas + y se resta en las −, y la celda − "
        "que llega a 0 sale de la base."));
    step.blocks.push_back(StepBlock::Key("Sale " + Cell(p, pivot.leaving)));
    const Tableau after = TableauAfter(p, run, k + 1);
    step.blocks.push_back(StepBlock::Of(TableauTable(p, run, after, {}, "Nueva tabla")));
    step.blocks.push_back(StepBlock::Key(TotalLine(p, TotalOf(p, run, after))));
  }

  void final(Step& step) const {
    const SolvedTransportProblem& p = *p_;
    const TransportProblem& q = p.problem;
    if (solution_->status == TransportStatus::Infeasible) {
      BlockingSet b = FindBlockingSet(q);
      step.blocks.push_back(StepBlock::Sentence(
          "Toda distribución envía mercadería por alguna ruta prohibida, así que el problema no tiene solución."));
      if (b.found) {
        const std::string members = JoinNames(Names(p, b.members, b.origins));
        const std::string partners = JoinNames(Names(p, b.partners, !b.origins));
        const bool one = b.members.size() == 1;
        const std::string who = b.origins ? (one ? "El origen " : "Los orígenes ") : (one ? "El destino " : "Los destinos ");
        const std::string verb = b.origins ? (one ? " ofrece " : " ofrecen ") : (one ? " pide " : " piden ");
        const bool onePartner = b.partners.size() == 1;
        const std::string plural = one ? "" : "n";
        const std::string partnersSay =
            b.origins ? (onePartner ? ", que pide " : ", que piden ") : (onePartner ? ", que ofrece " : ", que ofrecen ");
        const std::string reach =
            b.partners.empty()
                ? ", pero no tiene" + plural + " ninguna ruta permitida."
                : (b.origins ? ", pero por rutas permitidas solo llega" + plural + " a "
                             : ", pero por rutas permitidas solo recibe" + plural + " de ") +
                      partners + partnersSay + FormatNumber(b.partnersAmount) + (onePartner ? "." : " en total.");
        step.blocks.push_back(StepBlock::Sentence(who + members + verb + FormatNumber(b.amount) +
                                                  (one ? "" : " en total") + reach));
      }
      return;
    }
    const MethodRun& last = trace_->runs.back();
    const Tableau t = TableauAfter(p, last, int(last.pivots.size()));
    Tableau shown = t;
    for (int i = 1; i <= q.m; ++i)
      for (int j = 1; j <= q.n; ++j) shown.amount(i, j) = solution_->shipment(i, j);
    step.blocks.push_back(StepBlock::Of(TableauTable(p, last, shown, {}, "Distribución óptima")));
    step.blocks.push_back(
        StepBlock::Key((Maximising(p) ? "Beneficio total: " : "Costo total: ") + FormatNumber(solution_->value)));
    const OptimalityProof cert = ProveOptimality(p, *solution_, t);
    if (!cert.exact) return;
    const std::string name = Maximising(p) ? "beneficio" : "costo";
    step.blocks.push_back(StepBlock::Sentence(
        "Potenciales finales, con los " + name + "s tal como se escribieron (u del primer origen 0, u + v = " +
        name.substr(0, 1) + " en cada celda básica, el ficticio incluido):"));
    for (int i = 1; i <= q.m; ++i)
      step.blocks.push_back(StepBlock::Key("u[" + p.originNames[std::size_t(i)] + "] = " +
                                           TypedDecimals::TextAtScale(cert.potential[std::size_t(i)], cert.scale)));
    for (int j = 1; j <= q.n; ++j)
      step.blocks.push_back(StepBlock::Key("v[" + p.destinationNames[std::size_t(j)] + "] = " +
                                           TypedDecimals::TextAtScale(cert.potential[std::size_t(q.m + j)], cert.scale)));
    const std::string c = name.substr(0, 1);
    if (cert.optimal) {
      step.blocks.push_back(StepBlock::Sentence(
          Maximising(p) ? "Toda ruta permitida tiene costo reducido " + c + " − u − v ≤ 0, de modo que ninguna ruta "
                              "puede aumentar el beneficio: la solución es óptima."
                        : "Toda ruta permitida tiene costo reducido " + c + " − u − v ≥ 0, de modo que ninguna ruta "
                              "puede bajar el costo: la solución es óptima."));
    } else {
      step.blocks.push_back(StepBlock::Sentence(
          "Con los " + name + "s escritos en decimal alguna ruta tiene un costo reducido del signo contrario por el "
          "redondeo de los reales de 6 bytes: la solución mostrada es la del método."));
    }
    if (cert.sumsKnown) {
      const std::string dual = TypedDecimals::TextAtScale(cert.dualTotal, 2 * cert.scale);
      const std::string plan = TypedDecimals::TextAtScale(cert.planTotal, 2 * cert.scale);
      step.blocks.push_back(StepBlock::Sentence(
          "La suma de oferta por u más demanda por v da " + dual +
          (dual == plan ? ", igual al " + name + " total de la distribución." : "; el " + name + " total es " + plan + ".")));
    }
    if (cert.alternative)
      step.blocks.push_back(StepBlock::Sentence(
          "La ruta " + Cell(p, *cert.alternative) +
          " no es básica y tiene costo reducido 0: al hacerla entrar se obtiene otra distribución óptima, del mismo " +
          name + "."));
  }

  std::shared_ptr<const SolvedTransportProblem> p_;
  std::shared_ptr<const TransportSolution> solution_;
  std::shared_ptr<const TransportTrace> trace_;
};

}  // namespace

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
  s.visibleOrigins = m - (problem.dummy == Dummy::Origin ? 1 : 0);
  s.visibleDestinations = n - (problem.dummy == Dummy::Destination ? 1 : 0);
  s.originLabels.assign(std::size_t(m + 1), "");
  s.destinationLabels.assign(std::size_t(n + 1), "");
  s.supplyTexts.assign(std::size_t(m + 1), "");
  s.demandTexts.assign(std::size_t(n + 1), "");
  s.costTexts = Matrix<std::string>(m + 1, n + 1);
  for (int i = 1; i <= m; ++i) {
    s.originLabels[std::size_t(i)] = cell(1, RouteRow(i));
    s.supplyTexts[std::size_t(i)] = i <= s.visibleOrigins ? cell(0, RouteRow(i)) : FormatNumber(problem.supply[i]);
  }
  for (int j = 1; j <= n; ++j) {
    s.destinationLabels[std::size_t(j)] = cell(RouteCol(j), 1);
    s.demandTexts[std::size_t(j)] = j <= s.visibleDestinations ? cell(RouteCol(j), 0) : FormatNumber(problem.demand[j]);
  }
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) s.costTexts(i, j) = cell(RouteCol(j), RouteRow(i));
  s.originNames = StepNames(s.originLabels, "fila");
  s.destinationNames = StepNames(s.destinationLabels, "columna");
  return s;
}

Tableau TableauAfter(const SolvedTransportProblem& p, const MethodRun& run, int pivots) {
  const int m = p.problem.m, n = p.problem.n;
  Tableau t{Matrix<std::uint8_t>(m + 1, n + 1), Matrix<Extended>(m + 1, n + 1),
            std::vector<PotentialRecord>(std::size_t(m + n + 1))};
  for (const BasicAmount& b : run.start) {
    t.basic(b.route.first, b.route.second) = 1;
    t.amount(b.route.first, b.route.second) = b.amount;
  }
  // The stored run's amounts are moved with its own stores, so they are its amounts.
  auto add = [&](Route r, Extended theta, int sign) {
    Extended& x = t.amount(r.first, r.second);
    if (run.kind == MethodKind::Stored)
      x = sign > 0 ? Extended(StoredSum(StoredReal(x), StoredReal(theta)))
                   : Extended(StoredDifference(StoredReal(x), StoredReal(theta)));
    else
      x = sign > 0 ? x + theta : x - theta;
  };
  auto setPotentials = [&](const std::vector<PotentialRecord>& changed) {
    for (const PotentialRecord& r : changed) t.potential[std::size_t(r.node)] = r;
  };
  const int count = std::min(pivots, int(run.pivots.size()));
  for (int k = 0; k < count; ++k) {
    const PivotRecord& pivot = run.pivots[std::size_t(k)];
    setPotentials(pivot.potentials);
    add(pivot.entering, pivot.theta, +1);
    for (std::size_t s = 0; s < pivot.loop.size(); ++s) add(pivot.loop[s], pivot.theta, s % 2 == 0 ? -1 : +1);
    t.basic(pivot.entering.first, pivot.entering.second) = 1;
    t.basic(pivot.leaving.first, pivot.leaving.second) = 0;
    t.amount(pivot.leaving.first, pivot.leaving.second) = 0;
  }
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
      const Extended x = RoundHalfEven(t.amount(i, j) * 1000) / 1000;
      const PotentialRecord g = WorkingCost(p, run, i, j);
      total.forbidden += x * Extended(g.forbidden);
      total.value += x * g.value;
    }
  return total;
}

StepView ViewOfStep(const TransportTrace& trace, TransportStatus status, int step) {
  const std::vector<StepPlace> places = PlacesOf(trace);
  StepView view;
  if (step < 0 || step >= int(places.size())) step = int(places.size()) - 1;
  const StepPlace& place = places[std::size_t(step)];
  view.title = TitlesOf(places, status)[std::size_t(step)];
  switch (place.kind) {
    case StepPlace::Table: break;
    case StepPlace::Corner: view.run = &trace.runs.front(); break;
    case StepPlace::Exact: view.run = &trace.runs[std::size_t(place.run)]; break;
    case StepPlace::Pivot:
      view.run = &trace.runs[std::size_t(place.run)];
      view.pivots = place.pivot;
      view.pivot = &view.run->pivots[std::size_t(place.pivot)];
      break;
    case StepPlace::Final: view.final = true; break;
  }
  return view;
}

StepsDocument BuildTransportSteps(std::shared_ptr<const SolvedTransportProblem> problem,
                                  std::shared_ptr<const TransportSolution> solution,
                                  std::shared_ptr<const TransportTrace> trace) {
  const std::vector<StepPlace> places = PlacesOf(*trace);
  const std::vector<std::string> titles = TitlesOf(places, solution->status);
  auto builder = std::make_shared<TransportStepsBuilder>(std::move(problem), std::move(solution), std::move(trace));
  return StepsDocument("Problema de transporte", titles,
                       [builder, places, titles](int k) { return builder->build(places.at(std::size_t(k)), titles.at(std::size_t(k))); });
}

}  // namespace nodra::transport

// The steps of the salesman tour: each insertion, the tour it gives, and how good
// that tour is: a lower bound, for up to 16 nodes the exact optimum, and how far
// above the best the tour can be.
#include <cmath>

#include "distance/distance_steps.h"
#include "distance/exact_costs.h"
#include "distance/exact_tour.h"
#include "distance/steps_texts.h"
#include "distance/tour_lower_bound.h"
#include "distance/tour_quality.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using steps::Amount;
using steps::Chain;

// A link counts as allowed while its working cost stays strictly under kRouteLimit. Forbidden
// links hold a reserved cost at or above it, which is why no sum may be shown before this test.
bool Allowed(const DistanceMatrices& m, int i, int j) { return m.working(i, j).load() < kRouteLimit; }

// What inserting `node` between x and y adds to the tour, exactly when the costs allow it.
std::string ChangeText(const DistanceMatrices& m, const ExactCosts& c, int x, int node, int y) {
  // This is the short mark for a table cell. If either new link is forbidden the increase would
  // contain a reserved cost, so no number is given for that place.
  if (!Allowed(m, x, node) || !Allowed(m, node, y)) return "x";
  // Taking out a forbidden link "saves" its reserved cost: no change to show.
  if (x != y && !Allowed(m, x, y)) return "quita un enlace prohibido";
  // Without exact decimal costs the change is worked out on the working matrix and rounded. The
  // first test covers the whole cost set, the second just the link that is taken out.
  if (!c.exact() || (x != y && !c.allowed(x, y)))
    return steps::Signed(
        RoundToReal6OrKeep((m.working(x, node).load() + m.working(node, y).load()) - m.working(x, y).load()));
  // The change is the two new links minus the one they replace: with costs 4, 5 and 6 it is 4 + 5
  // - 6 = 3. While the tour is node 1 alone, x equals y and no link is taken out, so going out and
  // back at 4 each gives 8.
  const DecimalUnits change = c.cost(x, node) + c.cost(node, y) - (x == y ? 0 : c.cost(x, y));
  // Zero and positive changes get an explicit plus sign. A negative change is possible when the
  // detour through the node is cheaper than the direct link, and gets no prefix here.
  return (change < 0 ? "" : "+") + c.text(change);
}

// Variant for step titles, which spells the forbidden case out in words where the table has room
// for just "x". The other cases go through the overload above, so title and table show the same
// figure.
std::string ChangeText(const DistanceMatrices& m, const ExactCosts& c, const Insertion& s) {
  if (!Allowed(m, s.after, s.node) || !Allowed(m, s.node, s.before)) return "enlace prohibido";
  return ChangeText(m, c, s.after, s.node, s.before);
}

// Here k is the step number counted from 1, not an index into the trace. A title reads like "Paso
// 2: se inserta D entre A y C (+3)".
std::string StepTitle(int k, const std::vector<std::string>& names, const DistanceMatrices& m, const ExactCosts& c,
                      const Insertion& s) {
  return "Paso " + FormatInteger(k) + ": se inserta " + names[std::size_t(s.node)] + " entre " +
         names[std::size_t(s.after)] + " y " + names[std::size_t(s.before)] + " (" + ChangeText(m, c, s) + ")";
}

// The exact sum of a tour's links, for comparing tours without the report's rounding.
double ExactLength(const DistanceMatrices& m, const std::vector<int>& tour) {
  // Forbidden links are added at their reserved cost too, so the sum means something just for a
  // tour without them; AddQuality uses it under that condition. A list of one node or none gives
  // 0.
  double length = 0;
  for (std::size_t t = 1; t < tour.size(); ++t) length += double(m.working(tour[t - 1], tour[t]).load());
  return length;
}

bool IntegralCosts(const DistanceMatrices& m) {
  for (int i = 1; i <= m.n; ++i)
    for (int j = 1; j <= m.n; ++j) {
      // Forbidden entries are skipped, since their reserved value says nothing about the user's
      // costs. One fractional allowed cost is enough to switch the bound to hundredths.
      const Extended c = m.working(i, j).load();
      if (c < kRouteLimit && c != std::floor(c)) return false;
    }
  return true;
}

// The bound as shown: rounded down, to whole units for whole costs, else to hundredths.
Extended ShownBound(double value, bool integral) {
  // Rounding goes down because a bound rounded up could exceed the optimum. With fractional costs
  // 23.4567 is scaled to 2345.67, floored to 2345 and shown as 23.45; with whole costs it is shown
  // as 23.
  const double scale = integral ? 1 : 100;
  // A bound computed a hair above a whole value it cannot exceed stays that value.
  return Extended(std::floor(value * scale + 1e-9 * std::max(1.0, std::fabs(value * scale))) / scale);
}

// A count of units of 10^-from written on the finer scale 10^-to.
DecimalUnits OnScale(DecimalUnits units, int from, int to) {
  // When from is not below to, the count comes back unchanged, so this cannot go to a coarser
  // scale. For example 125 units at scale 1 (12.5) become 12500 at scale 3.
  for (int k = from; k < to; ++k) units *= 10;
  return units;
}

// The node penalties of the 1-tree that gives the Held-Karp bound, to hundredths.
void AddPenalties(Step& step, const std::vector<double>& pi, const std::vector<std::string>& names) {
  bool any = false;
  StepTable table{"Penalización π de cada nodo (redondeada a centésimas)",
                  {{{"Nodo", CellRole::Heading}, {"π", CellRole::Heading}}}};
  // Node numbers start at 1, so slot 0 of both pi and names is passed over.
  for (std::size_t i = 1; i < pi.size(); ++i) {
    const double rounded = std::round(pi[i] * 100) / 100;
    any = any || rounded != 0;
    // A small negative penalty such as -0.004 rounds to negative zero. It compares equal to 0 and
    // is replaced by a plain 0, so the cell carries no stray minus sign.
    table.rows.push_back(
        {{names[i], CellRole::Heading}, {Amount(Extended(rounded == 0 ? 0 : rounded)), CellRole::None}});
  }
  // When all penalties round to zero the table built above is dropped and one sentence takes its
  // place.
  if (!any) {
    step.blocks.push_back(
        StepBlock::Sentence("Aquí no hacen falta penalizaciones: el 1-árbol más corto con los costos "
                            "tal como están ya da la cota."));
    return;
  }
  step.blocks.push_back(StepBlock::Sentence(
      "Las penalizaciones se buscan paso a paso: a un nodo con más de dos enlaces en el 1-árbol se le sube la suya y "
      "a uno con un solo enlace se le baja, para acercar el 1-árbol a un recorrido. Con las de la tabla, cada enlace "
      "i-j cuesta costo(i, j) + π(i) + π(j); el 1-árbol más corto con esos costos, menos el doble de la suma de las "
      "π, es la cota."));
  step.blocks.push_back(StepBlock::Of(std::move(table)));
}

}  // namespace

// Adds its blocks in a fixed order: bound, exact optimum, then the verdict on the method's tour.
// The verdict's wording refers to the optimum "de arriba", so the exact part has to come first.
void AddQuality(Step& step, const SolvedDistanceProblem& p, const TourResult& tour,
                const std::vector<std::string>& names) {
  const DistanceMatrices& m = p.matrices;
  const int n = m.n;
  const bool allowedTour = tour.status == TourResult::Status::Tour;
  const double length = ExactLength(m, tour.tourNodes);
  // The tour's length is handed over just for an allowed tour; otherwise it would include reserved
  // costs and say nothing about real lengths.
  const TourBound bound = TourLowerBound(m, allowedTour ? std::optional<double>(length) : std::nullopt);
  std::optional<Extended> shown;
  if (bound.status == TourBound::Status::Bound) {
    shown = ShownBound(bound.value, IntegralCosts(m));
    step.blocks.push_back(StepBlock::Key("Cota inferior: " + Amount(*shown)));
    // The presence of penalties tells which relaxation produced the bound, and so which
    // explanation is true: 1-trees with penalties, or the assignment of a successor to each node.
    const bool heldKarp = !bound.penalties.empty();
    step.blocks.push_back(StepBlock::Sentence(
        heldKarp
            ? "Ningún recorrido es más corto que esta cota (Held y Karp): todo recorrido es un 1-árbol, un árbol de "
              "expansión de los nodos sin " +
                  names[1] + " más dos enlaces de " + names[1] +
                  ", en el que cada nodo tiene dos enlaces; con penalizaciones en los nodos, el 1-árbol más corto "
                  "menos "
                  "el doble de las penalizaciones nunca supera la longitud de un recorrido."
            : "Ningún recorrido es más corto que esta cota (relajación de asignación): en todo recorrido cada nodo "
              "tiene un siguiente y cada nodo es alcanzado una vez, y la asignación más barata de un siguiente a "
              "cada nodo no puede costar más que el recorrido."));
    if (heldKarp) AddPenalties(step, bound.penalties, names);
  }
  // Three outcomes are kept apart below: empty means the network was too large for the search,
  // found means there is an optimum, and a result without found means no tour avoids the forbidden
  // links.
  std::optional<ExactTourResult> exact;
  const ExactCosts costs(m);
  if (n <= kExactTourMaxNodes) {
    exact = ExactTour(m);
    if (exact->found) {
      DecimalUnits best = 0;
      // The condition runs first and fills best, so the text can use it at once. If no exact
      // decimal length is available, the search's floating length is rounded instead.
      const std::string optimum =
          costs.length(exact->tourNodes, best) ? costs.text(best) : Amount(RoundToReal6OrKeep(Extended(exact->length)));
      step.blocks.push_back(StepBlock::Key("Óptimo exacto: " + optimum));
      step.blocks.push_back(StepBlock::Key("Recorrido óptimo: " + Chain(names, exact->tourNodes)));
      // Computes (n - 1) * 2^(n - 1), the entry count quoted in the sentence: 4 * 16 = 64 for 5
      // nodes and 15 * 32768 = 491520 for 16.
      const double entries = std::ldexp(double(n - 1), n - 1);
      step.blocks.push_back(StepBlock::Sentence(
          "El óptimo exacto se halla por programación dinámica (Held y Karp): para cada conjunto de nodos y cada "
          "nodo en que termina, el camino más barato que sale de " +
          names[1] + " y pasa por todos ellos. Con " + FormatInteger(n) + " nodos la tabla tiene " +
          FormatNumber(Extended(entries)) +
          " entradas; el recorrido óptimo cierra el mejor camino por todos los nodos volviendo a " + names[1] + "."));
    }
  }
  if (allowedTour) {
    DecimalUnits method = 0;
    const bool methodKnown = costs.length(tour.tourNodes, method);
    // At least two decimals are needed because the shown bound can have hundredths, even when the
    // costs themselves have fewer.
    const int scale = std::max(costs.scale(), 2);
    if (exact && exact->found) {
      DecimalUnits shortest = 0;
      const bool known = costs.length(exact->tourNodes, shortest) && methodKnown;
      const double tolerance = 1e-12 * std::max(1.0, std::fabs(exact->length));
      // Whole decimal units are compared directly when both lengths are known. Otherwise a
      // relative tolerance absorbs the rounding of the double sums, which add the links in
      // different orders.
      const bool optimal = known ? method <= shortest : length <= exact->length + tolerance;
      // The optimal tour walked backwards passes over the same links, so it is not announced as a
      // different tour.
      std::vector<int> reversed(tour.tourNodes.rbegin(), tour.tourNodes.rend());
      if (optimal && exact->tourNodes != tour.tourNodes && exact->tourNodes != reversed)
        step.blocks.push_back(StepBlock::Sentence(
            "La solución es óptima: el recorrido del método y el recorrido óptimo de arriba son distintos, pero "
            "tienen la misma longitud."));
      else if (optimal)
        step.blocks.push_back(StepBlock::Sentence("La solución es óptima."));
      else if (known && shortest > 0)
        step.blocks.push_back(
            StepBlock::Sentence("La solución está un " + PercentAbove(method, shortest) + " % por encima del óptimo."));
    } else if (!exact && shown && *shown > 0 && methodKnown) {
      // The shown bound has at most two decimals, so rounding bound * 100 recovers its exact count
      // of hundredths. Both lengths are then put on one scale: with three-decimal costs, a bound
      // of 23.45 becomes 23450 and a tour of 25.125 is 25125.
      const DecimalUnits b = OnScale(DecimalUnits(std::llround(double(*shown) * 100)), 2, scale);
      step.blocks.push_back(StepBlock::Sentence("La solución está a lo sumo un " +
                                                PercentAbove(OnScale(method, costs.scale(), scale), b) +
                                                " % por encima del óptimo."));
    }
    return;
  }
  step.blocks.push_back(StepBlock::Sentence("El recorrido del método usa enlaces prohibidos (marcados **)."));
  // An exhaustive search can state that no tour avoids the forbidden links. For larger networks
  // the text claims no more than that the method did not find one.
  if (exact) {
    step.blocks.push_back(StepBlock::Sentence(exact->found
                                                  ? "Hay recorridos que los evitan; el más corto es el recorrido "
                                                    "óptimo de arriba."
                                                  : "Ningún recorrido los evita: con los enlaces permitidos no se "
                                                    "puede recorrer todos los nodos."));
  } else {
    step.blocks.push_back(StepBlock::Sentence("El método no encontró ningún recorrido que los evite."));
  }
}

StepsDocument BuildTourSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                             const std::shared_ptr<const DistanceSolution>& solution,
                             const std::shared_ptr<const std::vector<Insertion>>& trace) {
  const int n = problem->matrices.n;
  auto names = std::make_shared<const std::vector<std::string>>(StepNodeNames(problem->labels, n));
  auto costs = std::make_shared<const ExactCosts>(problem->matrices);
  std::vector<std::string> titles{"Inicio"};
  for (int k = 1; k <= int(trace->size()); ++k)
    titles.push_back(StepTitle(k, *names, problem->matrices, *costs, (*trace)[std::size_t(k - 1)]));
  titles.push_back("Recorrido final");
  titles.push_back("Qué tan bueno es el recorrido");
  // Index of the "Recorrido final" page; the quality page follows it. With three insertions there
  // are six titles, so the insertions are pages 1 to 3, the final tour is 4 and the quality is 5.
  const int final = int(titles.size()) - 2;

  // Everything is captured by value, with the large objects behind shared pointers, so building a
  // page does not depend on locals of this function.
  auto build = [problem, solution, trace, names, titles, final, costs](int index) {
    const SolvedDistanceProblem& p = *problem;
    const DistanceMatrices& m = p.matrices;
    const std::vector<std::string>& nm = *names;
    const TourResult& tour = solution->tour;
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "El recorrido empieza en " + nm[1] +
          ". En cada paso se elige el nodo de afuera más cercano a un nodo del recorrido y se lo inserta donde el "
          "recorrido se alarga menos."));
      step.blocks.push_back(StepBlock::Key("Recorrido: " + nm[1]));
      return step;
    }
    if (index < final) {
      const Insertion& s = (*trace)[std::size_t(index - 1)];
      // The places on offer are those of the tour before this insertion. The first step has no
      // earlier record, so node 1 with itself stands as its single place.
      const std::vector<int> before = index == 1 ? std::vector<int>{1, 1} : (*trace)[std::size_t(index - 2)].tourSoFar;
      step.blocks.push_back(StepBlock::Sentence(
          "El nodo de afuera más cercano al recorrido es " + nm[std::size_t(s.node)] + ", a " +
          (Allowed(m, s.nearestTo, s.node) ? ShortestDecimal(Real6(s.distance)) : std::string("un enlace prohibido")) +
          " de " + nm[std::size_t(s.nearestTo)] + "."));
      StepTable table;
      table.caption = "Lo que agrega " + nm[std::size_t(s.node)] + " en cada lugar";
      table.rows.push_back({{"Entre", CellRole::Heading}, {"Aumento", CellRole::Heading}});
      for (std::size_t t = 1; t < before.size(); ++t) {
        const int x = before[t - 1], y = before[t];
        // The row whose two ends match the recorded insertion is highlighted. This takes
        // precedence over the forbidden look, so a place that was taken in spite of a forbidden
        // link still shows as chosen.
        const bool chosen = x == s.after && y == s.before;
        const bool allowed = Allowed(m, x, s.node) && Allowed(m, s.node, y);
        table.rows.push_back({{nm[std::size_t(x)] + " y " + nm[std::size_t(y)], CellRole::Heading},
                              {ChangeText(m, *costs, x, s.node, y), chosen    ? CellRole::Chosen
                                                                    : allowed ? CellRole::None
                                                                              : CellRole::Forbidden}});
      }
      step.blocks.push_back(StepBlock::Of(std::move(table)));
      std::vector<bool> marks;
      for (std::size_t t = 1; t < s.tourSoFar.size(); ++t)
        marks.push_back(m.working(s.tourSoFar[t - 1], s.tourSoFar[t]).load() > kRouteLimit);
      step.blocks.push_back(StepBlock::Key("Recorrido: " + Chain(nm, s.tourSoFar, marks)));
      return step;
    }
    if (index == final) {
      std::vector<bool> marks(tour.linkForbidden.begin(), tour.linkForbidden.end());
      step.blocks.push_back(StepBlock::Key("Recorrido: " + Chain(nm, tour.tourNodes, marks)));
      if (tour.status == TourResult::Status::Tour) {
        DecimalUnits length = 0;
        step.blocks.push_back(StepBlock::Key(
            "Longitud: " + (costs->length(tour.tourNodes, length) ? costs->text(length) : Amount(tour.total))));
      } else
        step.blocks.push_back(
            StepBlock::Sentence("El recorrido usa enlaces prohibidos (marcados **): el informe no da su longitud."));
      return step;
    }
    AddQuality(step, p, tour, nm);
    return step;
  };
  return StepsDocument("Viajante de comercio", titles, build);
}

}  // namespace nodra::distance

/*
 * Runs one insertion method to its end and turns the record into a document of pages in Spanish.
 * The tour is computed first, because the titles already name every insertion with its place and
 * increase. The page builder then only reads that record: page 0 shows the first tour, the next
 * pages show one insertion each, and the last two show the finished tour and its quality. The
 * builder shares ownership of the problem, the solution, the method and the names, so a page can
 * still be made after the function that set it up has returned.
 */
#include "distance/insertion_heuristic_steps.h"

#include <cmath>

#include "distance/distance_limits.h"
#include "distance/steps_texts.h"
#include "distance/tour_quality.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using steps::Amount;
using steps::Chain;

// Costs at or above the limit mark forbidden links, so they appear as x instead of a number.
std::string Cost(Extended c) { return c < kRouteLimit ? Amount(c) : "x"; }
// The magnitude is tested because a forbidden link can enter the sum or leave it: replacing a
// forbidden tour link subtracts its cost and can give a huge negative increase, which is no more a
// real length than a huge positive one.
std::string Added(Extended c) { return std::fabs(c) < kRouteLimit ? steps::Signed(c) : "enlace prohibido"; }

// A place is the index of a tour link, so place + 1 is a valid position too: in the tour 1, 3, 2,
// 1, place 1 names nodes 3 and 2.
std::string Place(const std::vector<std::string>& names, const std::vector<int>& tour, int place) {
  return names[std::size_t(tour[std::size_t(place)])] + " y " + names[std::size_t(tour[std::size_t(place) + 1])];
}

}  // namespace

StepsDocument BuildInsertionHeuristicSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                                           const std::shared_ptr<const DistanceSolution>& solution,
                                           InsertionRule rule) {
  const DistanceMatrices& m = problem->matrices;
  // The method holds a reference to the matrices inside problem, so problem has to outlive it; the
  // builder below captures both.
  auto method = std::make_shared<InsertionHeuristicTour>(m, rule);
  method->run();
  auto tour = std::make_shared<const TourResult>(method->result());
  auto names = std::make_shared<const std::vector<std::string>>(StepNodeNames(problem->labels, m.n));
  const bool cheapest = rule == InsertionRule::Cheapest;
  std::vector<std::string> titles{"Inicio"};
  for (std::size_t k = 0; k < method->steps().size(); ++k) {
    const HeuristicStep& s = method->steps()[k];
    // The place counts links of the tour as it stood before this insertion, so it must be read
    // with tourBefore; in the finished tour the same index may be another link.
    titles.push_back("Paso " + FormatInteger(int(k) + 1) + ": se inserta " + (*names)[std::size_t(s.chosen.node)] +
                     " entre " + Place(*names, s.tourBefore, s.chosen.place) + " (" + Added(s.chosen.added) + ")");
  }
  titles.push_back("Recorrido final");
  titles.push_back("Qué tan bueno es el recorrido");
  // Index of the final tour page, with the quality page right after it: 3 insertions give 6
  // titles, so final is 4 and the insertions are pages 1 to 3.
  const int final = int(titles.size()) - 2;

  auto build = [problem, solution, method, tour, names, titles, final, cheapest](int index) {
    const SolvedDistanceProblem& p = *problem;
    const std::vector<std::string>& nm = *names;
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      const int partner = method->firstPartner();
      step.blocks.push_back(StepBlock::Sentence(
          cheapest ? "El recorrido empieza con " + nm[1] +
                         " y el nodo más cercano a él. En cada paso se inserta el nodo, en el lugar, que menos "
                         "alarga el recorrido (a igual aumento, el nodo de número menor y luego el primer lugar)."
                   : "El recorrido empieza con " + nm[1] +
                         " y el nodo más lejano de él. En cada paso se elige el nodo de afuera más lejano del "
                         "recorrido (su menor costo desde un nodo del recorrido; a igual distancia, el de número "
                         "menor) y se lo inserta donde menos alarga el recorrido (a igual aumento, el primer lugar)."));
      // The partner is 0 when node 1 is the only node; the page then names that node alone.
      if (partner)
        step.blocks.push_back(StepBlock::Key("Recorrido: " + Chain(nm, {1, partner, 1})));
      else
        step.blocks.push_back(StepBlock::Key("Recorrido: " + nm[1]));
      return step;
    }
    if (index < final) {
      const HeuristicStep& s = method->steps()[std::size_t(index - 1)];
      StepTable table;
      table.caption = cheapest ? "Lo que agrega cada nodo en su lugar más barato"
                               : "Distancia de cada nodo al recorrido y su lugar más barato";
      if (cheapest)
        table.rows.push_back(
            {{"Nodo", CellRole::Heading}, {"Lugar", CellRole::Heading}, {"Aumento", CellRole::Heading}});
      else
        table.rows.push_back({{"Nodo", CellRole::Heading},
                              {"Distancia", CellRole::Heading},
                              {"Lugar", CellRole::Heading},
                              {"Aumento", CellRole::Heading}});
      for (const InsertionCandidate& c : s.candidates) {
        const CellRole role = c.node == s.chosen.node ? CellRole::Chosen : CellRole::None;
        std::vector<StepCell> row{{nm[std::size_t(c.node)], CellRole::Heading}};
        // The distance decides the choice only in farthest insertion, so cheapest insertion leaves
        // it out; this test must match the one that picks the headings, or the columns shift.
        if (!cheapest) row.push_back({Cost(c.distance), role});
        row.push_back({"entre " + Place(nm, s.tourBefore, c.place), role});
        row.push_back({Added(c.added), role});
        table.rows.push_back(std::move(row));
      }
      step.blocks.push_back(StepBlock::Of(std::move(table)));
      step.blocks.push_back(StepBlock::Key(step.title));
      // Page index shows steps()[index - 1], so steps()[index] is the following insertion, and its
      // tourBefore is the tour this one left. The last insertion has no follower and takes the
      // finished tour: with 3 insertions, page 1 reads steps()[1] and page 3 reads tourNodes().
      const std::vector<int>& after =
          index < int(method->steps().size()) ? method->steps()[std::size_t(index)].tourBefore : method->tourNodes();
      step.blocks.push_back(StepBlock::Key("Recorrido: " + Chain(nm, after)));
      return step;
    }
    if (index == final) {
      // One mark per link, in tour order, so there is one mark fewer than there are entries in
      // tourNodes.
      std::vector<bool> marks(tour->linkForbidden.begin(), tour->linkForbidden.end());
      step.blocks.push_back(StepBlock::Key("Recorrido: " + Chain(nm, tour->tourNodes, marks)));
      // Either of the two tours compared below may use forbidden links, and then its total is not
      // a length to print.
      const auto length = [](const TourResult& t) {
        return t.status == TourResult::Status::Tour ? Amount(t.total) : std::string("con enlaces prohibidos");
      };
      if (tour->status == TourResult::Status::Tour)
        step.blocks.push_back(StepBlock::Key("Longitud: " + Amount(tour->total)));
      else
        step.blocks.push_back(StepBlock::Sentence(
            "El recorrido usa enlaces prohibidos (marcados **): no tiene una longitud que se pueda dar."));
      if (tour->tourNodes != solution->tour.tourNodes)
        step.blocks.push_back(
            StepBlock::Sentence("No es el recorrido de la ventana de resultados (inserción más cercana): este mide " +
                                length(*tour) + " y el de la ventana " + length(solution->tour) + "."));
      return step;
    }
    AddQuality(step, p, *tour, nm);
    return step;
  };
  return StepsDocument(
      cheapest ? "Viajante de comercio (inserción más barata)" : "Viajante de comercio (inserción más lejana)", titles,
      build);
}

}  // namespace nodra::distance

/*
 * Turns a finished 2-opt run into a step-by-step document in Spanish. BuildTwoOptSteps runs the
 * whole method first, then fixes the titles, one per exchange between an opening step and two
 * closing ones, and hands StepsDocument a callback that fills a step's blocks from its index.
 * Titles and callback share one numbering, so a step added to one needs its branch in the other.
 * The callback captures by value, so it does not depend on locals of BuildTwoOptSteps.
 */
#include "distance/two_opt_steps.h"

#include "distance/insertion_heuristic_tour.h"
#include "distance/steps_texts.h"
#include "distance/tour_quality.h"
#include "distance/two_opt_tour.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using steps::Amount;
using steps::Chain;

std::string Link(const std::vector<std::string>& nm, int a, int b) {
  return nm[std::size_t(a)] + "-" + nm[std::size_t(b)];
}

// The minus sign is part of the text and Amount gets the negated change: a change of -3 gives "−"
// and then the amount 3. This relies on change being negative, as improveOnce() ensures for the
// exchanges it records.
std::string ExchangeLine(int k, const std::vector<std::string>& nm, const TwoOptExchange& e) {
  return "Paso " + FormatInteger(k) + ": se cambian " + Link(nm, e.x, e.y) + " y " + Link(nm, e.z, e.w) + " por " +
         Link(nm, e.x, e.z) + " y " + Link(nm, e.y, e.w) + ": −" + Amount(-e.change);
}

}  // namespace

StepsDocument BuildTwoOptSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                               const std::shared_ptr<const DistanceSolution>& solution) {
  // The method keeps a reference to problem->matrices, so the callback below captures problem too
  // and keeps the matrices alive. run() has to finish before tourNodes() and exchanges() are read.
  auto method = std::make_shared<TwoOptTour>(problem->matrices, solution->tour.tourNodes);
  method->run();
  auto tour = std::make_shared<const TourResult>(TourResultOf(problem->matrices, method->tourNodes()));
  auto names = std::make_shared<const std::vector<std::string>>(StepNodeNames(problem->labels, problem->matrices.n));
  std::vector<std::string> titles{"Recorrido de partida"};
  for (std::size_t k = 0; k < method->exchanges().size(); ++k)
    titles.push_back(ExchangeLine(int(k) + 1, *names, method->exchanges()[k]));
  titles.push_back("Recorrido final");
  titles.push_back("Qué tan bueno es el recorrido");
  // Index of "Recorrido final": with 3 exchanges there are 6 titles, so final is 4, steps 1 to 3
  // are the exchanges and step 5 is the quality step.
  const int final = int(titles.size()) - 2;

  auto build = [problem, solution, method, tour, names, titles, final](int index) {
    const SolvedDistanceProblem& p = *problem;
    const std::vector<std::string>& nm = *names;
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "2-opt parte del recorrido de la ventana (inserción más cercana). En cada paso cambia dos enlaces X-Y y "
          "Z-W por X-Z y Y-W, recorriendo al revés el tramo entre ellos: hace el cambio que más acorta el recorrido "
          "(a igual ahorro, el primer par de enlaces) y para cuando ningún cambio lo acorta."));
      std::vector<bool> marks(solution->tour.linkForbidden.begin(), solution->tour.linkForbidden.end());
      step.blocks.push_back(StepBlock::Key("Recorrido: " + Chain(nm, solution->tour.tourNodes, marks)));
      if (solution->tour.status == TourResult::Status::Tour)
        step.blocks.push_back(StepBlock::Key("Longitud: " + Amount(solution->tour.total)));
      return step;
    }
    if (index < final) {
      const TwoOptExchange& e = method->exchanges()[std::size_t(index - 1)];
      step.blocks.push_back(StepBlock::Key(step.title));
      step.blocks.push_back(StepBlock::Sentence("Ningún otro cambio de dos enlaces acorta más el recorrido."));
      step.blocks.push_back(StepBlock::Key("Recorrido: " + Chain(nm, e.tourAfter)));
      // Measured afresh from the matrices for the tour after this exchange, not by adding up the
      // changes.
      step.blocks.push_back(StepBlock::Key("Longitud: " + Amount(TourResultOf(p.matrices, e.tourAfter).total)));
      return step;
    }
    if (index == final) {
      std::vector<bool> marks(tour->linkForbidden.begin(), tour->linkForbidden.end());
      step.blocks.push_back(StepBlock::Key("Recorrido: " + Chain(nm, tour->tourNodes, marks)));
      if (tour->status == TourResult::Status::Tour)
        step.blocks.push_back(StepBlock::Key("Longitud: " + Amount(tour->total)));
      step.blocks.push_back(StepBlock::Sentence("Ningún cambio de dos enlaces acorta este recorrido."));
      // The two lengths are compared when the node sequences differ and both results are tours, so
      // that both totals can be quoted.
      if (tour->tourNodes != solution->tour.tourNodes && solution->tour.status == TourResult::Status::Tour &&
          tour->status == TourResult::Status::Tour)
        step.blocks.push_back(StepBlock::Sentence("No es el recorrido de la ventana de resultados: este mide " +
                                                  Amount(tour->total) + " y el de la ventana " +
                                                  Amount(solution->tour.total) + "."));
      return step;
    }
    AddQuality(step, p, *tour, nm);
    return step;
  };
  return StepsDocument("Viajante de comercio (2-opt)", titles, build);
}

}  // namespace nodra::distance

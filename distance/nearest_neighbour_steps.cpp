/*
 * Turns one run of the nearest-neighbour method into a steps document: the start, a step for each
 * move, the closed tour and a judgement of its quality. The run and the titles are made once, up
 * front; the blocks of a step are made when `build` is called with its index. `build` works only
 * from what it captured, and the position of a title decides which kind of step its index stands
 * for.
 */
#include "distance/nearest_neighbour_steps.h"

#include <algorithm>

#include "distance/distance_limits.h"
#include "distance/nearest_neighbour_tour.h"
#include "distance/steps_texts.h"
#include "distance/tour_quality.h"
#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

using steps::Amount;
using steps::Chain;

// A cost that is not below kRouteLimit reads "x"; the table of a move compares with that same text
// to mark the cell as forbidden.
std::string CostText(const DistanceMatrices& m, int i, int j) {
  const Extended c = m.working(i, j).load();
  return c < kRouteLimit ? Amount(c) : "x";
}

}  // namespace

StepsDocument BuildNearestNeighbourSteps(const std::shared_ptr<const SolvedDistanceProblem>& problem,
                                         const std::shared_ptr<const DistanceSolution>& solution) {
  const DistanceMatrices& m = problem->matrices;
  const int n = m.n;
  // The method keeps a reference to the matrices inside *problem. `build` captures both pointers,
  // so the matrices live as long as the method that reads them.
  auto method = std::make_shared<NearestNeighbourTour>(m);
  method->run();
  auto tour = std::make_shared<const TourResult>(method->result());
  auto names = std::make_shared<const std::vector<std::string>>(StepNodeNames(problem->labels, n));
  const std::vector<int>& path = method->path();
  std::vector<std::string> titles{"Inicio"};
  for (std::size_t k = 1; k < path.size(); ++k)
    titles.push_back("Paso " + FormatInteger(int(k)) + ": de " + (*names)[std::size_t(path[k - 1])] + " a " +
                     (*names)[std::size_t(path[k])] + " (" + CostText(m, path[k - 1], path[k]) + ")");
  titles.push_back("Recorrido final");
  titles.push_back("Qué tan bueno es el recorrido");
  // With four nodes there are three moves and six titles, so final is 4: indices 1 to 3 are moves,
  // 4 is the tour and 5 its quality.
  const int final = int(titles.size()) - 2;

  auto build = [problem, solution, method, tour, names, titles, final](int index) {
    const SolvedDistanceProblem& p = *problem;
    const DistanceMatrices& m = p.matrices;
    const std::vector<std::string>& nm = *names;
    const std::vector<int>& path = method->path();
    Step step;
    step.title = titles.at(std::size_t(index));
    if (index == 0) {
      step.blocks.push_back(StepBlock::Sentence(
          "El recorrido sale de " + nm[1] +
          " y va siempre al nodo no visitado más cercano al último visitado (a igual costo, el de número menor); "
          "al visitarlos todos, vuelve a " +
          nm[1] + "."));
      step.blocks.push_back(StepBlock::Key("Recorrido: " + nm[1]));
      return step;
    }
    if (index < final) {
      const int from = path[std::size_t(index - 1)], to = path[std::size_t(index)];
      StepTable table;
      table.caption = "Costo desde " + nm[std::size_t(from)] + " a cada nodo no visitado";
      table.rows.push_back({{"Nodo", CellRole::Heading}, {"Costo", CellRole::Heading}});
      for (int v = 1; v <= m.n; ++v) {
        // The path is already complete, so the search stops at its first `index` entries, the
        // nodes visited before this move. With the path 1, 3, 2, 4 and index 2, nodes 1 and 3 are
        // left out, and 2 and 4 are listed with 2 chosen.
        if (std::find(path.begin(), path.begin() + index, v) != path.begin() + index) continue;
        const std::string cost = CostText(m, from, v);
        // Chosen is tested before forbidden: when only forbidden links are left, the one taken
        // shows its "x" as the choice.
        table.rows.push_back({{nm[std::size_t(v)], CellRole::Heading},
                              {cost, v == to       ? CellRole::Chosen
                                     : cost == "x" ? CellRole::Forbidden
                                                   : CellRole::None}});
      }
      step.blocks.push_back(StepBlock::Of(std::move(table)));
      step.blocks.push_back(StepBlock::Key(step.title));
      step.blocks.push_back(
          StepBlock::Key("Recorrido: " + Chain(nm, std::vector<int>(path.begin(), path.begin() + index + 1))));
      return step;
    }
    if (index == final) {
      // One mark for each link, so one fewer than the nodes of the tour.
      std::vector<bool> marks(tour->linkForbidden.begin(), tour->linkForbidden.end());
      step.blocks.push_back(StepBlock::Key("Recorrido: " + Chain(nm, tour->tourNodes, marks)));
      if (tour->status == TourResult::Status::Tour)
        step.blocks.push_back(StepBlock::Key("Longitud: " + Amount(tour->total)));
      else
        step.blocks.push_back(StepBlock::Sentence(
            "El recorrido usa enlaces prohibidos (marcados **): no tiene una longitud que se pueda dar."));
      // The node sequences are compared, not the lengths, so the same circuit run the other way
      // also gets this sentence.
      if (tour->tourNodes != solution->tour.tourNodes) {
        const auto length = [](const TourResult& t) {
          return t.status == TourResult::Status::Tour ? Amount(t.total) : std::string("con enlaces prohibidos");
        };
        step.blocks.push_back(
            StepBlock::Sentence("No es el recorrido de la ventana de resultados (inserción más cercana): este mide " +
                                length(*tour) + " y el de la ventana " + length(solution->tour) + "."));
      }
      return step;
    }
    // Only the last index, final + 1, gets here.
    AddQuality(step, p, *tour, nm);
    return step;
  };
  return StepsDocument("Viajante de comercio (vecino más cercano)", titles, build);
}

}  // namespace nodra::distance

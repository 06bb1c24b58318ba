// The distance problem as an exercise: the costs as typed and the model asked for,
// and the key's answer: the routes from the origin, the tree or the tour the window
// shows (the same method run again on the matrices read), with each link's cost.
#include "distance/distance_document.h"
#include "distance/distance_solution.h"
#include "workspace/math/exact_decimal.h"
#include "workspace/numbers.h"

namespace nodra {

namespace {

// The exact sum of the links' costs as typed (a route, a tree, a tour): 112.2, not
// the 112.2000000001 of the stored reals' sum the report prints. Nothing when a
// cost is no number (a forbidden link) or the sum leaves the exact range.
std::optional<std::string> ExactSum(const std::vector<std::string>& costs) {
  // One unreadable cost abandons the whole sum, and an exception from the exact arithmetic ends
  // the same way. Callers then fall back to the total the solver stored.
  ExactDecimal sum;
  try {
    for (const std::string& text : costs) {
      const NumberParse cost = ParseNumber(text);
      if (!cost.ok) return std::nullopt;
      sum += ExactDecimal::FromReal6(Real6(cost.value));
    }
    std::string shown = sum.toString();
    // The exact text is searched for a point, which gives way to the decimal symbol in use, so
    // sums look like the other numbers.
    if (const std::size_t point = shown.find('.'); point != std::string::npos) shown.replace(point, 1, DecimalSymbol());
    return shown;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// Works in two halves. The statement and the data table come from the grid and the model as they
// stand now; the answer and its tables come from solved_, the last Calculate, and are added only
// while that still matches the problem.
SheetExercise DistanceDocument::sheetExercise() const {
  SheetExercise e;
  // Column 0 holds the labels, so it is not counted as a node.
  const int n = colCount() - 1;
  const distance::DistanceModel asked = model();
  const std::string table = std::string("La tabla da el costo del enlace que va del nodo de la fila al de la columna") +
                            (symmetric() ? " (la matriz es simétrica)" : "") + "; una x marca que no hay enlace.";
  // A node 1 without a label is called by its number, which keeps the question readable.
  const std::string first = cell(1, 0).empty() ? "1" : cell(1, 0);
  std::string origin = first;
  // The question repeats the origin of the last shortest-route calculation. Without one it starts
  // from node 1; the test for 1 or more keeps out the 0 that trees and tours store.
  if (solved_ && solved_->model == distance::DistanceModel::ShortestRoute && solved_->origin >= 1)
    origin = distance::StepNodeNames(solved_->labels, solved_->matrices.n).at(std::size_t(solved_->origin));
  switch (asked) {
    case distance::DistanceModel::ShortestRoute:
      e.statement.push_back("Halle la ruta más corta desde el nodo " + origin +
                            " hasta cada uno de los demás nodos, y su costo.");
      break;
    case distance::DistanceModel::SpanningTree:
      e.statement.push_back(
          "Halle el árbol de mínima expansión de la red: los enlaces que conectan todos los nodos con la menor "
          "longitud total.");
      break;
    case distance::DistanceModel::SalesmanTour:
      e.statement.push_back("Halle un recorrido que salga del nodo " + first +
                            ", pase una vez por cada uno de los demás nodos y vuelva a " + first +
                            " con el menor costo total.");
      break;
  }
  e.statement.push_back(table);
  StepTable data;
  // Row 0 and column 0 become headings. An empty diagonal cell is shown as "0", while an empty
  // cell elsewhere stays empty.
  for (int r = 0; r <= n; ++r) {
    std::vector<StepCell> row;
    for (int c = 0; c <= n; ++c)
      row.push_back(r == 0 || c == 0 ? HeadingCell(cell(c, r))
                                     : PlainCell(r == c && cell(c, r).empty() ? "0" : cell(c, r)));
    data.rows.push_back(std::move(row));
  }
  e.data.push_back(std::move(data));

  // Every use of solved_ below relies on this return. An exercise never calculated, or edited
  // since, goes out with its question and data but no answer.
  if (!solved_ || changedSinceCalculate()) return e;
  // The result itself is not taken from solved_; it is worked out again from the matrices, model
  // and origin kept there.
  const distance::DistanceSolution solution =
      distance::SolveDistance(solved_->matrices, solved_->model, solved_->origin);
  const std::vector<std::string> names = distance::StepNodeNames(solved_->labels, solved_->matrices.n);
  auto name = [&](int k) { return names.at(std::size_t(k)); };
  auto cost = [&](int i, int j) { return solved_->costTexts(i, j); };
  switch (solved_->model) {
    case distance::DistanceModel::ShortestRoute: {
      if (solution.negativeCycle()) {
        e.answer = "no hay rutas más cortas: la red tiene un ciclo de costo negativo";
        return e;
      }
      e.answer = "rutas más cortas desde " + name(solved_->origin);
      StepTable routes{"Rutas más cortas", {{HeadingCell("Hasta"), HeadingCell("Ruta"), HeadingCell("Costo")}}};
      // Indexed by node number, so slot 0 is unused and n + 1 entries are needed.
      std::vector<bool> reached(std::size_t(solved_->matrices.n + 1), false);
      for (const distance::Route& route : solution.routes.routes) {
        std::string path;
        std::vector<std::string> costs;
        // A route through nodes 1, 3, 2 labelled A, C, B gives the path "A → C → B" and the costs
        // of (1, 3) and (3, 2). The first node has no link before it, hence k > 0.
        for (std::size_t k = 0; k < route.nodes.size(); ++k) {
          path += (path.empty() ? "" : " → ") + name(route.nodes[k]);
          if (k > 0) costs.push_back(cost(route.nodes[k - 1], route.nodes[k]));
        }
        routes.rows.push_back({PlainCell(name(route.node)), PlainCell(path),
                               PlainCell(ExactSum(costs).value_or(FormatNumber(route.total)))});
        reached[std::size_t(route.node)] = true;
      }
      // Nodes the solver listed no route for still get a row, so the student sees them accounted
      // for. The origin is left out, being no destination.
      for (int k = 1; k <= solved_->matrices.n; ++k)
        if (!reached[std::size_t(k)] && k != solved_->origin)
          routes.rows.push_back({PlainCell(name(k)), PlainCell("(no hay ruta)"), PlainCell("")});
      e.solution.push_back(std::move(routes));
      break;
    }
    case distance::DistanceModel::SpanningTree: {
      // Returns before any link is read, so a network that is not connected gets an answer line
      // and no table.
      if (solution.tree.status != distance::SpanningTreeResult::Status::Tree) {
        e.answer = "no hay árbol de mínima expansión: la red no es conexa";
        return e;
      }
      std::vector<std::string> costs;
      // Costs are looked up from neighbour to node, the same direction in which the table below
      // names each link.
      for (const distance::TreeLink& link : solution.tree.links) costs.push_back(cost(link.neighbour, link.node));
      e.answer =
          "árbol de mínima expansión de longitud " + ExactSum(costs).value_or(FormatNumber(solution.tree.length));
      StepTable links{"Enlaces del árbol", {{HeadingCell("Enlace"), HeadingCell("Costo")}}};
      for (const distance::TreeLink& link : solution.tree.links)
        links.rows.push_back(
            {PlainCell(name(link.neighbour) + " – " + name(link.node)), PlainCell(cost(link.neighbour, link.node))});
      e.solution.push_back(std::move(links));
      break;
    }
    case distance::DistanceModel::SalesmanTour: {
      const distance::TourResult& tour = solution.tour;
      if (tour.status != distance::TourResult::Status::Tour) {
        e.answer = "no se encontró un recorrido sin enlaces prohibidos";
        return e;
      }
      std::vector<std::string> costs;
      // Each leg joins two consecutive entries, so a list of 5 nodes gives 4 legs. Writing the
      // bound as t + 1 also copes with an empty list, where size() - 1 would wrap around to a huge
      // unsigned value.
      for (std::size_t t = 0; t + 1 < tour.tourNodes.size(); ++t)
        costs.push_back(cost(tour.tourNodes[t], tour.tourNodes[t + 1]));
      e.answer = "recorrido de costo " + ExactSum(costs).value_or(FormatNumber(tour.total));
      std::string path;
      for (int k : tour.tourNodes) path += (path.empty() ? "" : " → ") + name(k);
      e.answerLines.push_back("Recorrido: " + path + ".");
      e.answerLines.push_back(
          "Es el recorrido que halla la ventana (inserción más cercana): óptimo o cercano al óptimo.");
      StepTable legs{"Tramos del recorrido", {{HeadingCell("Tramo"), HeadingCell("Costo")}}};
      // Walks the same pairs as the sum above, so the rows shown are exactly the costs added up in
      // the answer.
      for (std::size_t t = 0; t + 1 < tour.tourNodes.size(); ++t)
        legs.rows.push_back({PlainCell(name(tour.tourNodes[t]) + " → " + name(tour.tourNodes[t + 1])),
                             PlainCell(cost(tour.tourNodes[t], tour.tourNodes[t + 1]))});
      e.solution.push_back(std::move(legs));
      break;
    }
  }
  return e;
}

}  // namespace nodra

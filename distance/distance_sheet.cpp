// The distance problem as an exercise: the costs as typed and the model asked for,
// and the key's answer: the routes from the origin, the tree or the tour the window
// shows (the same method run again on the matrices read), with each link's cost.
#include "distance/distance_document.h"
#include "distance/distance_solution.h"
#include "workspace/numbers.h"

namespace nodra {

SheetExercise DistanceDocument::sheetExercise() const {
  SheetExercise e;
  const int n = colCount() - 1;
  const distance::DistanceModel asked = model();
  const std::string table = std::string("La tabla da el costo del enlace que va del nodo de la fila al de la columna") +
                            (symmetric() ? " (la matriz es simétrica)" : "") + "; una x marca que no hay enlace.";
  const std::string first = cell(1, 0).empty() ? "1" : cell(1, 0);
  std::string origin = first;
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
  for (int r = 0; r <= n; ++r) {
    std::vector<StepCell> row;
    for (int c = 0; c <= n; ++c)
      row.push_back(r == 0 || c == 0 ? HeadingCell(cell(c, r))
                                     : PlainCell(r == c && cell(c, r).empty() ? "0" : cell(c, r)));
    data.rows.push_back(std::move(row));
  }
  e.data.push_back(std::move(data));

  if (!solved_ || changedSinceCalculate()) return e;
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
      std::vector<bool> reached(std::size_t(solved_->matrices.n + 1), false);
      for (const distance::Route& route : solution.routes.routes) {
        std::string path;
        for (int k : route.nodes) path += (path.empty() ? "" : " → ") + name(k);
        routes.rows.push_back({PlainCell(name(route.node)), PlainCell(path), PlainCell(FormatNumber(route.total))});
        reached[std::size_t(route.node)] = true;
      }
      for (int k = 1; k <= solved_->matrices.n; ++k)
        if (!reached[std::size_t(k)] && k != solved_->origin)
          routes.rows.push_back({PlainCell(name(k)), PlainCell("(no hay ruta)"), PlainCell("")});
      e.solution.push_back(std::move(routes));
      break;
    }
    case distance::DistanceModel::SpanningTree: {
      if (solution.tree.status != distance::SpanningTreeResult::Status::Tree) {
        e.answer = "no hay árbol de mínima expansión: la red no es conexa";
        return e;
      }
      e.answer = "árbol de mínima expansión de longitud " + FormatNumber(solution.tree.length);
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
      e.answer = "recorrido de costo " + FormatNumber(tour.total);
      std::string path;
      for (int k : tour.tourNodes) path += (path.empty() ? "" : " → ") + name(k);
      e.answerLines.push_back("Recorrido: " + path + ".");
      e.answerLines.push_back(
          "Es el recorrido del método de la ventana (inserción del más cercano): óptimo o cercano al óptimo.");
      StepTable legs{"Tramos del recorrido", {{HeadingCell("Tramo"), HeadingCell("Costo")}}};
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

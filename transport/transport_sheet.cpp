// The transportation problem as an exercise: costs, supplies and demands as typed,
// and the key's answer: the value and the shipments the window shows (the same
// solution, presented again), a dummy origin or destination named as such.
#include <map>

#include "transport/transport_document.h"
#include "transport/transport_solver.h"

namespace nodra {

namespace {

// Strips spaces only, at both ends; tabs stay. A text of nothing but spaces gives an empty string,
// tested first because substr would throw on npos.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Keeps the two choices exclusive: minimising sets choice 0 to 1 and choice 1 to 0, maximising the
// reverse.
void TransportDocument::chooseObjective(Objective objective) {
  setChoice(0, objective == Objective::Minimize ? 1 : 0);
  setChoice(1, objective == Objective::Minimize ? 0 : 1);
}

// Statement and data come from the grid as it stands now, while the answer needs a calculated
// problem that still matches it. An exercise can therefore come back with its data but no answer.
SheetExercise TransportDocument::sheetExercise() const {
  SheetExercise e;
  const bool minimize = objective() == Objective::Minimize;
  // Two rows and two columns hold amounts and labels, so a grid of 5 columns and 4 rows has 3
  // destinations and 2 origins.
  const int origins = rowCount() - 2, destinations = colCount() - 2;
  e.statement.push_back(std::string("Determine cuánto enviar de cada origen a cada destino, sin pasar de la oferta de "
                                    "cada origen ni de la demanda de cada destino, de modo de ") +
                        (minimize ? "minimizar el costo total" : "maximizar el beneficio total") + ".");
  e.statement.push_back(std::string("La tabla da el ") + (minimize ? "costo" : "beneficio") +
                        " de enviar una unidad de cada origen (fila) a cada destino (columna); una x marca una ruta "
                        "prohibida.");
  // The grid's layout: supplies in column 0, origin labels in column 1, demands in
  // row 0, destination labels in row 1; the table puts the amounts last.
  StepTable data;
  std::vector<StepCell> head{HeadingCell("")};
  for (int c = 2; c < destinations + 2; ++c) head.push_back(HeadingCell(cell(c, 1)));
  head.push_back(HeadingCell("Oferta"));
  data.rows.push_back(std::move(head));
  for (int r = 2; r < origins + 2; ++r) {
    std::vector<StepCell> row{HeadingCell(cell(1, r))};
    for (int c = 2; c < destinations + 2; ++c) row.push_back(PlainCell(cell(c, r)));
    row.push_back(PlainCell(cell(0, r)));
    data.rows.push_back(std::move(row));
  }
  std::vector<StepCell> demands{HeadingCell("Demanda")};
  for (int c = 2; c < destinations + 2; ++c) demands.push_back(PlainCell(cell(c, 0)));
  // The empty last cell keeps this row at destinations + 2 cells, like the others.
  demands.push_back(PlainCell(""));
  data.rows.push_back(std::move(demands));
  e.data.push_back(std::move(data));

  // Past this point the grid's labels and the stored problem must describe the same data, so an
  // edit since the last calculation ends the exercise here.
  if (!solved_ || changedSinceCalculate()) return e;
  const transport::TransportProblem& problem = solved_->problem;
  const transport::TransportView view = transport::PresentTransport(transport::SolveTransport(problem), cells());
  if (view.infeasible) {
    e.answer = "no tiene solución (las rutas permitidas no alcanzan)";
    return e;
  }
  // The caption is padded to eight characters for the window; inside a sentence the padding has to
  // go.
  e.answer = std::string(minimize ? "costo mínimo " : "beneficio máximo ") + Trimmed(view.valueCaption);
  std::map<std::pair<int, int>, std::string> shown;  // (row, col) -> text
  // CellWrite gives the column first, but the key is (row, col), so that shipments can be looked
  // up as (i, j). Row 0 and column 0 hold the labels.
  for (const transport::CellWrite& w : view.cells) shown[{w.row, w.col}] = w.text;
  // Looking up a missing key inserts an empty text, so a missing label and a blank one both take
  // the fallback. The result is a copy, not a reference into the map.
  auto name = [&](int row, int col, const std::string& fallback) {
    const std::string& label = shown[{row, col}];
    return label.empty() ? fallback : label;
  };
  // A dummy is the last origin or the last destination, which is why the loop compares with m and
  // n. The enum holds one value, so at most one of these flags is true.
  const bool dummyOrigin = problem.dummy == transport::Dummy::Origin;
  const bool dummyDestination = problem.dummy == transport::Dummy::Destination;
  StepTable shipments{"Envíos", {{HeadingCell("Desde"), HeadingCell("Hasta"), HeadingCell("Cantidad")}}};
  for (int i = 1; i <= problem.m; ++i)
    for (int j = 1; j <= problem.n; ++j) {
      // This reference stays valid while name() may insert other keys, because std::map never
      // moves its elements.
      const std::string& amount = shown[{i, j}];
      // A shipment of zero was written as empty text, so only routes that carry something get a
      // row.
      if (amount.empty()) continue;
      std::string from = name(i, 0, "origen " + std::to_string(i));
      std::string to = name(0, j, "destino " + std::to_string(j));
      if (dummyOrigin && i == problem.m) from += " (ficticio)";
      if (dummyDestination && j == problem.n) to += " (ficticio)";
      shipments.rows.push_back({PlainCell(from), PlainCell(to), PlainCell(amount)});
    }
  if (dummyOrigin)
    e.answerLines.push_back("La demanda total supera a la oferta total: lo que envía el origen ficticio " +
                            name(problem.m, 0, "") + " es demanda que queda sin atender.");
  if (dummyDestination)
    e.answerLines.push_back("La oferta total supera a la demanda total: lo que recibe el destino ficticio " +
                            name(0, problem.n, "") + " es oferta que no se envía.");
  e.solution.push_back(std::move(shipments));
  return e;
}

}  // namespace nodra

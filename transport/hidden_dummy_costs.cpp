/*
 * Builds the Spanish sentence that tells the student which costs the dummy row or column brings
 * into the plan. The overload with a grid reader finds the dummy's label and passes it on; the
 * other walks the dummy's routes, joins their costs into a list and returns nothing when all are
 * 0. Both return an empty string for a problem without a dummy.
 */
#include "transport/hidden_dummy_costs.h"

#include "workspace/numbers.h"

namespace nodra::transport {

namespace {

// The grid's place of the dummy's row or column.
int DummyPlace(const TransportProblem& problem) {
  // The dummy is the last line of the balanced problem, so n or m leads to its place in the grid.
  return problem.dummy == Dummy::Destination ? RouteCol(problem.n) : RouteRow(problem.m);
}

}  // namespace

std::string HiddenDummyCostsNote(const TransportProblem& problem, const CellReader& costos) {
  if (problem.dummy == Dummy::None) return {};
  const int place = DummyPlace(problem);
  return HiddenDummyCostsNote(problem, problem.dummy == Dummy::Destination ? costos(place, 1) : costos(1, place));
}

std::string HiddenDummyCostsNote(const TransportProblem& problem, const std::string& label) {
  if (problem.dummy == Dummy::None) return {};
  const bool destination = problem.dummy == Dummy::Destination;
  const int others = destination ? problem.m : problem.n;
  std::string costs;
  bool anyOtherThanZero = false;
  for (int k = 1; k <= others; ++k) {
    const int i = destination ? k : problem.m;
    const int j = destination ? problem.n : k;
    if (k > 1) costs += ", ";
    if (problem.forbidden(i, j)) {
      costs += "x";
      // A forbidden route counts as other than 0, so a dummy with "0, x, 0" still gets its
      // sentence.
      anyOtherThanZero = true;
      continue;
    }
    const Extended cost = problem.C(i, j);
    anyOtherThanZero = anyOtherThanZero || cost != 0;
    costs += FormatNumber(cost);
  }
  if (!anyOtherThanZero) return {};
  const int place = DummyPlace(problem);
  const char* values = problem.objective == Objective::Maximize ? "beneficios" : "costos";
  return std::string(destination ? "El destino ficticio" : "El origen ficticio") + " toma sus " + values + " de la " +
         (destination ? "columna oculta " : "fila oculta ") + FormatInteger(place) +
         (label.empty() ? "" : " (" + label + ")") + ": " + costs + ".";
}

}  // namespace nodra::transport

/*
 * Draws random cost tables until one suits the model and the trait asked for, then hands it over
 * as texts for the grid. Candidates go through the grid reader and the solvers themselves, so a
 * table is judged by what the program would really find. One random source, seeded once, feeds all
 * the draws: a rejected table still advances the sequence, and the same options lead to the same
 * problem.
 */
#include "distance/distance_generator.h"

#include <vector>

#include "distance/distance_input.h"
#include "distance/distance_solution.h"

namespace nodra::distance {

namespace {

// One draw: cells (j, i) of the cost from node i to node j, 1 <= i, j <= n.
std::vector<std::string> DrawCosts(RandomSource& random, const RandomProblemOptions& o) {
  // Row 0 and column 0 are left for the labels: with n = 5, at(2, 3) is 2 * 6 + 3 = 15.
  const int n = o.rows;
  auto at = [n](int i, int j) { return std::size_t(i * (n + 1) + j); };
  std::vector<bool> kept(std::size_t((n + 1) * (n + 1)), false);
  const std::vector<int> round = random.permutation(n);
  // The modulo closes the ring: a permutation 2, 0, 3, 1 keeps the links 3-1, 1-4, 4-2 and 2-3,
  // both ways.
  for (int k = 0; k < n; ++k) {
    const int a = round[std::size_t(k)] + 1, b = round[std::size_t((k + 1) % n)] + 1;
    kept[at(a, b)] = kept[at(b, a)] = true;
  }
  std::vector<std::string> cost(std::size_t((n + 1) * (n + 1)), "0");
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (i == j || (o.symmetric && j < i)) continue;
      // A kept link skips the chance draw altogether, so reordering this condition would change
      // the problem a seed gives.
      cost[at(i, j)] = !kept[at(i, j)] && random.chance(o.forbiddenShare) ? "x" : DrawNumber(random, o);
      if (o.symmetric) cost[at(j, i)] = cost[at(i, j)];
    }
  return cost;
}

// The tour method is a heuristic: it can end on an "x" even though the kept ring is a tour without
// one, hence the test.
bool TourAvoidsForbiddenLinks(int n, const std::vector<std::string>& cost) {
  static const std::string kNone;
  auto cell = [&](int col, int row) -> const std::string& {
    if (col < 1 || row < 1 || col > n || row > n) return kNone;
    return cost[std::size_t(row * (n + 1) + col)];
  };
  const MatrixRead read = ReadDistanceMatrix(n, cell);
  if (read.status != MatrixRead::Status::Read) return false;
  return SolveDistance(read.matrices, DistanceModel::SalesmanTour, 0).tour.status == TourResult::Status::Tour;
}

// Some cheapest route from node 1, where the steps start, takes three links or more.
bool HasRouteWithIntermediates(int n, const std::vector<std::string>& cost) {
  static const std::string kNone;
  auto cell = [&](int col, int row) -> const std::string& {
    if (col < 1 || row < 1 || col > n || row > n) return kNone;
    return cost[std::size_t(row * (n + 1) + col)];
  };
  const MatrixRead read = ReadDistanceMatrix(n, cell);
  if (read.status != MatrixRead::Status::Read) return false;
  const ShortestRoutesResult r = ShortestRoutes(read.matrices, 1);
  if (r.status != ShortestRoutesResult::Status::Optimal) return false;
  // The origin is in the list, so three links mean four nodes.
  for (const Route& route : r.routes)
    if (route.nodes.size() >= 4) return true;
  return false;
}

}  // namespace

std::optional<GeneratedProblem> GenerateDistanceProblem(const RandomProblemOptions& o) {
  RandomSource random(o.seed);
  const int n = o.rows;
  const int draws = o.trait == RandomTrait::None ? kDistanceDraws : kRandomTraitDraws;
  for (int draw = 0; draw < draws; ++draw) {
    std::vector<std::string> cost = DrawCosts(random, o);
    if (o.model == int(DistanceModel::SalesmanTour) && !TourAvoidsForbiddenLinks(n, cost)) continue;
    if (o.trait == RandomTrait::RouteWithIntermediates && !HasRouteWithIntermediates(n, cost)) continue;
    GeneratedProblem problem;
    problem.sizeTexts = {std::to_string(n)};
    // Grid cells are addressed column first, while the flat table is indexed row first.
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) problem.cells.push_back({j, i, cost[std::size_t(i * (n + 1) + j)]});
    problem.comment = RandomProblemComment(o);
    return problem;
  }
  return std::nullopt;
}

}  // namespace nodra::distance

#include "transport/transport_generator.h"

#include <algorithm>
#include <map>
#include <vector>

#include "transport/decimal_run.h"
#include "transport/transport_report.h"
#include "transport/transport_solver.h"
#include "transport/transport_steps.h"

namespace nodra::transport {

namespace {

// `count` amounts of lo..hi that add up to `total` (count * lo <= total <= count * hi).
std::vector<std::int64_t> Split(RandomSource& random, std::int64_t total, int count, std::int64_t lo, std::int64_t hi) {
  std::vector<std::int64_t> parts(std::size_t(count), lo);
  std::int64_t rest = total - count * lo;
  while (rest > 0) {
    const std::size_t k = random.below(std::uint64_t(count));
    const std::int64_t room = std::min(rest, hi - parts[k]);
    if (room == 0) continue;
    const std::int64_t add = random.between(1, room);
    parts[k] += add;
    rest -= add;
  }
  return parts;
}

std::vector<std::int64_t> Amounts(RandomSource& random, int count, std::int64_t lo, std::int64_t hi) {
  std::vector<std::int64_t> amounts;
  amounts.reserve(std::size_t(count));
  for (int k = 0; k < count; ++k) amounts.push_back(random.between(lo, hi));
  return amounts;
}

// One draw: the amounts, then the costs.
struct Drawn : GeneratedProblem {
  bool cornerShipsOnForbidden = false;
};

Drawn Draw(RandomSource& random, const RandomProblemOptions& o) {
  const int m = o.rows, n = o.cols;
  std::vector<std::int64_t> supplies, demands;
  if (o.equalTotals) {
    const std::int64_t lowest = std::max(m * o.amountFrom, n * o.amountFrom);
    const std::int64_t highest = std::min(m * o.amountTo, n * o.amountTo);
    const std::int64_t total = random.between(lowest, highest);
    supplies = Split(random, total, m, o.amountFrom, o.amountTo);
    demands = Split(random, total, n, o.amountFrom, o.amountTo);
  } else {
    supplies = Amounts(random, m, o.amountFrom, o.amountTo);
    demands = Amounts(random, n, o.amountFrom, o.amountTo);
  }
  // The north-west corner routes of the balanced problem (a dummy takes what is
  // left over) stay free of "x".
  std::vector<bool> kept(std::size_t(m * n), false), ships(std::size_t(m * n), false);
  {
    std::vector<std::int64_t> s = supplies, d = demands;
    std::int64_t supplied = 0, demanded = 0;
    for (auto a : s) supplied += a;
    for (auto a : d) demanded += a;
    if (supplied > demanded) d.push_back(supplied - demanded);
    if (demanded > supplied) s.push_back(demanded - supplied);
    std::size_t i = 0, j = 0;
    while (i < s.size() && j < d.size()) {
      if (int(i) < m && int(j) < n) kept[i * std::size_t(n) + j] = true;
      const std::int64_t q = std::min(s[i], d[j]);
      if (int(i) < m && int(j) < n && q > 0) ships[i * std::size_t(n) + j] = true;
      s[i] -= q;
      d[j] -= q;
      if (s[i] == 0)
        ++i;
      else
        ++j;
    }
  }
  Drawn problem;
  problem.sizeTexts = {std::to_string(m), std::to_string(n)};
  for (int i = 0; i < m; ++i) problem.cells.push_back({0, i + 2, std::to_string(supplies[std::size_t(i)])});
  for (int j = 0; j < n; ++j) problem.cells.push_back({j + 2, 0, std::to_string(demands[std::size_t(j)])});
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      // Asked to show a forbidden route in the corner's basis, the corner's routes may be "x" too.
      const bool free = o.trait == RandomTrait::ForbiddenInBasis || !kept[std::size_t(i * n + j)];
      const bool forbidden = free && random.chance(o.forbiddenShare);
      if (forbidden && ships[std::size_t(i * n + j)]) problem.cornerShipsOnForbidden = true;
      problem.cells.push_back({j + 2, i + 2, forbidden ? "x" : DrawNumber(random, o)});
    }
  // A dummy origin or destination takes its costs from the row and column past
  // the grid: zeros, whatever an earlier problem left there.
  for (int i = 0; i <= m; ++i) problem.cells.push_back({n + 2, i + 2, "0"});
  for (int j = 0; j < n; ++j) problem.cells.push_back({j + 2, m + 2, "0"});
  return problem;
}

using Texts = std::map<std::pair<int, int>, std::string>;

Texts TextsOf(const GeneratedProblem& problem) {
  Texts texts;
  for (const CellText& c : problem.cells) texts[{c.col, c.row}] = c.text;
  return texts;
}

CellReader ReaderOf(const Texts& texts) {
  static const std::string kZero = "0";  // what a new window holds there
  return [&texts](int col, int row) -> const std::string& {
    auto it = texts.find({col, row});
    return it == texts.end() ? kZero : it->second;
  };
}

// The steps of the problem, minimised, show a tie for θ or a pivot with θ = 0.
bool ShowsDegeneracy(const GeneratedProblem& problem, int m, int n) {
  const Texts texts = TextsOf(problem);
  const TransportInput input = ReadTransport(ReaderOf(texts), m + 2, n + 2, Objective::Minimize);
  if (input.status != InputStatus::Ready) return false;
  const StepsRuns runs = RunsForSteps(input.problem, TransportTrace{});
  if (!runs.decimal) return false;
  for (std::size_t r = 0; r < runs.trace.runs.size(); ++r) {
    const MethodRun& run = runs.trace.runs[r];
    for (std::size_t k = 0; k < run.pivots.size(); ++k)
      if (OnScale(run.pivots[k].theta, run.decimalScale) == 0 || !runs.ties[r][k].empty()) return true;
  }
  return false;
}

// Nodra's Calculate finds shipments that avoid every "x", minimising and maximising.
bool Solvable(const GeneratedProblem& problem, int m, int n) {
  const Texts texts = TextsOf(problem);
  const CellReader cell = ReaderOf(texts);
  for (Objective objective : {Objective::Minimize, Objective::Maximize}) {
    const TransportInput input = ReadTransport(cell, m + 2, n + 2, objective);
    if (input.status != InputStatus::Ready) return false;
    if (PresentTransport(SolveTransport(input.problem), cell).infeasible) return false;
  }
  return true;
}

}  // namespace

std::optional<GeneratedProblem> GenerateTransportProblem(const RandomProblemOptions& o) {
  RandomSource random(o.seed);
  const int draws = o.trait == RandomTrait::None ? kTransportDraws : kRandomTraitDraws;
  for (int draw = 0; draw < draws; ++draw) {
    Drawn problem = Draw(random, o);
    if (o.trait == RandomTrait::ForbiddenInBasis && !problem.cornerShipsOnForbidden) continue;
    if (o.forbiddenShare > 0 && !Solvable(problem, o.rows, o.cols)) continue;
    if (o.trait == RandomTrait::Degenerate && !ShowsDegeneracy(problem, o.rows, o.cols)) continue;
    problem.comment = RandomProblemComment(o);
    return GeneratedProblem(problem);
  }
  return std::nullopt;
}

}  // namespace nodra::transport

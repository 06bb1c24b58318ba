#include "flow/flow_generator.h"

#include <vector>

#include "flow/max_flow.h"
#include "flow/max_flow_trace.h"
#include "workspace/numbers.h"

namespace nodra::flow {

namespace {

GeneratedProblem Draw(RandomSource& random, const RandomProblemOptions& o) {
  const int n = o.rows;
  // The path that keeps the last node reachable: node 1, some of the others in a
  // drawn order, node n.
  std::vector<bool> onPath(std::size_t(n + 1) * std::size_t(n + 1), false);
  std::vector<int> between = random.permutation(n - 2);
  const int steps = int(random.below(std::uint64_t(n - 1)));
  int from = 1;
  for (int k = 0; k <= steps; ++k) {
    const int to = k == steps ? n : between[std::size_t(k)] + 2;
    onPath[std::size_t(from * (n + 1) + to)] = true;
    from = to;
  }
  GeneratedProblem problem;
  problem.sizeTexts = {std::to_string(n)};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      std::string capacity = "0";
      if (i != j && (onPath[std::size_t(i * (n + 1) + j)] || random.chance(o.arcShare)))
        capacity = DrawNumber(random, o, true);
      problem.cells.push_back({j, i, capacity});  // the arc i -> j is cell (j, i)
    }
  return problem;
}

// Some augmenting path of the solution takes flow back along an arc.
bool ReturnsFlow(const GeneratedProblem& drawn, int n) {
  Matrix<Real6> capacity(n + 1, n + 1);
  for (const CellText& c : drawn.cells) capacity(c.row, c.col) = ParseNumber(c.text).value;
  MaxFlowTrace trace;
  SolveMaxFlow(n, capacity, &trace);
  for (const Augmentation& a : trace.augmentations)
    for (const FlowPathArc& arc : a.path)
      if (arc.backward()) return true;
  return false;
}

}  // namespace

std::optional<GeneratedProblem> GenerateFlowProblem(const RandomProblemOptions& o) {
  RandomSource random(o.seed);
  const int draws = o.trait == RandomTrait::None ? 1 : kRandomTraitDraws;
  for (int draw = 0; draw < draws; ++draw) {
    GeneratedProblem problem = Draw(random, o);
    if (o.trait == RandomTrait::Backward && !ReturnsFlow(problem, o.rows)) continue;
    problem.comment = RandomProblemComment(o);
    return problem;
  }
  return std::nullopt;
}

}  // namespace nodra::flow

#include "flow/flow_generator.h"

#include <vector>

namespace nodra::flow {

GeneratedProblem GenerateFlowProblem(const RandomProblemOptions& o) {
  RandomSource random(o.seed);
  const int n = o.rows;
  // The path that keeps the last node reachable: node 1, some of the others in a
  // drawn order, node n.
  std::vector<bool> onPath((n + 1) * (n + 1), false);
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
  problem.comment = RandomProblemComment(o);
  return problem;
}

}  // namespace nodra::flow

/*
 * Draws a random problem that the same seed and options reproduce. It first reserves one pair for
 * each line of the smaller side, then fills the grid row by row, letting the other pairs become
 * forbidden.
 */
#include "assignment/assignment_generator.h"

#include <vector>

namespace nodra::assignment {

GeneratedProblem GenerateAssignmentProblem(const RandomProblemOptions& o) {
  RandomSource random(o.seed);
  const int servers = o.rows, tasks = o.cols;
  // The pairs kept free of "x": the smaller side matched to part of the larger.
  std::vector<bool> kept(std::size_t((servers + 1) * (tasks + 1)), false);
  const std::vector<int> order = random.permutation(std::max(servers, tasks));
  for (int k = 0; k < std::min(servers, tasks); ++k) {
    // order counts from 0: with 2 servers, 3 tasks and order 2, 0, 1, the pairs kept are (1, 3)
    // and (2, 1).
    const int server = servers <= tasks ? k + 1 : order[std::size_t(k)] + 1;
    const int task = servers <= tasks ? order[std::size_t(k)] + 1 : k + 1;
    kept[std::size_t(server * (tasks + 1) + task)] = true;
  }
  GeneratedProblem problem;
  problem.sizeTexts = {std::to_string(tasks), std::to_string(servers)};
  for (int server = 1; server <= servers; ++server)
    for (int task = 1; task <= tasks; ++task) {
      // A kept pair draws no chance, so the order of these tests and loops decides which problem a
      // seed gives.
      const bool forbidden = !kept[std::size_t(server * (tasks + 1) + task)] && random.chance(o.forbiddenShare);
      problem.cells.push_back({task, server, forbidden ? "x" : DrawNumber(random, o)});
    }
  problem.comment = RandomProblemComment(o);
  return problem;
}

}  // namespace nodra::assignment

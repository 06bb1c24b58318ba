/*
 * Draws a cost grid after fixing one matching whose cells stay numbers; the other cells become "x"
 * or a number by chance. When the options ask for several coverings, the drawn cells are read and
 * solved like typed ones, and the draw is repeated until the trace qualifies or the tries run out.
 * One random source serves the whole call, so a retry continues the sequence instead of repeating
 * it.
 */
#include "assignment/assignment_generator.h"

#include <map>
#include <string_view>
#include <vector>

#include "assignment/assignment_input.h"
#include "assignment/units_solve.h"

namespace nodra::assignment {

namespace {

GeneratedProblem Draw(RandomSource& random, const RandomProblemOptions& o) {
  const int servers = o.rows, tasks = o.cols;
  // The pairs kept free of "x": the smaller side matched to part of the larger.
  std::vector<bool> kept(std::size_t((servers + 1) * (tasks + 1)), false);
  // Shuffles the larger side, counted from 0. With 2 servers, 3 tasks and the order 2, 0, 1, the
  // kept pairs are server 1 with task 3 and server 2 with task 1.
  const std::vector<int> order = random.permutation(std::max(servers, tasks));
  for (int k = 0; k < std::min(servers, tasks); ++k) {
    const int server = servers <= tasks ? k + 1 : order[std::size_t(k)] + 1;
    const int task = servers <= tasks ? order[std::size_t(k)] + 1 : k + 1;
    kept[std::size_t(server * (tasks + 1) + task)] = true;
  }
  GeneratedProblem problem;
  problem.sizeTexts = {std::to_string(tasks), std::to_string(servers)};
  for (int server = 1; server <= servers; ++server)
    for (int task = 1; task <= tasks; ++task) {
      // A kept cell short-circuits the test and uses up no chance, so the order of these two
      // conditions is part of what a seed produces.
      const bool forbidden = !kept[std::size_t(server * (tasks + 1) + task)] && random.chance(o.forbiddenShare);
      problem.cells.push_back({task, server, forbidden ? "x" : DrawNumber(random, o)});
    }
  return problem;
}

// The steps of the problem, minimised, adjust the matrix at least twice.
bool TakesSeveralCoverings(const GeneratedProblem& drawn, const RandomProblemOptions& o) {
  std::map<std::pair<int, int>, std::string> texts;
  for (const nodra::CellText& c : drawn.cells) texts[{c.col, c.row}] = c.text;
  const CellText cell = [&texts](int col, int row) -> std::string_view {
    auto it = texts.find({col, row});
    return it == texts.end() ? std::string_view() : std::string_view(it->second);
  };
  const AssignmentProblem problem = ReadAssignment(o.cols, o.rows, Objective::Minimize, cell).problem;
  const UnitsSolve solve = SolveInUnits(problem, ReadTypedCosts(problem));
  if (!solve.exact) return false;
  int adjustments = 0;
  // The second trace may be absent, hence the null pointer. Adjustments of both solves add up, so
  // one in each is enough.
  for (const HungarianTrace* trace : {&solve.trace.first, solve.trace.second ? &*solve.trace.second : nullptr})
    if (trace)
      for (const CoveringStep& step : trace->steps) adjustments += step.adjusted ? 1 : 0;
  return adjustments >= 2;
}

}  // namespace

std::optional<GeneratedProblem> GenerateAssignmentProblem(const RandomProblemOptions& o) {
  RandomSource random(o.seed);
  const int draws = o.trait == RandomTrait::None ? 1 : kRandomTraitDraws;
  for (int draw = 0; draw < draws; ++draw) {
    GeneratedProblem problem = Draw(random, o);
    if (o.trait == RandomTrait::SeveralCoverings && !TakesSeveralCoverings(problem, o)) continue;
    problem.comment = RandomProblemComment(o);
    return problem;
  }
  return std::nullopt;
}

}  // namespace nodra::assignment

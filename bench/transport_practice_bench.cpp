// The transportation practice at the largest size (48 x 48 typed, 49 lines with a
// dummy), from the corner and from Vogel's start: a whole practice answered, every
// check timed. "method": the method's own
// answers; "alternatives": at the first 60 entering questions the improving cell of
// the smallest u + v - G, so that the method goes on from the student's choice. Counters: the slowest check (target 16
// ms), the slowest check that goes on from an alternative (target 100 ms), the slowest steps so far with their last
// step built, the checks and the iterations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "transport/practice_reading.h"
#include "transport/transport_instances.h"  // tests/transport
#include "transport/transport_practice.h"
#include "transport/transport_steps.h"

namespace {

using namespace nodra;
using namespace nodra::transport;
using namespace nodra::transport::testing;
using Clock = std::chrono::steady_clock;

// The alternatives taken, at the first entering questions; the method's answers after.
constexpr int kAlternatives = 60;

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The improving cell of the smallest positive u + v - G, read from the step being
// answered; empty when there is none other than the method's.
std::string SmallestImprovement(const PracticeEngine& e) {
  const StepsDocument so = e.stepsSoFar();
  const Step now = so.step(so.stepCount() - 1);
  const StepTable& t = now.blocks.front().table;
  std::string best;
  std::optional<MValue> smallest;
  auto below = [](const MValue& a, const MValue& b) {
    return std::stold(a.m) != std::stold(b.m) ? std::stold(a.m) < std::stold(b.m)
                                              : std::stold(a.number) < std::stold(b.number);
  };
  for (std::size_t r = 1; r + 1 < t.rows.size(); ++r)
    for (std::size_t c = 1; c + 1 < t.rows[r].size(); ++c) {
      // Basic cells show amounts; a forbidden cell may be either, and is left out.
      if (t.rows[r][c].role == CellRole::Basic || t.rows[r][c].role == CellRole::Forbidden) continue;
      const std::optional<MValue> v = ReadMValue(t.rows[r][c].text);
      if (!v || !(std::stold(v->m) > 0 || (v->m == "0" && std::stold(v->number) > 0))) continue;
      if (!smallest || below(*v, *smallest)) {
        smallest = v;
        best = "fila " + std::to_string(r) + " columna " + std::to_string(c);
      }
    }
  return best;
}

void BM_TransportPractice(benchmark::State& state) {
  const std::vector<Family> families = SpeedFamilies();
  const Family family = families[std::size_t(state.range(0))];
  const bool alternatives = state.range(1) == 1;
  const StartRule rule = StartRule(state.range(2));
  std::mt19937_64 rng(31 + std::uint64_t(state.range(0)));
  TransportDesk desk;
  TypeInto(desk, Generate(family.sizedAs(48, 48), rng));
  desk.calculate(family.shape.maximise);
  const TransportInput in =
      ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), ObjectiveOf(family.shape.maximise));
  if (in.status != InputStatus::Ready) {
    state.SkipWithError("refused");
    return;
  }
  auto solved = std::make_shared<const SolvedTransportProblem>(RecordSolvedTransport(in.problem, desk.reader()));
  auto solution = std::make_shared<const TransportSolution>(SolveTransport(solved->problem));
  double slowestCheck = 0, slowestContinue = 0, slowestSteps = 0;
  int checks = 0, iterations = 0;
  for (auto _ : state) {
    std::unique_ptr<PracticeEngine> e = MakeTransportPractice(solved, solution, rule);
    if (!e) {
      state.SkipWithError("no exact steps");
      return;
    }
    checks = iterations = 0;
    while (!e->finished()) {
      const std::string question = e->question().text;
      std::string answer = e->methodAnswer();
      const bool entering = question == "¿Qué celda entra en la base?";
      if (entering) ++iterations;
      if (alternatives && entering && iterations <= kAlternatives) {
        const std::string other = SmallestImprovement(*e);
        if (!other.empty()) answer = other;
      }
      // A wrong answer first (the check that reads and explains), then the right one.
      const auto wrongStart = Clock::now();
      benchmark::DoNotOptimize(e->check("999999").verdict);
      slowestCheck = std::max(slowestCheck, Since(wrongStart));
      const auto start = Clock::now();
      const AnswerCheck c = e->check(answer);
      const double ms = Since(start);
      if (c.verdict != Verdict::Right) {
        state.SkipWithError(("not right: " + question + " " + answer).c_str());
        return;
      }
      slowestCheck = std::max(slowestCheck, ms);
      if (entering) slowestContinue = std::max(slowestContinue, ms);
      ++checks;
      if (checks % 97 == 0) {
        const auto built = Clock::now();
        const StepsDocument so = e->stepsSoFar();
        benchmark::DoNotOptimize(so.step(so.stepCount() - 1).blocks.size());
        slowestSteps = std::max(slowestSteps, Since(built));
      }
    }
  }
  state.counters["max_check_ms"] = slowestCheck;
  state.counters["max_continue_ms"] = slowestContinue;
  state.counters["max_steps_so_far_ms"] = slowestSteps;
  state.counters["checks"] = checks;
  state.counters["iterations"] = iterations;
  state.SetLabel(std::string(family.name) + (alternatives ? ", alternatives, " : ", method, ") + StartRuleName(rule));
}
BENCHMARK(BM_TransportPractice)
    ->ArgsProduct({{1, 2, 4, 6}, {0, 1}, {int(StartRule::NorthWestCorner), int(StartRule::Vogel)}})
    ->ArgNames({"family", "alternatives", "start"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The assignment calculation swept over n = 10..50 on the families that stress the
// Hungarian method differently, each timed in its parts: reading the grid's texts,
// solving (preparation, the method, the second solve, the total), presenting, the
// whole Calculate of a headless window, and LEMON's network simplex on the same
// instance (its graph building included), with the ratio of our solving to it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "assignment/assignment_instances.h"  // tests/assignment
#include "assignment/assignment_report.h"
#include "assignment/assignment_solver.h"
#include "assignment/assignment_steps.h"
#include "assignment/assignment_window.h"
#include "support/fake_desktop.h"  // tests/support
#include "ui/toolkit.h"

namespace {

using namespace nodra::assignment;
using nodra::Objective;
using namespace nodra::assignment::testing;

// A value for the pair (server i, task j), from 1; none: forbidden ("x").
using PairValue = std::function<std::optional<long double>(int i, int j)>;

RandomInstance FromValues(int n, Objective objective, const PairValue& value) {
  RandomInstance r;
  r.table.resize(n, n);
  r.numeric.servers = n;
  r.numeric.tasks = n;
  r.numeric.objective = objective;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const std::optional<long double> v = value(i, j);
      char text[32] = "x";
      if (v) std::snprintf(text, sizeof text, "%.2Lf", *v);
      std::string t = text;
      // Written as a student types it: no trailing zeros after the point.
      if (v && t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
      }
      r.table.set(i - 1, j - 1, t);
      r.numeric.value.push_back(v.value_or(0));
      r.numeric.forbidden.push_back(!v);
    }
  return r;
}

RandomInstance Random(int n, Objective objective, ValueKind values, unsigned seed) {
  std::mt19937_64 rng(seed);
  return MakeInstance({n, n, objective, values, 0}, rng);
}

// 90 % of the pairs forbidden, yet feasible (a hidden permutation is allowed), and
// built so that the fixed penalty lets a forbidden pair win: server 1 may only take
// the last task, which every other server does at cost 0. The problem is solved
// again with the dominating penalty.
RandomInstance MostlyForbidden(int n, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::vector<int> hidden(std::size_t(n + 1));
  for (int j = 1; j <= n; ++j) hidden[std::size_t(j)] = j;
  std::shuffle(hidden.begin() + 2, hidden.end() - 1, rng);  // server k takes task hidden[k]
  hidden[1] = n;
  for (int k = 2; k < n; ++k) hidden[std::size_t(k)] = k - 1 + (hidden[std::size_t(k)] == n);
  std::uniform_real_distribution<double> unit(0, 1);
  return FromValues(n, Objective::Minimize, [&](int i, int j) -> std::optional<long double> {
    if (i == 1) return j == n ? std::optional<long double>(1000) : std::nullopt;
    if (j == n) return 0;
    if (j == i - 1 || unit(rng) < 0.08) return 900 + (long double)(rng() % 101);
    return std::nullopt;
  });
}

struct Family {
  const char* name;
  std::function<RandomInstance(int n)> make;
};

const std::vector<Family>& Families() {
  static const std::vector<Family> all = {
      {"random_min", [](int n) { return Random(n, Objective::Minimize, ValueKind::Decimals, 1); }},
      {"random_max", [](int n) { return Random(n, Objective::Maximize, ValueKind::Decimals, 2); }},
      {"costs_i_j",
       [](int n) { return FromValues(n, Objective::Minimize, [](int i, int j) { return (long double)(i * j); }); }},
      {"costs_i_j_half",
       [](int n) { return FromValues(n, Objective::Minimize, [](int i, int j) { return i * j + 0.5L; }); }},
      {"forbidden_90_second_solve", [](int n) { return MostlyForbidden(n, 5); }},
      {"all_equal", [](int n) { return Random(n, Objective::Minimize, ValueKind::AllEqual, 3); }},
      {"random_0_1_2", [](int n) { return Random(n, Objective::Minimize, ValueKind::SmallIntegers, 4); }},
  };
  return all;
}

template <class Call>
double MicrosecondsPerCall(const Call& call, int repetitions) {
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < repetitions; ++k) call();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / repetitions;
}

// A headless assignment window holding the instance, as after typing it.
struct HeadlessWindow {
  ::ui::FakeDesktopServices desktop;
  ::ui::Application app{desktop};
  nodra::AssignmentWindow& window = app.createForm<nodra::AssignmentWindow>();
  explicit HeadlessWindow(const RandomInstance& inst) {
    window.taskCount.setText(std::to_string(inst.table.tasks));
    window.serverCount.setText(std::to_string(inst.table.servers));
    window.taskCountChanged();
    window.serverCountChanged();
    if (inst.numeric.objective == Objective::Maximize) window.maximize.setChecked(true);
    for (int i = 1; i <= inst.table.servers; ++i)
      for (int j = 1; j <= inst.table.tasks; ++j) window.costs.setCell(j, i, inst.table.at(i - 1, j - 1));
  }
};

// The benchmark's time is the whole Calculate of the window; the counters give its
// parts, measured apart.
void BM_Assignment(benchmark::State& state, const Family* family) {
  const int n = int(state.range(0));
  const RandomInstance inst = family->make(n);
  const CellText cell = inst.table.cellText();
  const Objective objective = inst.numeric.objective;
  HeadlessWindow headless(inst);
  for (auto _ : state) headless.window.calculateClicked();

  const int repetitions = 200;
  const AssignmentReading read = ReadAssignment(n, n, objective, cell);
  const AssignmentResult result = SolveAssignment(read.problem);
  const AssignmentLabels labels = ReadAssignmentLabels(n, n, cell);
  const double readUs =
      MicrosecondsPerCall([&] { benchmark::DoNotOptimize(ReadAssignment(n, n, objective, cell)); }, repetitions);
  const double solveUs =
      MicrosecondsPerCall([&] { benchmark::DoNotOptimize(SolveAssignment(read.problem)); }, repetitions);
  const double presentUs =
      result.status == AssignmentStatus::Optimal
          ? MicrosecondsPerCall([&] { benchmark::DoNotOptimize(PresentAssignment(result, labels)); }, repetitions)
          : 0;
  const double lemonUs =
      MicrosecondsPerCall([&] { benchmark::DoNotOptimize(LemonOptimum(inst.numeric)); }, repetitions);
  state.counters["read_us"] = readUs;
  state.counters["solve_us"] = solveUs;
  state.counters["present_us"] = presentUs;
  state.counters["lemon_us"] = lemonUs;
  state.counters["solve_vs_lemon"] = solveUs / lemonUs;
  state.counters["second_solve"] = result.penaltyRaised;
  state.SetLabel(result.status == AssignmentStatus::Optimal ? "optimal" + FormatAssignmentValue(result.total)
                                                            : "infeasible");
}

// The steps of costs i * j at 50 x 50 (1,176 covering steps): the document built
// (solved again with a trace), the last covering step built from the trace.
void BM_AssignmentSteps(benchmark::State& state) {
  const int n = 50;
  const RandomInstance inst = Families()[2].make(n);
  const CellText cell = inst.table.cellText();
  const AssignmentProblem problem = ReadAssignment(n, n, Objective::Minimize, cell).problem;
  const AssignmentLabels labels = ReadAssignmentLabels(n, n, cell);
  for (auto _ : state) benchmark::DoNotOptimize(BuildAssignmentSteps(problem, labels));
  const nodra::StepsDocument doc = BuildAssignmentSteps(problem, labels);
  const int lastCovering = doc.stepCount() - 3;
  state.counters["steps"] = doc.stepCount();
  state.counters["last_covering_step_us"] =
      MicrosecondsPerCall([&] { benchmark::DoNotOptimize(doc.step(lastCovering)); }, 20);
  state.counters["prices_step_us"] =
      MicrosecondsPerCall([&] { benchmark::DoNotOptimize(doc.step(doc.stepCount() - 1)); }, 20);
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("AssignmentSteps/costs_i_j/50", BM_AssignmentSteps)->Unit(benchmark::kMillisecond);
  for (const Family& family : Families())
    benchmark::RegisterBenchmark((std::string("Assignment/") + family.name).c_str(), BM_Assignment, &family)
        ->DenseRange(10, 50, 10)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace

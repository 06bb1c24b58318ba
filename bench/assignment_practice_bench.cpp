// The practice of the Hungarian method at 50 x 50: checking an answer (the engine
// must answer a keystroke: at most 16 ms) and going on from a student's own valid
// choice, the later steps recomputed from it (at most 100 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "assignment/assignment_instances.h"  // tests/assignment
#include "assignment/assignment_practice.h"

namespace {

using namespace nodra::assignment;
using namespace nodra::assignment::testing;
using nodra::AnswerCheck;
using nodra::Objective;
using nodra::PracticeEngine;
using nodra::Verdict;

constexpr int kSize = 50;

RandomInstance CostsIJ() {
  return InstanceOf(kSize, kSize, Objective::Minimize, [](int i, int j) { return (long long)(i * j); });
}

RandomInstance RandomDecimals() {
  std::mt19937_64 rng(7);
  return MakeInstance({kSize, kSize, Objective::Minimize, ValueKind::Decimals, 0}, rng);
}

std::unique_ptr<PracticeEngine> Fresh(const RandomInstance& inst) {
  const CellText cell = inst.table.cellText();
  const AssignmentProblem problem = ReadAssignment(kSize, kSize, inst.numeric.objective, cell).problem;
  return MakeAssignmentPractice(problem, ReadAssignmentLabels(kSize, kSize, cell));
}

// Answers with the method's answers until the question asks for `part`.
void DriveTo(PracticeEngine& e, const std::string& part) {
  while (!e.finished() && e.question().text.find(part) == std::string::npos) e.check(e.methodAnswer());
}

// A maximal set of marked zeros other than the method's, from the matrix the steps
// show last (after the column reduction: its last row is what was subtracted).
std::string OtherMarks(const PracticeEngine& e, unsigned seed) {
  const nodra::StepsDocument steps = e.stepsSoFar();
  const nodra::Step last = steps.step(steps.stepCount() - 1);
  const nodra::StepTable* table = nullptr;
  for (const nodra::StepBlock& b : last.blocks)
    if (b.kind == nodra::StepBlock::Kind::Table) table = &b.table;
  std::vector<std::pair<int, int>> zeros;
  for (int i = 1; i <= kSize; ++i)
    for (int j = 1; j <= kSize; ++j)
      if (table->rows[std::size_t(i)][std::size_t(j)].text == "0") zeros.emplace_back(i, j);
  std::mt19937_64 rng(seed);
  std::shuffle(zeros.begin(), zeros.end(), rng);
  std::vector<char> rowUsed(kSize + 1), columnUsed(kSize + 1);
  std::string answer;
  for (auto [i, j] : zeros) {
    if (rowUsed[std::size_t(i)] || columnUsed[std::size_t(j)]) continue;
    rowUsed[std::size_t(i)] = columnUsed[std::size_t(j)] = 1;
    answer += std::to_string(i) + "," + std::to_string(j) + " ";
  }
  return answer;
}

template <class Call>
double Milliseconds(const Call& call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The time is that of checking a wrong adjusted matrix (2,500 numbers read and
// compared), the longest check; the counters give the other questions' checks and
// the start of a practice (the problem solved in units, the steps' first step).
void BM_AssignmentPracticeCheck(benchmark::State& state, RandomInstance (*make)()) {
  const RandomInstance inst = make();
  std::unique_ptr<PracticeEngine> e = Fresh(inst);
  DriveTo(*e, "cómo queda la matriz");
  std::string wrong = e->methodAnswer();
  wrong.replace(0, wrong.find(' '), "999");
  for (auto _ : state) benchmark::DoNotOptimize(e->check(wrong));
  std::unique_ptr<PracticeEngine> marks = Fresh(inst);
  DriveTo(*marks, "qué ceros quedan marcados");
  const std::string oneLess = marks->methodAnswer().substr(0, marks->methodAnswer().rfind(';'));
  state.counters["marks_check_ms"] = Milliseconds([&] { benchmark::DoNotOptimize(marks->check(oneLess)); });
  std::unique_ptr<PracticeEngine> lines = Fresh(inst);
  DriveTo(*lines, "menor número de líneas");
  std::string allRows = "filas";
  for (int i = 1; i <= kSize; ++i) allRows += " " + std::to_string(i);
  state.counters["lines_check_ms"] = Milliseconds([&] { benchmark::DoNotOptimize(lines->check(allRows)); });
  state.counters["steps_so_far_ms"] = Milliseconds([&] { benchmark::DoNotOptimize(e->stepsSoFar()); });
  state.counters["start_ms"] = Milliseconds([&] { benchmark::DoNotOptimize(Fresh(inst)); });
}

// The time is that of taking a student's own marked zeros at the first covering
// step: the marks checked, completed along alternating paths where they can be
// bettered, and the fewest lines found from them. The counter gives the longest
// answer taken while the method's answers go on from there, up to the next marking.
void BM_AssignmentPracticeContinue(benchmark::State& state, RandomInstance (*make)()) {
  const RandomInstance inst = make();
  unsigned seed = 0;
  double longestMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<PracticeEngine> e = Fresh(inst);
    DriveTo(*e, "qué ceros quedan marcados");
    const std::string marks = OtherMarks(*e, ++seed);
    state.ResumeTiming();
    const AnswerCheck taken = e->check(marks);
    state.PauseTiming();
    if (taken.verdict != Verdict::Right) state.SkipWithError(taken.explanation.c_str());
    for (int k = 0; k < 3 && !e->finished(); ++k) {
      const std::string answer = e->methodAnswer();
      longestMs = std::max(longestMs, Milliseconds([&] { e->check(answer); }));
    }
    state.ResumeTiming();
  }
  state.counters["next_answers_longest_ms"] = longestMs;
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("AssignmentPracticeCheck/costs_i_j/50", BM_AssignmentPracticeCheck, CostsIJ)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AssignmentPracticeCheck/random_min/50", BM_AssignmentPracticeCheck, RandomDecimals)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AssignmentPracticeContinue/costs_i_j/50", BM_AssignmentPracticeContinue, CostsIJ)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AssignmentPracticeContinue/random_min/50", BM_AssignmentPracticeContinue,
                               RandomDecimals)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

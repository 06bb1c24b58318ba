// The practice of the maximum flow at its largest size, 50 nodes: checking an
// answer (a path with an arc that has no room, the method's path, an amount that
// is wrong) and going on from a student's other path (its amount checked, the
// method's next path found from the flow it leaves, the steps reached so far and
// the newest one laid out as the window shows it), halfway through the practice.
// Targets: a check under 16 ms; going on from an alternative under 100 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "flow/flow_practice.h"
#include "flow/max_flow.h"
#include "workspace/numbers.h"
#include "workspace/steps_html.h"

namespace {

using namespace nodra;
using namespace nodra::flow;

constexpr int kNodes = 50;

enum Family { kIntegers, kDecimals, kSparse };
const char* const kFamilyNames[] = {"integers", "decimals", "sparse"};

FlowProblem Network(Family family) {
  FlowProblem p{kNodes, Matrix<Real6>(kNodes + 1, kNodes + 1)};
  std::mt19937_64 rng(unsigned(family) + 31);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> amount(1, 999);
  for (int i = 1; i <= kNodes; ++i)
    for (int j = 1; j <= kNodes; ++j) {
      if (i == j || (family == kSparse && percent(rng) >= 10)) continue;
      const int a = amount(rng);
      p.capacity(i, j) = family == kDecimals
                             ? Real6(ParseNumber(std::to_string(a / 10) + "." + std::to_string(a % 10)).value)
                             : Real6(Extended(a));
    }
  return p;
}

FlowLabels Labels() {
  FlowLabels labels{{""}, {""}};
  for (int k = 1; k <= kNodes; ++k) {
    labels.rows.push_back("N" + std::to_string(k));
    labels.columns.push_back(labels.rows.back());
  }
  return labels;
}

// A practice halfway through its paths by the method's answers, with what the
// student's side knows of the residual network to find a path of its own.
struct Halfway {
  std::unique_ptr<PracticeEngine> engine;
  Matrix<double> residual;
  std::string alternative;  // a path with room that is not the method's
};

bool IsPathQuestion(const PracticeEngine& engine) { return engine.question().text.find("¿Por qué camino") == 0; }

Halfway Prepare(const FlowProblem& problem, const FlowLabels& labels) {
  Halfway h{
      MakeFlowPractice(problem, labels, FlowPracticeMethod::Labelling), Matrix<double>(kNodes + 1, kNodes + 1), {}};
  for (int i = 1; i <= kNodes; ++i)
    for (int j = 1; j <= kNodes; ++j) h.residual(i, j) = double(problem.capacity(i, j));
  // How many paths the method takes, then half of them.
  int paths = 0;
  {
    auto count = MakeFlowPractice(problem, labels, FlowPracticeMethod::Labelling);
    while (!count->finished()) {
      paths += IsPathQuestion(*count);
      count->check(count->methodAnswer());
    }
  }
  std::vector<int> path;
  for (int done = 0; done < paths / 2;) {
    const std::string answer = h.engine->methodAnswer();
    if (IsPathQuestion(*h.engine)) {
      path.clear();
      for (std::size_t at = answer.find('N'); at != std::string::npos; at = answer.find('N', at + 1))
        path.push_back(std::stoi(answer.substr(at + 1)));
    } else {
      const double sent = std::stod(answer);
      for (std::size_t k = 1; k < path.size(); ++k) {
        h.residual(path[k - 1], path[k]) -= sent;
        h.residual(path[k], path[k - 1]) += sent;
      }
      ++done;
    }
    h.engine->check(answer);
  }
  // The student's path: depth first, the highest-numbered node first.
  std::vector<char> seen(kNodes + 1, 0);
  path.clear();
  std::function<bool(int)> search = [&](int node) {
    path.push_back(node);
    seen[std::size_t(node)] = 1;
    if (node == kNodes) return true;
    for (int j = kNodes; j >= 1; --j)
      if (!seen[std::size_t(j)] && h.residual(node, j) > 1e-9 && search(j)) return true;
    path.pop_back();
    return false;
  };
  if (search(1))
    for (int node : path) h.alternative += "N" + std::to_string(node) + " ";
  return h;
}

void BM_FlowPracticeCheck(benchmark::State& state) {
  const Family family = Family(state.range(0));
  const FlowProblem problem = Network(family);
  const FlowLabels labels = Labels();
  Halfway h = Prepare(problem, labels);
  // Wrong answers leave the practice as it is: each is checked again and again.
  std::string noRoom = "N1 ";
  for (int k = 2; k <= kNodes; ++k) noRoom += "N" + std::to_string(k) + " ";
  for (auto _ : state) {
    benchmark::DoNotOptimize(h.engine->check(noRoom));
    benchmark::DoNotOptimize(h.engine->check("N1 ? N50"));
  }
  state.SetLabel(kFamilyNames[family]);
}
BENCHMARK(BM_FlowPracticeCheck)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The method's own path taken and its amount checked: the right answers of one
// iteration, the next path found.
void BM_FlowPracticeCheckRight(benchmark::State& state) {
  const Family family = Family(state.range(0));
  const FlowProblem problem = Network(family);
  const FlowLabels labels = Labels();
  for (auto _ : state) {
    state.PauseTiming();
    Halfway h = Prepare(problem, labels);
    const std::string path = h.engine->methodAnswer();
    state.ResumeTiming();
    benchmark::DoNotOptimize(h.engine->check(path));
    benchmark::DoNotOptimize(h.engine->check(h.engine->methodAnswer()));
  }
  state.SetLabel(kFamilyNames[family]);
}
BENCHMARK(BM_FlowPracticeCheckRight)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(20);

// Going on from the student's own path: its amount checked, the method's next
// path from the flow it leaves, and the window's view of the newest step.
void BM_FlowPracticeGoOnFromAlternative(benchmark::State& state) {
  const Family family = Family(state.range(0));
  const FlowProblem problem = Network(family);
  const FlowLabels labels = Labels();
  for (auto _ : state) {
    state.PauseTiming();
    Halfway h = Prepare(problem, labels);
    if (h.engine->check(h.alternative).verdict != Verdict::Right) state.SkipWithError("no alternative path");
    const std::string amount = h.engine->methodAnswer();
    state.ResumeTiming();
    benchmark::DoNotOptimize(h.engine->check(amount));
    const StepsDocument steps = h.engine->stepsSoFar();
    benchmark::DoNotOptimize(StepPracticeHtml(steps.step(steps.stepCount() - 1)));
  }
  state.SetLabel(kFamilyNames[family]);
}
BENCHMARK(BM_FlowPracticeGoOnFromAlternative)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

#pragma once
// Timings for the benchmark's counters, on a machine other work may share.
//
//   double ms = FastestMillisecondsPerRun([&](int r) { Solve(problems[r % 8]); });
//   double x = PairedRatio([&](int r) { Ours(r); }, [&](int r) { Theirs(r); });
//
// Each run gets its index, so that a caller can take its instances in turn.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace nodra::bench {

// Milliseconds per run: the fastest of five windows of 40 ms, each running until its
// time is up, so that a burst of other work during one window counts against
// neither side of a ratio.
template <class F>
double FastestMillisecondsPerRun(F&& run) {
  using Clock = std::chrono::steady_clock;
  double fastest = HUGE_VAL;
  int runs = 0;
  for (int window = 0; window < 5; ++window) {
    int inWindow = 0;
    const auto start = Clock::now();
    do {
      run(runs++);
      ++inWindow;
    } while (Clock::now() - start < std::chrono::milliseconds(40));
    fastest = std::min(fastest, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / inWindow);
  }
  return fastest;
}

// Our time over theirs with the two run in turn, so that both meet the same state of
// the machine: the median over five windows of 40 ms.
template <class F, class G>
double PairedRatio(F&& ours, G&& theirs) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> ratios;
  int runs = 0;
  for (int window = 0; window < 5; ++window) {
    Clock::duration a{}, b{};
    const auto start = Clock::now();
    do {
      const auto t0 = Clock::now();
      ours(runs);
      const auto t1 = Clock::now();
      theirs(runs++);
      a += t1 - t0;
      b += Clock::now() - t1;
    } while (Clock::now() - start < std::chrono::milliseconds(40));
    ratios.push_back(std::chrono::duration<double>(a).count() / std::chrono::duration<double>(b).count());
  }
  std::nth_element(ratios.begin(), ratios.begin() + 2, ratios.end());
  return ratios[2];
}

}  // namespace nodra::bench

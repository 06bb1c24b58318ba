#include "workspace/step_folds.h"

#include <algorithm>
#include <numeric>

namespace nodra {

namespace {

class Weights {
 public:
  explicit Weights(const std::vector<std::size_t>& w) : prefix_(w.size() + 1, 0) {
    std::partial_sum(w.begin(), w.end(), prefix_.begin() + 1);
  }
  std::size_t total() const { return prefix_.back(); }
  // Steps a..b (empty when b < a).
  std::size_t of(int a, int b) const { return b < a ? 0 : prefix_[std::size_t(b) + 1] - prefix_[std::size_t(a)]; }

 private:
  std::vector<std::size_t> prefix_;
};

int Length(const StepRange& r) { return r.last - r.first + 1; }

// The middle of each run that keeps `ends` steps at each end.
std::vector<StepRange> Middles(const std::vector<StepRange>& runs, int ends) {
  std::vector<StepRange> middles;
  for (const StepRange& r : runs)
    if (Length(r) > 2 * ends) middles.push_back({r.first + ends, r.last - ends});
  return middles;
}

std::size_t WeightOf(const std::vector<StepRange>& parts, const Weights& w) {
  std::size_t sum = 0;
  for (const StepRange& p : parts) sum += w.of(p.first, p.last);
  return sum;
}

// Maximal ranges of the steps marked.
std::vector<StepRange> Ranges(const std::vector<bool>& left) {
  std::vector<StepRange> ranges;
  for (int k = 0; k < int(left.size()); ++k) {
    if (!left[std::size_t(k)]) continue;
    if (!ranges.empty() && ranges.back().last == k - 1)
      ranges.back().last = k;
    else
      ranges.push_back({k, k});
  }
  return ranges;
}

}  // namespace

std::vector<StepRange> FoldedParts(const std::vector<StepRange>& runs, const std::vector<std::size_t>& weights,
                                   std::size_t budget) {
  const Weights w(weights);
  if (w.total() <= budget || runs.empty()) return {};
  int longest = 0;
  for (const StepRange& r : runs) longest = std::max(longest, Length(r));
  // The most steps each end can keep: fewer ends leave out more, so the search halves.
  int low = 1, high = std::max(1, (longest - 1) / 2);
  auto fits = [&](int ends) { return w.total() - WeightOf(Middles(runs, ends), w) <= budget; };
  if (fits(high)) return Middles(runs, high);
  if (fits(low)) {
    while (high - low > 1) {
      const int mid = (low + high) / 2;
      (fits(mid) ? low : high) = mid;
    }
    return Middles(runs, low);
  }
  // Every run keeps only its first and last steps and that is still too much: each
  // block of runs that follow one another leaves out the middle of what it keeps,
  // the block that keeps the most first.
  std::vector<bool> left(weights.size(), false);
  for (const StepRange& m : Middles(runs, 1))
    for (int k = m.first; k <= m.last; ++k) left[std::size_t(k)] = true;
  std::size_t written = w.total() - WeightOf(Middles(runs, 1), w);
  std::vector<std::vector<int>> blocks;  // the steps each block keeps, in order
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i == 0 || runs[i].first != runs[i - 1].last + 1) blocks.emplace_back();
    for (int k = runs[i].first; k <= runs[i].last; ++k)
      if (!left[std::size_t(k)]) blocks.back().push_back(k);
  }
  auto keptWeight = [&](const std::vector<int>& kept) {
    std::size_t sum = 0;
    for (int k : kept) sum += weights[std::size_t(k)];
    return sum;
  };
  std::sort(blocks.begin(), blocks.end(),
            [&](const std::vector<int>& a, const std::vector<int>& b) { return keptWeight(a) > keptWeight(b); });
  for (const std::vector<int>& kept : blocks) {
    const int m = int(kept.size());
    // The fewest middle steps whose leaving fits the budget; at most all but both ends.
    for (int count = 1; count <= m - 2 && written > budget; ++count) {
      const int from = (m - count) / 2;
      std::size_t gone = 0;
      for (int k = from; k < from + count; ++k) gone += weights[std::size_t(kept[std::size_t(k)])];
      if (written - gone > budget && count < m - 2) continue;
      for (int k = from; k < from + count; ++k) left[std::size_t(kept[std::size_t(k)])] = true;
      // What lies between the steps left out of the block goes too: the part is one range.
      for (int k = kept[std::size_t(from)]; k <= kept[std::size_t(from + count - 1)]; ++k) left[std::size_t(k)] = true;
      written -= gone;
      break;
    }
    if (written <= budget) break;
  }
  return Ranges(left);
}

}  // namespace nodra

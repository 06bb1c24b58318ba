#pragma once
// The random numbers of the random problems: SplitMix64, a fixed 64-bit generator
// whose sequence for a seed is the same on every machine and compiler (the C
// library's rand() and the standard distributions are not). Every draw is done in
// integers, so a seed always gives the same problem.
//
//   RandomSource random(seed);
//   int k = random.below(6);             // 0..5, every value equally likely
//   bool x = random.chance(2500);        // true with probability 2500 / 10000
#include <cstdint>
#include <vector>

namespace nodra {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  // A number in 0..bound-1 (bound >= 1), without the bias of a plain remainder.
  std::uint64_t below(std::uint64_t bound);
  // A number in lo..hi (lo <= hi).
  std::int64_t between(std::int64_t lo, std::int64_t hi);
  // True with probability tenThousandths / 10000.
  bool chance(int tenThousandths);
  // 0..n-1 in an order drawn at random.
  std::vector<int> permutation(int n);

 private:
  std::uint64_t state_;
};

// A seed that differs from one call to the next (a new problem each time).
std::uint64_t FreshSeed();

}  // namespace nodra

/*
 * Every draw comes down to next(), which advances state_ and scrambles a copy of it. The other
 * methods consume those draws through below(), so changing the order or number of calls changes
 * the problem a seed gives.
 */
#include "workspace/random_source.h"

#include <chrono>
#include <random>

namespace nodra {

std::uint64_t RandomSource::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t RandomSource::below(std::uint64_t bound) {
  // Draws from the largest multiple of `bound` only.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  // For bound 10 the limit ends in 610, so the top six values, ending 610 to 615, are drawn again;
  // keeping them would favour remainders 0 to 5.
  std::uint64_t x = next();
  while (x >= limit) x = next();
  return x % bound;
}

std::int64_t RandomSource::between(std::int64_t lo, std::int64_t hi) {
  return lo + std::int64_t(below(std::uint64_t(hi - lo) + 1));
}

bool RandomSource::chance(int tenThousandths) { return int(below(10000)) < tenThousandths; }

std::vector<int> RandomSource::permutation(int n) {
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) order[std::size_t(i)] = i;
  // The +1 lets an element stay where it is.
  for (int i = n - 1; i > 0; --i) std::swap(order[std::size_t(i)], order[below(std::uint64_t(i) + 1)]);
  return order;
}

std::uint64_t FreshSeed() {
  std::random_device device;
  const auto now = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  RandomSource mix((std::uint64_t(device()) << 32 | device()) ^ now);
  // Seeds short enough to copy by hand: at most ten digits.
  return mix.below(10'000'000'000ull);
}

}  // namespace nodra

// The vector loops of the entering-route scan against the scalar expressions, on rows
// of every length around the vector widths, with ties, signed zeros and infinities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "transport/screen_scan.h"

namespace nodra::transport {
namespace {

TEST(ScreenScan, ARowGetsTheLargestScalarValue) {
  std::mt19937_64 rng(48);
  std::uniform_int_distribution<int> small(-3, 3);
  std::uniform_real_distribution<double> wide(-1e6, 1e6);
  for (int n = 0; n <= 53; ++n)
    for (int t = 0; t < 40; ++t) {
      // Small integers make ties and zeros; wide values make rounding.
      auto draw = [&] { return t % 2 ? double(small(rng)) : wide(rng); };
      const double u = draw();
      std::vector<double> v(std::size_t(n) + 1);
      std::vector<double> g(std::size_t(n) + 1);
      for (double& x : v) x = draw();
      for (double& x : g) x = draw();
      if (n > 0) g[rng() % std::size_t(n)] = HUGE_VAL;  // a route no potential can reach
      double expected = -HUGE_VAL, largestV = -HUGE_VAL;
      for (int j = 0; j < n; ++j) {
        const double d = (u + v[std::size_t(j)]) - g[std::size_t(j)];
        expected = d > expected ? d : expected;
        largestV = std::max(largestV, v[std::size_t(j)]);
      }
      ASSERT_EQ(LargestScreened(u, v.data(), g.data(), n), expected) << "n " << n << " try " << t;
      ASSERT_EQ(Largest(v.data(), n), largestV) << "n " << n << " try " << t;
    }
}

TEST(ScreenScan, TheColumnsAtLeastAFloorComeInOrder) {
  std::mt19937_64 rng(36);
  std::uniform_int_distribution<int> small(-3, 3);
  for (int n = 0; n <= 21; ++n)
    for (int t = 0; t < 20; ++t) {
      const double u = small(rng), floor = small(rng);
      std::vector<double> v(std::size_t(n) + 1);
      std::vector<double> g(std::size_t(n) + 1);
      for (double& x : v) x = small(rng);
      for (double& x : g) x = small(rng);
      std::vector<int> expected, got(std::size_t(n) + 1, -1);
      for (int j = 1; j <= n; ++j)
        if ((u + v[std::size_t(j - 1)]) - g[std::size_t(j - 1)] >= floor) expected.push_back(j);
      const int count = ColumnsAtLeast(u, v.data(), g.data(), n, floor, got.data());
      got.resize(std::size_t(count));
      ASSERT_EQ(got, expected) << "n " << n << " try " << t;
    }
}

}  // namespace
}  // namespace nodra::transport

// The vector scan of screened reduced costs against the scalar expression, on rows of
// every length around the vector widths, with ties, signed zeros and infinities.
#include "transport/screen_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace nodra::transport {
namespace {

TEST(ScreenScan, EveryRowGetsTheLargestScalarValue) {
  std::mt19937_64 rng(48);
  std::uniform_int_distribution<int> small(-3, 3);
  std::uniform_real_distribution<double> wide(-1e6, 1e6);
  // Each length is run twice, once with small integers and once with wide reals. In both, the scan
  // must match the plain double loop exactly, with no tolerance.
  for (int m : {1, 2, 5}) {
    for (int n = 1; n <= 53; ++n) {
      for (int ties = 0; ties < 2; ++ties) {
        // Small integers make ties and zeros; wide values make rounding.
        auto draw = [&] { return ties ? double(small(rng)) : wide(rng); };
        // u and v are indexed from 1 and leave slot 0 unused, while g is packed by rows from 0:
        // with n = 3, route (2, 1) is g[3].
        std::vector<double> u(std::size_t(m) + 1), v(std::size_t(n) + 1), g(std::size_t(m) * std::size_t(n));
        for (int i = 1; i <= m; ++i) u[std::size_t(i)] = draw();
        for (int j = 1; j <= n; ++j) v[std::size_t(j)] = draw();
        for (double& x : g) x = draw();
        // Set after the fill so that no draw overwrites it. Its reduced cost is minus infinity, so
        // with n = 1 that row's largest value stays at -HUGE_VAL.
        g[rng() % g.size()] = HUGE_VAL;  // a route no potential can reach
        std::vector<double> rowTop(std::size_t(m) + 1);
        const double top = LargestScreenedRows(u.data(), v.data(), g.data(), m, n, rowTop.data());
        double expectedTop = -HUGE_VAL;
        for (int i = 1; i <= m; ++i) {
          double expected = -HUGE_VAL;
          for (int j = 1; j <= n; ++j) {
            // The grouping matters: on wide values (u + v) - g can round differently from u + (v -
            // g), and the comparison below is exact.
            const double d =
                (u[std::size_t(i)] + v[std::size_t(j)]) - g[std::size_t(i - 1) * std::size_t(n) + std::size_t(j - 1)];
            expected = d > expected ? d : expected;
          }
          ASSERT_EQ(rowTop[std::size_t(i)], expected) << "m " << m << " n " << n << " row " << i;
          expectedTop = std::max(expectedTop, expected);
        }
        ASSERT_EQ(top, expectedTop) << "m " << m << " n " << n;
      }
    }
  }
}

TEST(ScreenScan, TheColumnsAtLeastAFloorComeInOrder) {
  std::mt19937_64 rng(36);
  std::uniform_int_distribution<int> small(-3, 3);
  for (int n = 0; n <= 21; ++n)
    for (int t = 0; t < 20; ++t) {
      // Small integers often make a reduced cost equal to the floor: u = 1, v = 2, g = 1 gives 2,
      // which a floor of 2 must still list.
      const double u = small(rng), floor = small(rng);
      std::vector<double> v(std::size_t(n) + 1);
      std::vector<double> g(static_cast<std::size_t>(n));
      for (int j = 1; j <= n; ++j) v[std::size_t(j)] = small(rng);
      for (double& x : g) x = small(rng);
      // Room for all n columns plus one, so the buffer exists even when n = 0; a slot left at -1
      // matches no column.
      std::vector<int> expected, got(std::size_t(n) + 1, -1);
      for (int j = 1; j <= n; ++j)
        if ((u + v[std::size_t(j)]) - g[std::size_t(j - 1)] >= floor) expected.push_back(j);
      const int count = ColumnsAtLeast(u, v.data(), g.data(), n, floor, got.data());
      // Only the first count entries are compared, so whatever lies beyond them is free.
      got.resize(std::size_t(count));
      ASSERT_EQ(got, expected) << "n " << n << " try " << t;
    }
}

TEST(ScreenScan, NoRowsGiveMinusInfinity) {
  // The 7 is a marker: with m = 0 the scan must leave rowTop[0] alone.
  double u[1] = {0}, v[2] = {0, 1}, g[1] = {0}, rowTop[1] = {7};
  EXPECT_EQ(LargestScreenedRows(u, v, g, 0, 1, rowTop), -HUGE_VAL);
  EXPECT_EQ(rowTop[0], 7);
}

}  // namespace
}  // namespace nodra::transport

// The solver's own guarantees: the exact method takes over from any point of the
// stored one and gives its pivots and plan where the stored method is sound, and the
// fast store of the inner loops rounds exactly as Real6 does.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>

#include "transport/stored_real.h"
#include "transport_desk.h"

namespace nodra::transport {
namespace {

using testing::TransportDesk;

TEST(ExactMethod, GoesOnFromTheStoredBasisWithTheSamePivots) {
  // The worked examples, with the stored method stopped after `cap` pivots.
  const struct {
    bool maximise;
    int pivots;
    const char* shipments;
  } examples[] = {{false, 3, "0 20 0 0 / 0 0 20 10 / 10 5 0 10"}, {true, 4, "0 0 20 0 / 10 20 0 0 / 0 5 0 20"}};
  for (const auto& e : examples)
    for (int cap = 0; cap < e.pivots; ++cap) {
      TransportDesk desk;
      desk.setProblem("20 30 25", "10 25 20 20", "3 2 7 6 / 7 5 2 3 / 2 5 4 5");
      TransportInput in =
          ReadTransport(desk.reader(), desk.costs.rowCount(), desk.costs.colCount(), testing::ObjectiveOf(e.maximise));
      TransportSolution s = SolveTransport(in.problem, {cap});
      EXPECT_EQ(s.exactReason, ExactReason::PivotCap);
      EXPECT_EQ(s.pivots, cap);
      EXPECT_EQ(s.pivots + s.exactPivots, e.pivots) << "cap " << cap;
      std::string rows;
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
          rows += (j == 1 && i > 1 ? " / " : j > 1 ? " " : "") + std::to_string(int(s.shipment(i, j)));
      EXPECT_EQ(rows, e.shipments) << "cap " << cap;
    }
}

TEST(StoredReal, RoundsAsAStoreToReal6) {
  auto same = [](Extended x) {
    std::string expected, got;
    Extended stored = 0, rounded = 0;
    try {
      stored = Real6(x).load();
    } catch (const RunTimeError& e) {
      expected = e.what();
    }
    try {
      rounded = RoundToReal6(x);
    } catch (const RunTimeError& e) {
      got = e.what();
    }
    std::string fastGot;
    Extended fast = 0;
    try {
      fast = Extended(StoredReal(x));
    } catch (const RunTimeError& e) {
      fastGot = e.what();
    }
    return expected == got && (!expected.empty() || std::signbit(stored) == std::signbit(rounded)) &&
           stored == rounded && fastGot == got &&
           (!got.empty() || (fast == rounded && std::signbit(fast) == std::signbit(rounded)));
  };
  const Extended edges[] = {0,
                            -0.0L,
                            0.1L,
                            -2.5L,
                            1.0L + 0x1p-40L,  // exactly half of the last kept bit
                            1.0L + 0x1p-40L + 0x1p-63L,
                            0x1.fffffffffffp0L,  // carries into the exponent
                            0x1p-128L,
                            0x1.fffffffffffp-129L,  // below the smallest, rounds to it, stays 0
                            0x1.ffffffffffp126L,    // rounds up to 2^127: overflow
                            kReal6Max,
                            1e39L,
                            -1e39L,
                            std::numeric_limits<Extended>::infinity(),
                            std::numeric_limits<Extended>::quiet_NaN()};
  for (Extended x : edges) EXPECT_TRUE(same(x)) << double(x);
  std::mt19937_64 rng(7);
  for (int k = 0; k < 200000; ++k) {
    Extended fraction = Extended(rng() | (std::uint64_t{1} << 63)) * 0x1p-64L;
    int exponent = int(rng() % 280) - 140;  // both sides of the limits of Real6
    Extended x = std::ldexp(fraction, exponent) * ((rng() & 1) ? -1 : 1);
    ASSERT_TRUE(same(x)) << double(x);
  }
}

TEST(StoredReal, SumsAndDifferencesStoreAsTheExtendedWay) {
  // Every pair of Real6 values: the fast sum and difference give the store of the
  // Extended sum and difference, bit for bit, and throw as it throws.
  auto outcome = [](const std::function<StoredReal()>& f) {
    try {
      const double x = f().exact();
      return std::to_string(std::bit_cast<std::uint64_t>(x));
    } catch (const RunTimeError& e) {
      return std::string(e.what());
    }
  };
  std::mt19937_64 rng(11);
  auto real6 = [&](int spread) {  // a Real6 value of exponent -spread..spread - 1
    Extended fraction = Extended(rng() | (std::uint64_t{1} << 63)) * 0x1p-64L;
    return StoredReal(std::ldexp(fraction, int(rng() % std::uint64_t(2 * spread)) - spread) * ((rng() & 1) ? -1 : 1));
  };
  for (int k = 0; k < 200000; ++k) {
    const int spread = k % 3 == 0 ? 126 : k % 3 == 1 ? 20 : 2;  // near the limits, apart, close
    StoredReal a = real6(spread), b = k % 7 == 0 ? a : real6(spread);
    ASSERT_EQ(outcome([&] { return StoredSum(a, b); }), outcome([&] { return StoredReal(Extended(a) + Extended(b)); }))
        << double(a) << " + " << double(b);
    ASSERT_EQ(outcome([&] { return StoredDifference(a, b); }),
              outcome([&] { return StoredReal(Extended(a) - Extended(b)); }))
        << double(a) << " - " << double(b);
  }
}

}  // namespace
}  // namespace nodra::transport

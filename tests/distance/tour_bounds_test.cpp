// The exact tour against brute force, and the lower bound against both: for every
// network, lower bound <= exact optimum <= the nearest-insertion tour.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

#include "distance/exact_tour.h"
#include "distance/salesman_tour.h"
#include "distance/tour_lower_bound.h"
#include "distance_instances.h"

namespace nodra::distance {
namespace {

using testing::Link;
using testing::Network;
using testing::RandomNetwork;
using testing::RandomNetworkShape;

#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlowdown = 10;  // instrumented builds run several times slower
#else
constexpr double kSlowdown = 1;
#endif

// The fastest of three runs: a busy machine (other tests running beside this one)
// slows a run down, never speeds it up.
double Milliseconds(const std::function<void()>& run) {
  // Larger than any real run time, so the first attempt replaces it.
  double best = 1e300;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto start = std::chrono::steady_clock::now();
    // The callable runs three times, so it must give the same result on each run; callers keep
    // what the last run stored.
    run();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// Allowed costs lie below kRouteLimit in the working matrix; a cell at or above it stands for a
// forbidden link.
bool Allowed(const DistanceMatrices& m, int i, int j) { return m.working(i, j).load() < kRouteLimit; }

// Every tour from node 1, tried one by one; nullopt when each needs a forbidden link.
std::optional<double> BruteForceOptimum(const DistanceMatrices& m) {
  // Needs n of at least 1, because with 0 the unsigned subtraction wraps to a huge size. With n =
  // 1 the list is empty and the loop runs once, on the tour 1, 1.
  std::vector<int> rest(std::size_t(m.n) - 1);
  // Ascending order is the first permutation, and next_permutation returns false after the last
  // one. Starting anywhere else would skip orders. For n = 8 the loop tries 7! = 5040 tours.
  std::iota(rest.begin(), rest.end(), 2);
  std::optional<double> best;
  do {
    std::vector<int> tour{1};
    tour.insert(tour.end(), rest.begin(), rest.end());
    tour.push_back(1);
    double length = 0;
    bool allowed = true;
    for (std::size_t t = 1; t < tour.size(); ++t) {
      allowed &= Allowed(m, tour[t - 1], tour[t]);
      // Forbidden cells are summed too, but such a length is dropped below because allowed is
      // already false.
      length += double(m.working(tour[t - 1], tour[t]).load());
    }
    // Testing best for a value first lets the first allowed tour in whatever its length, which
    // matters because lengths can be negative.
    if (allowed && (!best || length < *best)) best = length;
  } while (std::next_permutation(rest.begin(), rest.end()));
  return best;
}

double LengthOf(const DistanceMatrices& m, const std::vector<int>& tour) {
  double length = 0;
  // Forbidden links count with their stored value of kRouteLimit or more, so the sum is a real
  // length only for an allowed tour.
  for (std::size_t t = 1; t < tour.size(); ++t) length += double(m.working(tour[t - 1], tour[t]).load());
  return length;
}

void ExpectAVisitOfEveryNode(const std::vector<int>& tour, int n, const std::string& where) {
  // Must come first: on a shorter vector the iterators and the index below could run out of range.
  // A failure leaves only this helper, and the calling test goes on.
  ASSERT_EQ(tour.size(), std::size_t(n) + 1) << where;
  EXPECT_EQ(tour.front(), 1) << where;
  EXPECT_EQ(tour.back(), 1) << where;
  std::vector<int> inner(tour.begin() + 1, tour.end() - 1);
  std::sort(inner.begin(), inner.end());
  // After sorting, the inner nodes must read 2 to n, which rules out both gaps and repeats. For n
  // = 4 the tour 1, 3, 3, 2, 1 sorts to 2, 3, 3 and fails at k = 4.
  for (int k = 2; k <= n; ++k) EXPECT_EQ(inner[std::size_t(k - 2)], k) << where;
}

struct Family {
  const char* name;
  bool symmetric;
  bool decimals;
  double forbidden;
  RandomNetworkShape::Negatives negatives = RandomNetworkShape::Negatives::None;
};

// Both random tests walk this table with one generator each, so adding or moving a row changes the
// networks drawn for the rows after it.
const Family kFamilies[] = {
    {"symmetric", true, false, 0.0},
    {"symmetric decimals", true, true, 0.0},
    {"symmetric 40% forbidden", true, false, 0.4},
    {"directed", false, false, 0.0},
    {"directed decimals", false, true, 0.0},
    {"directed 40% forbidden", false, false, 0.4},
    {"directed 70% forbidden", false, false, 0.7},
    {"directed negative links", false, false, 0.0, RandomNetworkShape::Negatives::Potentials},
};

// Eight families, seven sizes and six repetitions give 336 networks. Eight nodes is the limit here
// because brute force grows with (n - 1)!.
TEST(ExactTour, AgreesWithBruteForceUpToEightNodes) {
  std::mt19937 rng(2026);
  int found = 0, none = 0;
  for (const Family& f : kFamilies) {
    for (int n = 2; n <= 8; ++n) {
      for (int rep = 0; rep < 6; ++rep) {
        RandomNetworkShape shape{n, f.symmetric, f.decimals, f.forbidden, 0.0, f.negatives};
        const DistanceMatrices m = testing::Read(n, RandomNetwork(shape, rng));
        const std::string where = std::string(f.name) + " n=" + std::to_string(n) + " #" + std::to_string(rep);
        const std::optional<double> brute = BruteForceOptimum(m);
        const ExactTourResult exact = ExactTour(m);
        // Stops the whole test on a mismatch, since the comparisons below need both an optimum and
        // a tour.
        ASSERT_EQ(exact.found, brute.has_value()) << where;
        if (!brute) {
          ++none;
          continue;
        }
        ++found;
        // The tolerance is relative above 1 and absolute below it: an optimum of 250 allows
        // 2.5e-7, one of 0.2 allows 1e-9. The tour itself is not compared with brute force,
        // because several tours can share the best length.
        EXPECT_NEAR(exact.length, *brute, 1e-9 * std::max(1.0, std::fabs(*brute))) << where;
        ExpectAVisitOfEveryNode(exact.tourNodes, n, where);
        // Ties the reported length to the reported tour; a correct optimum paired with another
        // tour would pass the check above.
        EXPECT_NEAR(LengthOf(m, exact.tourNodes), exact.length, 1e-9 * std::max(1.0, std::fabs(*brute))) << where;
        for (std::size_t t = 1; t < exact.tourNodes.size(); ++t)
          EXPECT_TRUE(Allowed(m, exact.tourNodes[t - 1], exact.tourNodes[t])) << where << ": a forbidden link";
      }
    }
  }
  // Keeps the test from passing with hardly any network that has a tour to compare.
  EXPECT_GT(found, 100);
  EXPECT_GT(none, 5) << "the forbidden families must also give networks without any tour";
}

TEST(ExactTour, SmallNetworksAndTheFiveNodeExample) {
  // The tour by nearest insertion, A B D E C A of length 21, is also the best one.
  const DistanceMatrices five = testing::Read(5, Network(5,
                                                         {{1, 2, "2"},
                                                          {1, 3, "9"},
                                                          {1, 4, "10"},
                                                          {1, 5, "7"},
                                                          {2, 3, "6"},
                                                          {2, 4, "4"},
                                                          {2, 5, "3"},
                                                          {3, 4, "8"},
                                                          {3, 5, "5"},
                                                          {4, 5, "1"}},
                                                         true));
  // The links cost 2 + 4 + 1 + 5 + 9 = 21.
  EXPECT_EQ(ExactTour(five).length, 21);
  const ExactTourResult one = ExactTour(testing::Read(1, Network(1, {}, false)));
  EXPECT_TRUE(one.found);
  EXPECT_EQ(one.tourNodes, (std::vector<int>{1, 1}));
  EXPECT_EQ(one.length, 0);
  // The two directions have different costs, so 3 + 4 = 7 shows that each is read in the direction
  // of travel.
  const ExactTourResult two = ExactTour(testing::Read(2, Network(2, {{1, 2, "3"}, {2, 1, "4"}}, false)));
  EXPECT_EQ(two.tourNodes, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(two.length, 7);
  // Node 2 has no allowed link back to node 1, so the only possible tour fails.
  EXPECT_FALSE(ExactTour(testing::Read(2, Network(2, {{1, 2, "3"}}, false))).found);
}

// Trying every order would mean 15! tours, about 1.3 trillion, so this limit can only be met by a
// method that does not enumerate them.
TEST(ExactTour, SixteenNodesInUnderASecond) {
  std::mt19937 rng(16);
  RandomNetworkShape shape{16, false, true, 0.2};
  const DistanceMatrices m = testing::Read(16, RandomNetwork(shape, rng));
  ExactTourResult exact;
  EXPECT_LT(Milliseconds([&] { exact = ExactTour(m); }), 1000 * kSlowdown);
  ExpectAVisitOfEveryNode(exact.tourNodes, 16, "16 nodes");
}

// Each of the 224 networks is solved by insertion, exactly and by the bound, and the three results
// are compared.
TEST(TourLowerBound, NeverAboveTheOptimumNorTheInsertionTour) {
  std::mt19937 rng(7);
  int bounds = 0, proofs = 0, tight = 0;
  for (const Family& f : kFamilies) {
    for (int n : {2, 3, 4, 5, 7, 9, 12}) {
      for (int rep = 0; rep < 4; ++rep) {
        RandomNetworkShape shape{n, f.symmetric, f.decimals, f.forbidden, 0.0, f.negatives};
        const DistanceMatrices m = testing::Read(n, RandomNetwork(shape, rng));
        const std::string where = std::string(f.name) + " n=" + std::to_string(n) + " #" + std::to_string(rep);
        const TourResult tour = SalesmanTour(m);
        const bool tourAllowed = tour.status == TourResult::Status::Tour;
        const double tourLength = LengthOf(m, tour.tourNodes);
        const ExactTourResult exact = ExactTour(m);
        // The insertion length is handed over only when the tour uses allowed links; otherwise it
        // would include forbidden cells and be no length of a real tour.
        const TourBound bound = TourLowerBound(m, tourAllowed ? std::optional<double>(tourLength) : std::nullopt);
        const double slack = 1e-9 * std::max(1.0, std::fabs(exact.length));
        // Checked in one direction only: a claimed proof must agree with the exact search, but the
        // bound may return a value for a network without a tour.
        if (bound.status == TourBound::Status::NoAllowedTour) {
          ++proofs;
          EXPECT_FALSE(exact.found) << where << ": the bound proved that no tour exists";
          continue;
        }
        ++bounds;
        if (exact.found) {
          EXPECT_LE(bound.value, exact.length + slack) << where;
          // Also runs when the insertion tour is not allowed; its forbidden links then count with
          // kRouteLimit or more each.
          EXPECT_LE(exact.length, tourLength + slack) << where;
          tight += bound.value >= exact.length - slack;
        }
        // Compares the two methods directly, without relying on the result of ExactTour.
        if (tourAllowed) {
          EXPECT_LE(bound.value, tourLength + slack) << where;
        }
      }
    }
  }
  // Each network adds to either bounds or proofs. These minimums keep both branches, and the tight
  // case, from going unexercised.
  EXPECT_GT(bounds, 150);
  EXPECT_GT(proofs, 3);
  EXPECT_GT(tight, 20) << "the bound reaches the optimum on many small networks";
}

TEST(TourLowerBound, HeldKarpIsExactOnACycleAndAssignmentOnDirectedCosts) {
  // A ring A-B-C-D-E-A of cost 1 per link, every chord 10: the best 1-tree is the ring.
  std::vector<Link> links;
  // Lists each pair once with i < j; Network mirrors it below. The ring consists of the pairs with
  // j = i + 1 and the closing pair 1-5, and the other five pairs are chords.
  for (int i = 1; i <= 5; ++i)
    for (int j = i + 1; j <= 5; ++j) links.push_back({i, j, (j == i + 1 || (i == 1 && j == 5)) ? "1" : "10"});
  const DistanceMatrices ring = testing::Read(5, Network(5, links, true));
  EXPECT_TRUE(SymmetricCosts(ring));
  // Dereferencing an empty optional is undefined, so the test stops here if no bound comes back.
  ASSERT_TRUE(HeldKarpBound(ring, std::nullopt));
  EXPECT_NEAR(*HeldKarpBound(ring, std::nullopt), 5, 1e-9);

  // Directed: each node's cheapest successor, each reached once, costs 3 in all.
  const DistanceMatrices directed = testing::Read(
      3, Network(3, {{1, 2, "1"}, {2, 3, "1"}, {3, 1, "1"}, {2, 1, "5"}, {3, 2, "5"}, {1, 3, "5"}}, false));
  EXPECT_FALSE(SymmetricCosts(directed));
  ASSERT_TRUE(AssignmentBound(directed));
  // Successors 1 to 2, 2 to 3 and 3 to 1 cost 1 each and already form a tour, so the assignment
  // bound equals the optimum.
  EXPECT_EQ(*AssignmentBound(directed), 3);
  EXPECT_EQ(TourLowerBound(directed).value, 3);

  // Two parts joined by no allowed link: no tour at all.
  const DistanceMatrices parts = testing::Read(4, Network(4, {{1, 2, "1"}, {3, 4, "1"}}, true));
  EXPECT_EQ(TourLowerBound(parts).status, TourBound::Status::NoAllowedTour);
}

TEST(TourLowerBound, EveryNodeCountUpToFiftyInUnder200Milliseconds) {
  std::mt19937 rng(50);
  for (int n = 10; n <= 50; n += 10) {
    for (bool symmetric : {true, false}) {
      RandomNetworkShape shape{n, symmetric, true, 0.1};
      const DistanceMatrices m = testing::Read(n, RandomNetwork(shape, rng));
      const TourResult tour = SalesmanTour(m);
      std::optional<double> length;
      // Stays empty when the insertion tour needs a forbidden link, and the bound then runs
      // without an upper limit.
      if (tour.status == TourResult::Status::Tour) length = LengthOf(m, tour.tourNodes);
      TourBound bound;
      EXPECT_LT(Milliseconds([&] { bound = TourLowerBound(m, length); }), 200 * kSlowdown) << n;
      if (length && bound.status == TourBound::Status::Bound) {
        // The relative margin widens the limit only for a positive length; for a negative one it
        // would tighten it.
        EXPECT_LE(bound.value, *length * (1 + 1e-12)) << n;
      }
    }
  }
}

}  // namespace
}  // namespace nodra::distance

// The bipartite flow of the blocking sets against brute force on small networks:
// a feasible flow whose value is the smallest cut, the reached left nodes the
// smallest of the minimum cuts, and with unit amounts the unmatched left nodes those
// that do not fit beside the matched ones before them.
#include "workspace/math/bipartite_flow.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

namespace nodra {
namespace {

struct Network {
  int m = 0, n = 0;
  std::vector<long long> supply, demand;  // from 1
  Matrix<unsigned char> linked;
};

Network RandomNetwork(std::mt19937_64& rng, bool unit) {
  Network net;
  net.m = 1 + int(rng() % 7);
  net.n = 1 + int(rng() % 7);
  net.supply.assign(std::size_t(net.m + 1), 0);
  net.demand.assign(std::size_t(net.n + 1), 0);
  for (int i = 1; i <= net.m; ++i) net.supply[std::size_t(i)] = unit ? 1 : (long long)(rng() % 6);
  for (int j = 1; j <= net.n; ++j) net.demand[std::size_t(j)] = unit ? 1 : (long long)(rng() % 6);
  net.linked = Matrix<unsigned char>(net.m + 1, net.n + 1);
  const unsigned share = 20 + unsigned(rng() % 60);
  for (int i = 1; i <= net.m; ++i)
    for (int j = 1; j <= net.n; ++j) net.linked(i, j) = rng() % 100 < share;
  return net;
}

// The cut that puts the left nodes of `left` (a bit set) on the source side with
// every right node they are linked to.
long long CutThrough(const Network& net, unsigned left) {
  long long cut = 0;
  for (int i = 1; i <= net.m; ++i)
    if (!(left >> i & 1u)) cut += net.supply[std::size_t(i)];
  for (int j = 1; j <= net.n; ++j) {
    bool reached = false;
    for (int i = 1; i <= net.m; ++i) reached = reached || ((left >> i & 1u) && net.linked(i, j));
    if (reached) cut += net.demand[std::size_t(j)];
  }
  return cut;
}

TEST(BipartiteFlow, IsAFeasibleMaximumFlowAndReachesTheSmallestMinimumCut) {
  std::mt19937_64 rng(26);
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Network net = RandomNetwork(rng, false);
    const BipartiteFlow<long long> flow(net.supply, net.demand, net.linked);
    long long value = 0;
    for (int i = 1; i <= net.m; ++i) {
      long long sent = 0;
      for (int j = 1; j <= net.n; ++j) {
        ASSERT_GE(flow.flow(i, j), 0);
        if (!net.linked(i, j)) {
          ASSERT_EQ(flow.flow(i, j), 0);
        }
        sent += flow.flow(i, j);
      }
      ASSERT_EQ(sent + flow.unsent(i), net.supply[std::size_t(i)]);
      value += sent;
    }
    for (int j = 1; j <= net.n; ++j) {
      long long taken = 0;
      for (int i = 1; i <= net.m; ++i) taken += flow.flow(i, j);
      ASSERT_LE(taken, net.demand[std::size_t(j)]);
    }
    // The minimum cuts by brute force; the smallest is the intersection of all.
    long long least = -1;
    unsigned smallest = 0;
    for (unsigned left = 0; left < (2u << net.m); left += 2) {
      const long long cut = CutThrough(net, left);
      if (least < 0 || cut < least) {
        least = cut;
        smallest = left;
      } else if (cut == least) {
        smallest &= left;
      }
    }
    ASSERT_EQ(value, least);
    unsigned reached = 0;
    for (int i : flow.reachedFrom(flow.unemptied())) reached |= 1u << i;
    ASSERT_EQ(reached, smallest);
  }
}

TEST(BipartiteFlow, WithUnitAmountsLeavesUnmatchedWhatDoesNotFitBesideTheEarlierLeftNodes) {
  std::mt19937_64 rng(62);
  for (int round = 0; round < 3000; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Network net = RandomNetwork(rng, true);
    const BipartiteFlow<int> flow(std::vector<int>(net.supply.begin(), net.supply.end()),
                                  std::vector<int>(net.demand.begin(), net.demand.end()), net.linked);
    // Hall: a set of left nodes can be matched when each of its subsets is linked to
    // at least as many right nodes as it has members.
    auto matchable = [&](unsigned set) {
      for (unsigned sub = set; sub != 0; sub = (sub - 1) & set) {
        int partners = 0;
        for (int j = 1; j <= net.n; ++j) {
          bool linked = false;
          for (int i = 1; i <= net.m; ++i) linked = linked || ((sub >> i & 1u) && net.linked(i, j));
          partners += linked;
        }
        if (partners < std::popcount(sub)) return false;
      }
      return true;
    };
    unsigned matched = 0;
    std::vector<int> expected;
    for (int i = 1; i <= net.m; ++i) {
      if (matchable(matched | 1u << i))
        matched |= 1u << i;
      else
        expected.push_back(i);
    }
    ASSERT_EQ(flow.unemptied(), expected);
  }
}

}  // namespace
}  // namespace nodra

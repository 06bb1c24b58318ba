// The solver against LEMON's Preflow on random networks: the same value, and
// flows that respect capacities and conservation.
#include <gtest/gtest.h>
#include <lemon/preflow.h>
#include <lemon/smart_graph.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "flow/max_flow.h"
#include "support/tolerance.h"
#include "workspace/numbers.h"

namespace nodra::flow {
namespace {

// Integer and Tenths can be checked exactly through whole tenths. Wide spans too many magnitudes
// for that and is compared within a tolerance.
enum class Capacities { Integer, Tenths, Wide };

struct Family {
  const char* name;
  Capacities capacities;
  int arcPercent;  // chance of each arc
  int networks;
};

// Nodes count from 1, with 1 as the source and n as the sink; row and column 0 are unused. For
// Wide, tenths stays all zero and must not be read.
struct Network {
  int n = 0;
  Matrix<Real6> capacity;
  std::vector<std::vector<long long>> tenths;  // Integer and Tenths: capacity x 10, exactly
};

// Arcs into the source and out of the sink are generated as well, so the solver has to leave them
// without flow by itself.
Network RandomNetwork(std::mt19937_64& rng, const Family& f) {
  Network net;
  net.n = std::uniform_int_distribution<int>(2, 50)(rng);
  net.capacity = Matrix<Real6>(net.n + 1, net.n + 1);
  net.tenths.assign(std::size_t(net.n) + 1, std::vector<long long>(std::size_t(net.n) + 1, 0));
  std::uniform_int_distribution<int> percent(0, 99);
  for (int i = 1; i <= net.n; ++i)
    for (int j = 1; j <= net.n; ++j) {
      // percent gives 0 to 99, so an arcPercent of 10 accepts the ten values 0 to 9, one arc in
      // ten on average.
      if (i == j || percent(rng) >= f.arcPercent) continue;
      switch (f.capacities) {
        case Capacities::Integer: {
          // Zero is a possible draw and amounts to no arc.
          const long long c = std::uniform_int_distribution<long long>(0, 1000)(rng);
          net.capacity(i, j) = Extended(c);
          net.tenths[std::size_t(i)][std::size_t(j)] = 10 * c;
          break;
        }
        case Capacities::Tenths: {  // typed as "0.1", "2.7", ... and read as the window reads them
          const long long t = std::uniform_int_distribution<long long>(1, 40)(rng);
          // For example, t = 27 gives "2.7". The capacity goes through Real6 and may be rounded,
          // while tenths keeps the exact 27.
          const std::string text = std::to_string(t / 10) + "." + std::to_string(t % 10);
          net.capacity(i, j) = ParseNumber(text).value;
          net.tenths[std::size_t(i)][std::size_t(j)] = t;
          break;
        }
        case Capacities::Wide: {  // 1E-6 .. 1E30, a negative now and then
          const Extended mantissa = std::uniform_real_distribution<double>(1, 10)(rng);
          const int exponent = std::uniform_int_distribution<int>(-6, 30)(rng);
          // About 3 in 100 of the arcs drawn get a negative capacity, which both the soundness
          // check and the LEMON graph treat as no capacity.
          const Extended sign = percent(rng) < 3 ? -1 : 1;
          net.capacity(i, j) = sign * mantissa * std::pow(10.0L, exponent);
          break;
        }
      }
    }
  return net;
}

template <class Value>
Value LemonMaxFlow(const Network& net, auto capacityOf) {
  lemon::SmartDigraph g;
  std::vector<lemon::SmartDigraph::Node> node;
  // Node 0 is added but never connected, so that LEMON's nodes can be indexed with the same
  // numbers as the network.
  for (int i = 0; i <= net.n; ++i) node.push_back(g.addNode());
  // An ArcMap grows with its graph, so it can be created before the arcs are added.
  lemon::SmartDigraph::ArcMap<Value> cap(g);
  for (int i = 1; i <= net.n; ++i)
    for (int j = 1; j <= net.n; ++j)
      if (i != j && capacityOf(i, j) > 0) cap[g.addArc(node[std::size_t(i)], node[std::size_t(j)])] = capacityOf(i, j);
  lemon::Preflow<lemon::SmartDigraph, lemon::SmartDigraph::ArcMap<Value>> preflow(g, cap, node[1],
                                                                                  node[std::size_t(net.n)]);
  // This first phase of the algorithm is enough for the value. The flows on the arcs are not final
  // after it, so they must not be read from here.
  preflow.runMinCut();
  return preflow.flowValue();
}

// Capacities, net flows, nothing into the source or out of the sink, and
// conservation up to the one rounding of each flow to Real6.
void ExpectSoundFlows(const Network& net, const MaxFlowResult& r, const Tolerance& tol) {
  const int n = net.n;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const Extended f = r.flow(i, j), c = net.capacity(i, j);
      ASSERT_GE(f, 0) << i << "->" << j;
      // A negative capacity counts as 0, so the only flow allowed on such an arc is 0.
      ASSERT_LE(f, std::max(c, Extended(0))) << i << "->" << j;
      if (i == j || j == 1 || i == n) {
        ASSERT_EQ(f, 0) << i << "->" << j;
      }
      // Opposite arcs must come out netted: at most one of the two carries flow.
      if (f > 0) {
        ASSERT_EQ(Extended(r.flow(j, i)), 0) << "both ways " << i << "<->" << j;
      }
    }
  // The source and the sink are left out, since flow is not conserved there.
  for (int k = 2; k < n; ++k) {
    Extended in = 0, out = 0;
    for (int i = 1; i <= n; ++i) {
      in += r.flow(i, k);
      out += r.flow(k, i);
    }
    ASSERT_TRUE(tol.equal(in, out)) << "node " << k << ": in " << in << " out " << out;
  }
  Extended leaving = 0;
  for (int j = 2; j <= n; ++j) leaving += r.flow(1, j);
  ASSERT_TRUE(tol.equal(leaving, r.value));
}

// GoogleTest finds this overload by argument-dependent lookup and prints the family's name instead
// of its raw bytes.
void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

class MaxFlowOracle : public ::testing::TestWithParam<Family> {};

TEST_P(MaxFlowOracle, ValueOfPreflowAndSoundFlows) {
  const Family& f = GetParam();
  // The seed depends only on the family, so with the same standard library a failing network turns
  // up again under the same number. The generator runs on from one network to the next, so network
  // t cannot be rebuilt without drawing those before it.
  std::mt19937_64 rng(20240611u + std::uint64_t(f.arcPercent) * 7 + std::uint64_t(f.capacities));
  const Tolerance tol;
  for (int t = 0; t < f.networks; ++t) {
    const Network net = RandomNetwork(rng, f);
    SCOPED_TRACE("network " + std::to_string(t) + ", n = " + std::to_string(net.n));
    const MaxFlowResult r = SolveMaxFlow(net.n, net.capacity);
    // A fatal assertion only returns from the helper it is in. This wrapper stops the test as
    // well, before a broken result is compared further.
    ASSERT_NO_FATAL_FAILURE(ExpectSoundFlows(net, r, tol));

    if (f.capacities == Capacities::Wide) {
      const long double expected =
          LemonMaxFlow<long double>(net, [&](int i, int j) { return Extended(net.capacity(i, j)); });
      ASSERT_TRUE(tol.equal(r.value, expected)) << r.value << " vs " << expected;
      continue;
    }
    // Integers and tenths: the exact value in tenths, from integer arithmetic.
    const long long tenths =
        LemonMaxFlow<long long>(net, [&](int i, int j) { return net.tenths[std::size_t(i)][std::size_t(j)]; });
    // Compared without a tolerance: 27 tenths must give exactly 2.7.
    ASSERT_EQ(r.value, Extended(tenths) / 10) << "exact decimal value";
    // Every flow is a whole number of tenths, stored: no binary remainders moved around.
    for (int i = 1; i <= net.n; ++i)
      for (int j = 1; j <= net.n; ++j) {
        // Inside this loop f is the flow of one arc and hides the family f.
        const Extended f = r.flow(i, j);
        const Extended wholeTenths = std::round(f * 10);
        // A leftover such as 1E-12 rounds to 0 tenths and is caught here.
        ASSERT_TRUE(f == 0 || wholeTenths >= 1) << i << "->" << j << ": " << FormatNumber(f);
        // Rounding to whole tenths and storing as Real6 must give back the same flow: 2.7 becomes
        // 27, then the Real6 nearest to 2.7.
        ASSERT_EQ(f, Extended(Real6(wholeTenths / 10))) << i << "->" << j;
      }
  }
}

// The last lambda turns the family's name into the test's suffix, so names must be unique and made
// of characters valid in an identifier. The Wide families run half as many networks as the others.
INSTANTIATE_TEST_SUITE_P(RandomNetworks, MaxFlowOracle,
                         ::testing::Values(Family{"SparseIntegers", Capacities::Integer, 10, 1000},
                                           Family{"DenseIntegers", Capacities::Integer, 90, 1000},
                                           Family{"SparseTenths", Capacities::Tenths, 15, 1000},
                                           Family{"DenseTenths", Capacities::Tenths, 80, 1000},
                                           Family{"SparseWide", Capacities::Wide, 12, 500},
                                           Family{"DenseWide", Capacities::Wide, 85, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nodra::flow

/*
 * Computes a length that no closed tour over the allowed links can beat. The assignment bound
 * comes first and copes with costs that depend on direction; with symmetric costs and three or
 * more nodes a Held-Karp bound is tried too, and the larger of the two is kept. The latter
 * repeatedly builds a cheapest 1-tree and shifts node penalties towards a tree with two links per
 * node. Either stage can instead find that no tour is possible.
 */
#include "distance/tour_lower_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace nodra::distance {

namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

double AllowedCost(const DistanceMatrices& m, int i, int j) {
  if (i == j) return kNone;
  const Extended c = m.working(i, j).load();
  return c < kRouteLimit ? double(c) : kNone;
}

struct OneTree {
  bool exists = false;
  double cost = 0;          // under the penalised costs
  std::vector<int> degree;  // per node 1..n
};

// The cheapest 1-tree for the costs c(i, j) + pi[i] + pi[j]: Prim's method over
// nodes 2..n, then node 1's two cheapest links.
OneTree CheapestOneTree(const DistanceMatrices& m, const std::vector<double>& pi) {
  // Needs n >= 3, which HeldKarpBound checks. On an early return the cost and degrees are partial,
  // so the caller must look at `exists` first.
  const int n = m.n;
  OneTree tree;
  tree.degree.assign(std::size_t(n) + 1, 0);
  auto cost = [&](int i, int j) {
    const double c = AllowedCost(m, i, j);
    return c == kNone ? kNone : c + pi[std::size_t(i)] + pi[std::size_t(j)];
  };
  std::vector<double> dist(std::size_t(n) + 1, kNone);
  std::vector<int> near(std::size_t(n) + 1, 0);
  std::vector<bool> in(std::size_t(n) + 1, false);
  in[2] = true;
  for (int j = 3; j <= n; ++j) {
    dist[std::size_t(j)] = cost(2, j);
    near[std::size_t(j)] = 2;
  }
  for (int joined = 2; joined < n; ++joined) {
    int p = 0;
    for (int j = 3; j <= n; ++j)
      if (!in[std::size_t(j)] && (p == 0 || dist[std::size_t(j)] < dist[std::size_t(p)])) p = j;
    if (dist[std::size_t(p)] == kNone) return tree;  // nodes 2..n are not connected
    tree.cost += dist[std::size_t(p)];
    ++tree.degree[std::size_t(p)];
    ++tree.degree[std::size_t(near[std::size_t(p)])];
    in[std::size_t(p)] = true;
    for (int j = 3; j <= n; ++j)
      if (!in[std::size_t(j)] && cost(p, j) < dist[std::size_t(j)]) {
        dist[std::size_t(j)] = cost(p, j);
        near[std::size_t(j)] = p;
      }
  }
  int first = 0, second = 0;
  for (int j = 2; j <= n; ++j) {
    const double c = cost(1, j);
    if (c == kNone) continue;
    // The old best moves down to second place: for costs 5, 3, 4 to nodes 2, 3, 4, `first` goes 2,
    // 3 and `second` goes 2, 4.
    if (first == 0 || c < cost(1, first)) {
      second = first;
      first = j;
    } else if (second == 0 || c < cost(1, second)) {
      second = j;
    }
  }
  if (second == 0) return tree;  // node 1 has fewer than two allowed links
  tree.cost += cost(1, first) + cost(1, second);
  tree.degree[1] = 2;
  ++tree.degree[std::size_t(first)];
  ++tree.degree[std::size_t(second)];
  tree.exists = true;
  return tree;
}

}  // namespace

bool SymmetricCosts(const DistanceMatrices& m) {
  for (int i = 1; i <= m.n; ++i)
    for (int j = i + 1; j <= m.n; ++j)
      if (m.working(i, j).load() != m.working(j, i).load()) return false;
  return true;
}

// A tour leaves and enters each node once, so it is also an assignment, and the cheapest
// assignment cannot cost more. It may cost less, since it can split into several smaller cycles.
std::optional<double> AssignmentBound(const DistanceMatrices& m) {
  // The Hungarian method with potentials, one row added at a time (shortest
  // augmenting paths); forbidden pairs are never entered.
  const int n = m.n;
  std::vector<double> u(std::size_t(n) + 1, 0), v(std::size_t(n) + 1, 0);
  std::vector<int> rowOf(std::size_t(n) + 1, 0), way(std::size_t(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    // Column 0 is artificial and holds the new row while a path is sought. rowOf is 0 for a free
    // column, and reaching one ends the search.
    rowOf[0] = i;
    int j0 = 0;
    std::vector<double> minv(std::size_t(n) + 1, kNone);
    std::vector<bool> used(std::size_t(n) + 1, false);
    do {
      used[std::size_t(j0)] = true;
      const int i0 = rowOf[std::size_t(j0)];
      double delta = kNone;
      int j1 = 0;
      for (int j = 1; j <= n; ++j) {
        if (used[std::size_t(j)]) continue;
        const double c = AllowedCost(m, i0, j);
        if (c != kNone) {
          const double reduced = c - u[std::size_t(i0)] - v[std::size_t(j)];
          if (reduced < minv[std::size_t(j)]) {
            minv[std::size_t(j)] = reduced;
            way[std::size_t(j)] = j0;
          }
        }
        // This test stands outside the one above because a column forbidden to row i0 may still be
        // reachable from a row visited earlier.
        if (minv[std::size_t(j)] < delta) {
          delta = minv[std::size_t(j)];
          j1 = j;
        }
      }
      if (delta == kNone) return std::nullopt;  // row i cannot be assigned
      // Shifting by delta keeps the reduced costs of matched pairs at 0 and brings column j1
      // within reach at no further reduced cost.
      for (int j = 0; j <= n; ++j) {
        if (used[std::size_t(j)]) {
          u[std::size_t(rowOf[std::size_t(j)])] += delta;
          v[std::size_t(j)] -= delta;
        } else if (minv[std::size_t(j)] != kNone) {
          minv[std::size_t(j)] -= delta;
        }
      }
      j0 = j1;
    } while (rowOf[std::size_t(j0)] != 0);
    // Going back along `way`, each column takes over the row of the one before it, until the new
    // row has left column 0.
    do {
      const int j1 = way[std::size_t(j0)];
      rowOf[std::size_t(j0)] = rowOf[std::size_t(j1)];
      j0 = j1;
    } while (j0 != 0);
  }
  double total = 0;
  for (int j = 1; j <= n; ++j) total += AllowedCost(m, rowOf[std::size_t(j)], j);
  return total;
}

std::optional<double> HeldKarpBound(const DistanceMatrices& m, std::optional<double> upper,
                                    std::vector<double>* bestPenalties) {
  const int n = m.n;
  if (n < 3) return std::nullopt;
  std::vector<double> pi(std::size_t(n) + 1, 0);
  double best = -kNone;
  double step = 2;  // the fraction of the gap each move tries to close
  int sinceBetter = 0;
  const int iterations = 50 * n;
  for (int it = 0; it < iterations; ++it) {
    OneTree tree = CheapestOneTree(m, pi);
    if (!tree.exists) return std::nullopt;
    double penalties = 0;
    for (int i = 1; i <= n; ++i) penalties += pi[std::size_t(i)];
    // A tour uses two links at each node, so the penalties add 2 * pi[i] per node to its length;
    // taking that off turns the 1-tree's cost into a bound on the plain length.
    const double bound = tree.cost - 2 * penalties;
    // The first round is accepted outright: with best at minus infinity the tolerance is infinite,
    // their sum is not a number, and the comparison would be false.
    if (it == 0 || bound > best + 1e-12 * std::max(1.0, std::fabs(best))) {
      best = bound;
      sinceBetter = 0;
      if (bestPenalties) *bestPenalties = pi;
    } else if (++sinceBetter >= n) {
      step /= 2;
      sinceBetter = 0;
      if (step < 1e-4) break;
    }
    double norm = 0;
    for (int i = 1; i <= n; ++i) norm += double((tree.degree[std::size_t(i)] - 2) * (tree.degree[std::size_t(i)] - 2));
    if (norm == 0) break;  // every node has two links: the 1-tree is a tour, the bound is exact
    const double target = upper ? *upper : best + std::max(1.0, std::fabs(best)) * 0.05;
    const double gap = target - bound;
    if (upper && gap <= 1e-9 * std::max(1.0, std::fabs(*upper))) break;  // the known tour is optimal
    const double t = step * std::max(gap, 1e-9 * std::max(1.0, std::fabs(bound))) / norm;
    // Nodes with more than two links become dearer and those with one cheaper. Degrees 3, 1, 2, 2
    // give a norm of 2 and moves of +t, -t, 0, 0.
    for (int i = 1; i <= n; ++i) pi[std::size_t(i)] += t * (tree.degree[std::size_t(i)] - 2);
  }
  return best;
}

TourBound TourLowerBound(const DistanceMatrices& m, std::optional<double> tourLength) {
  TourBound result;
  if (m.n < 1) return result;
  // Handled apart because AllowedCost refuses the diagonal, so AssignmentBound would find no
  // assignment for a single node.
  if (m.n == 1) {
    const Extended c = m.working(1, 1).load();
    if (c < kRouteLimit)
      result.value = double(c);
    else
      result.status = TourBound::Status::NoAllowedTour;
    return result;
  }
  std::optional<double> assignment = AssignmentBound(m);
  if (!assignment) {
    result.status = TourBound::Status::NoAllowedTour;
    return result;
  }
  result.value = *assignment;
  if (m.n >= 3 && SymmetricCosts(m)) {
    std::vector<double> penalties;
    std::optional<double> heldKarp = HeldKarpBound(m, tourLength, &penalties);
    if (!heldKarp) {
      result.status = TourBound::Status::NoAllowedTour;
      return result;
    }
    if (*heldKarp >= result.value) {
      result.value = *heldKarp;
      result.penalties = std::move(penalties);
    }
  }
  return result;
}

}  // namespace nodra::distance

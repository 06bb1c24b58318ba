#include "distance/salesman_tour.h"

#include <cassert>
#include <cmath>
#include <string>

#include "workspace/numbers.h"

namespace nodra::distance {

namespace {

// The tour as a doubly linked ring over node numbers 1..n.
class Ring {
 public:
  Ring(int n, const Matrix<Real6>& working)
      : n_(n), w_(working), inTour_(std::size_t(n) + 2, false), next_(std::size_t(n) + 2, 0),
        prev_(std::size_t(n) + 2, 0) {
    inTour_[1] = true;
    next_[1] = prev_[1] = 1;
  }

  int next(int j) const { return next_[std::size_t(j)]; }

  // The outside node with the smallest cost from tour node i.
  int NearestOutside(int i) const {
    Extended m = kTourInfinity;
    int nearest = 0;
    for (int j = 1; j <= n_; ++j)
      if (!inTour_[std::size_t(j)] && cost(i, j) < m) {
        m = cost(i, j);
        nearest = j;
      }
    return nearest;
  }

  // What putting k between i and next[i] adds to the tour.
  Extended InsertionCost(int i, int k) const {
    return RoundToReal6((cost(i, k) + cost(k, next(i))) - cost(i, next(i)));
  }

  // Links k next to b: after it when the path p, b, k, q is strictly cheaper than
  // p, k, b, q, else before it.
  void InsertNode(int b, int k) {
    const int p = prev_[std::size_t(b)], q = next_[std::size_t(b)];
    Extended after = RoundToReal6((cost(p, b) + cost(b, k)) + cost(k, q));
    Extended before = RoundToReal6((cost(p, k) + cost(k, b)) + cost(b, q));
    if (after < before) {
      next_[std::size_t(k)] = q;
      prev_[std::size_t(q)] = k;
      next_[std::size_t(b)] = k;
      prev_[std::size_t(k)] = b;
    } else {
      prev_[std::size_t(k)] = p;
      next_[std::size_t(p)] = k;
      prev_[std::size_t(b)] = k;
      next_[std::size_t(k)] = b;
    }
    inTour_[std::size_t(k)] = true;
  }

  void Grow() {
    int k = 0;
    Extended best = kTourInfinity;
    for (int i = 1; i <= n_; ++i) {
      if (!inTour_[std::size_t(i)]) continue;
      int c = NearestOutside(i);
      if (c != 0 && cost(i, c) < best) {
        k = c;
        best = cost(i, c);
      }
    }
    assert(k != 0);  // every cost lies below kTourInfinity
    int b = 0;
    best = kTourInfinity;
    for (int i = 1; i <= n_; ++i) {
      if (!inTour_[std::size_t(i)]) continue;
      Extended v = InsertionCost(i, k);
      if (v < best) {
        b = i;
        best = v;
      }
    }
    InsertNode(b, k);
  }

  Extended cost(int i, int j) const { return w_(i, j).load(); }

 private:
  int n_;
  const Matrix<Real6>& w_;
  std::vector<bool> inTour_;
  std::vector<int> next_, prev_;
};

}  // namespace

TourReport SalesmanTour(const DistanceMatrices& matrices, const NodeLabels& labels) {
  const int n = matrices.n;
  Ring ring(n, matrices.working);
  for (int inserted = 0; inserted + 1 < n; ++inserted) ring.Grow();

  TourReport report;
  const std::string blanks(50, ' ');
  for (int line = 1; line <= 53; ++line) report.memo.write(line, blanks);
  report.memo.write(0, "Solución óptima o cercana al óptimo:");
  report.memo.write(2, labels.col(1));
  report.tour.push_back(1);

  int cur = 1;
  Extended total = 0;
  for (int t = 0; t < n; ++t) {
    const int to = ring.next(cur);
    const Extended c = ring.cost(cur, to);
    // Stored totals are Real6; a total past the limit is never shown, and keeping it
    // in Extended lets a tour of many forbidden links add up without overflowing.
    const Extended sum = total + c;
    total = std::fabs(sum) < kRouteLimit ? RoundToReal6(sum) : sum;
    report.memo.write(3 + t, (c > kRouteLimit ? "** " : "") + labels.col(to));
    report.tour.push_back(to);
    cur = to;
  }
  report.total = total;
  if (total < kRouteLimit) {
    report.memo.write(n + 4, "Costo= " + FormatNumber(total));
  } else {
    report.status = TourReport::Status::NoSatisfactoryTour;
    report.memo.write(1, kTourApologyLine);
  }
  return report;
}

}  // namespace nodra::distance

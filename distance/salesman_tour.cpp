/*
 * Builds a closed tour as a ring of next and prev links that starts with node 1 alone and takes in
 * one node per round. Each round chooses the outside node nearest to the ring, finds the ring node
 * after which it adds least, and links it on the cheaper side of that node. The object keeps the
 * ring between calls, so rounds can be run singly or all together; the result is then read by
 * walking the finished ring.
 */
#include "distance/salesman_tour.h"

#include <cassert>
#include <cmath>

namespace nodra::distance {

// w_ refers to the caller's matrix, which must outlive this object.
NearestInsertionTour::NearestInsertionTour(const DistanceMatrices& matrices)
    : n_(matrices.n),
      w_(matrices.working),
      inTour_(std::size_t(n_) + 2, false),
      next_(std::size_t(n_) + 2, 0),
      prev_(std::size_t(n_) + 2, 0) {
  inTour_[1] = true;
  next_[1] = prev_[1] = 1;
}

int NearestInsertionTour::nearestOutside(int i) const {
  Extended m = kTourInfinity;
  int nearest = 0;
  for (int j = 1; j <= n_; ++j)
    if (!inTour_[std::size_t(j)] && cost(i, j) < m) {
      m = cost(i, j);
      nearest = j;
    }
  return nearest;
}

NearestInsertionTour::Choice NearestInsertionTour::chooseNode() const {
  Choice choice;
  Extended best = kTourInfinity;
  for (int i = 1; i <= n_; ++i) {
    if (!inTour_[std::size_t(i)]) continue;
    int c = nearestOutside(i);
    if (c != 0 && cost(i, c) < best) {
      choice = {c, i};
      best = cost(i, c);
    }
  }
  assert(choice.node != 0);  // every cost lies below kTourInfinity
  return choice;
}

// With cost(i, k) = 4, cost(k, next(i)) = 5 and cost(i, next(i)) = 6 the tour grows by 4 + 5 - 6 =
// 3.
Extended NearestInsertionTour::insertionCost(int i, int k) const {
  return RoundToReal6((cost(i, k) + cost(k, next(i))) - cost(i, next(i)));
}

int NearestInsertionTour::choosePlace(int k) const {
  int b = 0;
  Extended best = kTourInfinity;
  for (int i = 1; i <= n_; ++i) {
    if (!inTour_[std::size_t(i)]) continue;
    Extended v = insertionCost(i, k);
    if (v < best) {
      b = i;
      best = v;
    }
  }
  return b;
}

void NearestInsertionTour::insert(int b, int k) {
  // Both neighbours are read before any relinking. While node 1 is alone, p, b and q are all 1,
  // and either branch below makes the same ring of two nodes.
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
  ++inserted_;
}

Insertion NearestInsertionTour::insertNext() {
  const Choice choice = chooseNode();
  insert(choosePlace(choice.node), choice.node);
  Insertion step;
  step.node = choice.node;
  step.nearestTo = choice.from;
  step.distance = cost(choice.from, choice.node);
  // The neighbours are read back from the ring because insert decides on which side of the chosen
  // place the node goes.
  step.after = prev(choice.node);
  step.before = next(choice.node);
  step.change =
      RoundToReal6((cost(step.after, step.node) + cost(step.node, step.before)) - cost(step.after, step.before));
  step.tourSoFar = tourNodes();
  return step;
}

void NearestInsertionTour::run(std::vector<Insertion>* trace) {
  while (!done()) {
    if (trace) {
      trace->push_back(insertNext());
    } else {
      const Choice choice = chooseNode();
      insert(choosePlace(choice.node), choice.node);
    }
  }
}

std::vector<int> NearestInsertionTour::tourNodes() const {
  std::vector<int> tour{1};
  int cur = 1;
  do {
    // The size test bounds the walk to n_ steps. With a single node the tour is 1, 1.
    cur = next(cur);
    tour.push_back(cur);
  } while (cur != 1 && int(tour.size()) <= n_);
  return tour;
}

TourResult NearestInsertionTour::result() const {
  TourResult result;
  result.tourNodes.push_back(1);
  int cur = 1;
  Extended total = 0;
  // Exactly n_ links are followed, so done() must hold first; on a smaller ring the walk would
  // pass node 1 and repeat links.
  for (int t = 0; t < n_; ++t) {
    const int to = next(cur);
    const Extended c = cost(cur, to);
    // Stored totals are Real6; a total past the limit is never shown, and keeping it
    // in Extended lets a tour of many forbidden links add up without overflowing.
    const Extended sum = total + c;
    total = std::fabs(sum) < kRouteLimit ? RoundToReal6(sum) : sum;
    result.tourNodes.push_back(to);
    result.linkForbidden.push_back(c > kRouteLimit);
    cur = to;
  }
  result.total = total;
  if (!(total < kRouteLimit)) result.status = TourResult::Status::NoSatisfactoryTour;
  return result;
}

TourResult SalesmanTour(const DistanceMatrices& matrices, std::vector<Insertion>* trace) {
  NearestInsertionTour method(matrices);
  method.run(trace);
  return method.result();
}

}  // namespace nodra::distance

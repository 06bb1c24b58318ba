#pragma once
// A maximum flow in a bipartite network, for the sets that block every plan of a
// problem with forbidden pairs: a source gives left node i up to supply[i], a left
// node sends any amount to the right nodes it is linked to, and right node j passes
// up to demand[j] to a sink.
//
//   BipartiteFlow<int> flow(supply, demand, linked);   // [1..m], [1..n], linked(i, j)
//   std::vector<int> blocked = flow.reachedFrom(flow.unemptied());
//
// The left nodes are filled one at a time, in order, each as far as the network lets
// it. With supplies and demands of 1 this is a maximum matching whose unmatched left
// nodes are those that cannot be matched together with the matched ones before them.
// The left nodes the unemptied ones reach are the same for every maximum flow: the
// left side of the smallest minimum cut, whose total supply exceeds what their
// partners take when some supply stays unsent.
//
// Running time: each augmenting path is a breadth-first search in O(m n); each path
// empties a left node's supply, fills a right node's demand or cancels a flow.
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "workspace/matrix.h"

namespace nodra {

template <class Amount>
class BipartiteFlow {
 public:
  // supply [1..m], demand [1..n], linked (m + 1) x (n + 1) from 1; index 0 unused.
  BipartiteFlow(std::vector<Amount> supply, std::vector<Amount> demand, Matrix<unsigned char> linked)
      : m_(int(supply.size()) - 1),
        n_(int(demand.size()) - 1),
        linked_(std::move(linked)),
        unsent_(std::move(supply)),
        spare_(std::move(demand)),
        flow_(m_ + 1, n_ + 1) {
    for (int i = 1; i <= m_; ++i)
      while (unsent_[std::size_t(i)] > 0 && augmentFrom(i)) {
      }
  }

  // The part of left node i's supply the flow leaves at the source.
  const Amount& unsent(int i) const { return unsent_[std::size_t(i)]; }
  const Amount& flow(int i, int j) const { return flow_(i, j); }

  // The left nodes with supply left, increasing.
  std::vector<int> unemptied() const {
    std::vector<int> nodes;
    for (int i = 1; i <= m_; ++i)
      if (unsent_[std::size_t(i)] > 0) nodes.push_back(i);
    return nodes;
  }

  // The left nodes `starts` reach in the residual network (left to a linked right
  // node, right back to a left node whose flow it takes), increasing; starts included.
  std::vector<int> reachedFrom(const std::vector<int>& starts) const {
    std::vector<int> leftFrom(std::size_t(m_ + 1), -1), rightFrom(std::size_t(n_ + 1), -1);
    search(starts, false, leftFrom, rightFrom);
    std::vector<int> reached;
    for (int i = 1; i <= m_; ++i)
      if (leftFrom[std::size_t(i)] >= 0) reached.push_back(i);
    return reached;
  }

 private:
  // Breadth-first search from `starts`: leftFrom[i] the right node left node i was
  // reached from (0 for a start), rightFrom[j] the left node right node j was reached
  // from; -1 for a node not reached. With `toSink`, stops at the first right node
  // with spare demand and returns it; 0 when it reaches none.
  int search(const std::vector<int>& starts, bool toSink, std::vector<int>& leftFrom,
             std::vector<int>& rightFrom) const {
    std::deque<int> queue;
    for (int i : starts) leftFrom[std::size_t(i)] = 0, queue.push_back(i);
    while (!queue.empty()) {
      const int i = queue.front();
      queue.pop_front();
      for (int j = 1; j <= n_; ++j) {
        if (!linked_(i, j) || rightFrom[std::size_t(j)] >= 0) continue;
        rightFrom[std::size_t(j)] = i;
        if (toSink && spare_[std::size_t(j)] > 0) return j;
        for (int k = 1; k <= m_; ++k)
          if (leftFrom[std::size_t(k)] < 0 && flow_(k, j) > 0) leftFrom[std::size_t(k)] = j, queue.push_back(k);
      }
    }
    return 0;
  }

  // One shortest augmenting path from left node `start`, if there is one.
  bool augmentFrom(int start) {
    std::vector<int> leftFrom(std::size_t(m_ + 1), -1), rightFrom(std::size_t(n_ + 1), -1);
    const int end = search({start}, true, leftFrom, rightFrom);
    if (end == 0) return false;
    // The path back from the sink, and the amount it carries.
    Amount amount = spare_[std::size_t(end)];
    for (int j = end;;) {
      const int i = rightFrom[std::size_t(j)];
      const int back = leftFrom[std::size_t(i)];
      if (back == 0) {
        amount = std::min(amount, unsent_[std::size_t(i)]);
        break;
      }
      amount = std::min(amount, flow_(i, back));
      j = back;
    }
    spare_[std::size_t(end)] -= amount;
    for (int j = end;;) {
      const int i = rightFrom[std::size_t(j)];
      flow_(i, j) += amount;
      const int back = leftFrom[std::size_t(i)];
      if (back == 0) {
        unsent_[std::size_t(i)] -= amount;
        break;
      }
      flow_(i, back) -= amount;
      j = back;
    }
    return true;
  }

  int m_, n_;
  Matrix<unsigned char> linked_;
  std::vector<Amount> unsent_, spare_;
  Matrix<Amount> flow_;
};

}  // namespace nodra

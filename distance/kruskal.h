#pragma once
// Kruskal's method for a minimum spanning tree over the working matrix of a
// symmetric grid: the allowed links in order of cost (ties: the lower first node,
// then the lower second node), each added when it joins two different parts and
// discarded when it would close a cycle, until n - 1 links are added or none is
// left (then the allowed links do not connect all nodes). One object, its phases
// as member functions, used by the steps and by the tests alike.
//
//   Kruskal k(matrices);
//   k.run();                 // or: k.init(); while (k.considerNext()) {}
//   for (const KruskalStep& s : k.steps()) use(s.first, s.second, s.added);
//   k.length(); k.connected(); k.partsAfter(step);
//
// O(n^2 log n) for the order, then almost constant time per link.
#include <vector>

#include "distance/distance_matrices.h"
#include "workspace/real6.h"

namespace nodra::distance {

struct KruskalStep {
  int first = 0, second = 0;  // first < second
  Extended cost = 0;          // as the working matrix holds it
  bool added = false;         // else discarded: it would close a cycle
};

class Kruskal {
 public:
  explicit Kruskal(const DistanceMatrices& matrices) : matrices_(matrices) {}

  // Orders the allowed links; every node its own part.
  void init();
  // Considers the next link in order; false once the tree is complete or no link is left.
  bool considerNext();
  void run();

  const std::vector<KruskalStep>& steps() const { return steps_; }
  int n() const { return matrices_.n; }
  // The sum of the links added.
  Extended length() const { return length_; }
  bool connected() const { return added_ == matrices_.n - 1; }
  // The parts (components) after the first `count` steps, each in node order, by their lowest node.
  std::vector<std::vector<int>> partsAfter(int count) const;

 private:
  const DistanceMatrices& matrices_;
  std::vector<KruskalStep> order_;  // every allowed link, in the order considered
  std::size_t next_ = 0;
  std::vector<int> parent_;  // union-find over nodes 1..n
  std::vector<KruskalStep> steps_;
  Extended length_ = 0;
  int added_ = 0;

  int findRoot(int v);
};

}  // namespace nodra::distance

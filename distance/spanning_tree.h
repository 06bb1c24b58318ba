#pragma once
// A minimum spanning tree grown from node 1 by Prim's method over the working
// matrix of a symmetric grid. Links are listed in the order they join the tree,
// each as the new node and its neighbour in the tree; among equally cheap nodes
// the lowest-numbered joins first, and an equal cost keeps the neighbour found
// first.
//
//   SpanningTreeResult tree = SpanningTree(matrices);
//   for (const TreeLink& l : tree.links) use(l.node, l.neighbour, l.forbidden);
//   tree.length;   // the allowed links only
//   std::vector<PrimStep> steps; SpanningTree(matrices, &steps);   // with its trace
//
// When the allowed links do not connect all nodes no spanning tree exists: the
// tree still joins every node, taking forbidden links where it must; they are
// flagged and not counted. O(n^2).
#include <vector>

#include "distance/distance_matrices.h"
#include "workspace/real6.h"

namespace nodra::distance {

struct TreeLink {
  int node = 0;       // joins the tree by this link
  int neighbour = 0;  // the tree node at its other end
  bool forbidden = false;
};

struct SpanningTreeResult {
  enum class Status {
    Tree,
    Disconnected,  // some link had to be forbidden: no spanning tree
  };
  Status status = Status::Tree;
  std::vector<TreeLink> links;  // in joining order, n - 1 of them
  Extended length = 0;          // sum of the allowed links, Real6-exact
};

// One step of the method as it ran: every node outside the tree with its
// cheapest link into the tree (before the choice), and the link taken.
struct PrimStep {
  struct Candidate {
    int node = 0;
    int neighbour = 0;
    Extended cost = 0;
  };
  std::vector<Candidate> candidates;  // by node number
  TreeLink link;
  Extended cost = 0;  // of the link taken, as the working matrix holds it
};

// `trace`, when given, receives one step per link.
SpanningTreeResult SpanningTree(const DistanceMatrices& matrices, std::vector<PrimStep>* trace = nullptr);

}  // namespace nodra::distance

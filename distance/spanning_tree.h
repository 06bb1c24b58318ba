#pragma once
// The "Árbol de mínima expansión" model: a minimum spanning tree grown from node 1
// by Prim's method over the working matrix of a symmetric grid. The report lists
// the links in the order they join the tree ("C-B": the new node, then its tree
// neighbour) under the line "Longitud del árbol: " and the total length.
//
//   if (!symmetricSelected) { select "Simétrica"; show(kTreeNeedsSymmetricMessage); }
//   MatrixRead read = ReadDistanceMatrix(n, cellOfCostos);   // read after the switch
//   TreeReport report = SpanningTree(read.matrices, NodeLabels(n, cellOfCostos));
//
// When the allowed links do not connect all nodes no spanning tree exists: the
// tree still joins every node, the links it had to take through forbidden cells are
// marked "** ", none of them is counted, and line 0 says that the network is not
// connected instead of giving a length. O(n^2).
#include <vector>

#include "distance/distance_matrix.h"
#include "distance/result_memo.h"
#include "workspace/real6.h"

namespace nodra::distance {

inline constexpr const char* kTreeNeedsSymmetricMessage =
    "En el árbol de mínima expansión la matriz debe ser simétrica";
inline constexpr const char* kTreeDisconnectedLine =
    "Lo siento, la red no es conexa: no existe un árbol de mínima expansión";

struct TreeLink {
  int node = 0;       // joins the tree by this link
  int neighbour = 0;  // the tree node at its other end
  bool forbidden = false;
};

struct TreeReport {
  enum class Status {
    Tree,
    Disconnected,  // some link had to be forbidden: no spanning tree
  };
  Status status = Status::Tree;
  ResultMemo memo;
  std::vector<TreeLink> links;  // in joining order, memo lines 2..n
  Extended length = 0;          // sum of the allowed links, Real6-exact
};

TreeReport SpanningTree(const DistanceMatrices& matrices, const NodeLabels& labels);

}  // namespace nodra::distance

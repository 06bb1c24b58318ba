#pragma once
// A lower bound on the length of every closed tour through all nodes that uses
// allowed links only (costs below kRouteLimit in the working matrix).
//
// - Symmetric costs: the Held-Karp bound, the best 1-tree (a spanning tree of
//   nodes 2..n plus the two cheapest links of node 1) under node penalties found
//   by subgradient optimisation; every tour is a 1-tree in which each node has
//   two links, so no tour is shorter than any 1-tree minus twice the penalties.
// - Any costs: the assignment relaxation, the cheapest choice of one successor
//   per node, each node reached once (a tour is such a choice). For symmetric
//   costs the larger of the two bounds is given.
//
//   TourBound b = TourLowerBound(matrices, tourLength);   // tourLength: a known tour, or none
//   if (b.status == TourBound::Status::Bound) use(b.value);
//
// O(n^3) for the assignment; the subgradient loop makes at most 50 n 1-trees of
// O(n^2) each: a few milliseconds at 50 nodes.
#include <optional>
#include <vector>

#include "distance/distance_matrices.h"

namespace nodra::distance {

struct TourBound {
  enum class Status {
    Bound,
    NoAllowedTour,  // the allowed links admit no tour at all: a proof, not a guess
  };
  Status status = Status::Bound;
  double value = 0;
  // When the Held-Karp bound is the one given: the node penalties pi[1..n] of the
  // 1-tree that gives it (index 0 unused); empty otherwise.
  std::vector<double> penalties;
};

// True when every link costs the same both ways.
bool SymmetricCosts(const DistanceMatrices& matrices);

// The assignment relaxation alone; nullopt when no assignment avoids the
// forbidden links (and so no tour does).
std::optional<double> AssignmentBound(const DistanceMatrices& matrices);

// The Held-Karp 1-tree bound alone, for symmetric costs; nullopt when no 1-tree
// exists over the allowed links (and so no tour). `upper`, the length of a known
// tour, steers the step sizes.
// `penalties`, when given, receives the node penalties of the best 1-tree found.
std::optional<double> HeldKarpBound(const DistanceMatrices& matrices, std::optional<double> upper,
                                    std::vector<double>* penalties = nullptr);

// `tourLength` is the length of a tour over allowed links, when one is known.
TourBound TourLowerBound(const DistanceMatrices& matrices, std::optional<double> tourLength = std::nullopt);

}  // namespace nodra::distance

#pragma once
// The practice of the minimum spanning tree, one question per link the method adds
// ("D-A" or "A-D": a link of the tree has no direction):
// - Prim: any link that is cheapest between the tree and the other nodes is right;
//   when no allowed link leaves the tree the answer is «ninguno», and the method
//   takes a forbidden one, as the report lists it;
// - Kruskal: any cheapest link that closes no cycle is right; «ninguno» when no
//   allowed link joins two parts (the network is not connected) ends it.
// The practice goes on from the student's link; it ends with the cut property
// that proves the tree shortest, or with the parts of a network not connected.
//
//   auto engine = MakePrimPractice(context);   // practice_context.h
//   engine->check("B-A");
//
// Checking and going on are O(n^2) (Kruskal's first question orders the links, O(n^2 log n)).
#include <memory>

#include "distance/practice_context.h"
#include "workspace/practice.h"

namespace nodra::distance {

std::unique_ptr<PracticeEngine> MakePrimPractice(std::shared_ptr<const PracticeContext> context);
std::unique_ptr<PracticeEngine> MakeKruskalPractice(std::shared_ptr<const PracticeContext> context);

}  // namespace nodra::distance

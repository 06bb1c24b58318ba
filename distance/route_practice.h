#pragma once
// The practice of the shortest routes, one question per step of the method:
// - Floyd: for each intermediate node, the cells whose distance improves through
//   it, with their new distances ("A-C 7; B-D 9", in any order; with symmetric
//   costs a cell and its mirror are named once); it ends with the routes from the
//   origin and the inequalities that prove them shortest, or with the negative
//   cycle that stopped the method;
// - Dijkstra: the next node fixed and its label; any node of least temporary label
//   is right, and the practice goes on from the one the student fixed; it ends with
//   d[·] and the inequalities. With a negative cost Dijkstra does not apply: the
//   practice says so and asks Floyd's questions.
//
//   auto engine = MakeDijkstraPractice(context);   // practice_context.h
//   engine->check("C 7");
//
// Checking is O(n^2), going on O(n^2) (Floyd: O(n^2) per intermediate node).
#include <memory>

#include "distance/practice_context.h"
#include "workspace/practice.h"

namespace nodra::distance {

std::unique_ptr<PracticeEngine> MakeFloydPractice(std::shared_ptr<const PracticeContext> context);
std::unique_ptr<PracticeEngine> MakeDijkstraPractice(std::shared_ptr<const PracticeContext> context);

}  // namespace nodra::distance

#pragma once
// The practice of the salesman tour, one question per step of the method, then the
// tour's length:
// - insertion (nearest, cheapest, farthest): the node that goes in and the two tour
//   nodes it goes between ("D entre A y C"); cheapest and farthest insertion first
//   ask for the node the tour starts with beside node 1;
// - nearest neighbour: the node the tour goes to next;
// - 2-opt, from the window's tour: the two links exchanged ("A-B y D-E"), or
//   «ninguno» once no exchange shortens the tour.
// Every tie of the method's rule is right, and the practice goes on from the
// student's choice. It ends with the tour's lower bound, for up to 16 nodes its
// exact optimum, and how far above it the tour can be.
//
//   auto engine = MakeInsertionPractice(context, TourPracticeRule::NearestInsertion);
//   engine->check("C entre A y B");
//
// Checking and going on are O(n^2) (2-opt: O(n^3), its best exchange).
#include <memory>

#include "distance/practice_context.h"
#include "workspace/practice.h"

namespace nodra::distance {

enum class TourPracticeRule { NearestInsertion, CheapestInsertion, FarthestInsertion };

std::unique_ptr<PracticeEngine> MakeInsertionPractice(std::shared_ptr<const PracticeContext> context,
                                                      TourPracticeRule rule);
std::unique_ptr<PracticeEngine> MakeNearestNeighbourPractice(std::shared_ptr<const PracticeContext> context);
// `start`: the tour 2-opt improves (node 1, ..., node 1), the window's.
std::unique_ptr<PracticeEngine> MakeTwoOptPractice(std::shared_ptr<const PracticeContext> context,
                                                   std::vector<int> start);

}  // namespace nodra::distance

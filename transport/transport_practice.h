#pragma once
// The practice of the transportation steps (workspace/practice.h): the student gives
// the amounts of the start (the corner, least cost, Vogel or Russell) cell by cell, the
// cell named by the rule, and its total; then, every iteration, the potentials u and v
// (u of the first origin 0), whether the plan is optimal and, while it is not, the
// entering cell (any that lowers the working cost), its loop with the signs, θ, the
// leaving cell (any giving cell that reaches 0) and the new total. The
// practice goes on from the student's choices as the method would, in the exact
// decimals of the steps, and ends with their proof of optimality.
//
//   std::unique_ptr<PracticeEngine> e = MakeTransportPractice(solved, solution, StartRule::Vogel);
//   PracticeSession session(std::move(e));   // "Pregunta 1: ¿Cuánto recibe la celda (Orig 1, Dest 1) ...?"
//
// Every answer is checked in O(m n) (a pivot O((m + n)^2)); the steps so far are built
// when shown.
#include <memory>

#include "transport/start_rules.h"
#include "transport/transport_solver.h"
#include "transport/transport_steps.h"
#include "workspace/practice.h"

namespace nodra::transport {

// The practice of the steps of `problem` (solved by the window as `solution`) from
// the start `rule`; null when its numbers have no decimal on a common scale, so that
// the steps cannot count them exactly.
std::unique_ptr<PracticeEngine> MakeTransportPractice(std::shared_ptr<const SolvedTransportProblem> problem,
                                                      std::shared_ptr<const TransportSolution> solution,
                                                      StartRule rule = StartRule::NorthWestCorner);

}  // namespace nodra::transport

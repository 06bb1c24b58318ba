#pragma once
// Transportation problem: given m origins with supplies s_i > 0, n destinations with
// demands d_j > 0 and sum s = sum d, and a working cost G_ij per unit on every route,
// find shipments x_ij >= 0 with row sums s_i and column sums d_j of least total
// working cost; then report the shipments rounded to thousandths, their value with
// the costs as typed (C), and whether some shipment uses a forbidden route.
//
//   TransportInput in = ReadTransport(cell, rowCount, colCount, objective);
//   TransportSolution s = SolveTransport(in.problem);
//   if (s.status == TransportStatus::Optimal) Show(s.thousandths, s.value);
//
// The method is the one the window teaches: amounts perturbed by 1E-7, the north-west
// corner, potentials and stepping-stone loops on stored reals (Real6). Where stored
// reals cannot carry it (a zero among the corner routes, potentials the basis does not
// determine, an entering route that closes no loop, a tie for the leaving route, a
// basis seen before, the pivot cap), and when its plan ships over a forbidden route,
// the same method goes on with exact numbers (transport/exact_numbers.h): perturbation
// symbolic, forbidden routes dearer than any plan that avoids them. It starts from the
// stored method's last basis when that basis is a feasible start for the exact amounts,
// else from the north-west corner. Where the stored method is sound both give the same
// pivots, shipments and value.
//
// Running time: O(m n) per pivot (potentials along the basis tree, every reduced cost,
// the loop); at most kPivotCapPerRoute * m * n pivots on stored reals, then the exact
// method, whose pivot count is finite (it cannot cycle) but, as for every simplex
// method, not polynomially bounded; in practice about 3 (m + n) pivots (some 280, and
// under 10 ms, at 48 x 48).
#include <vector>

#include "transport/transport_problem.h"
#include "workspace/matrix.h"
#include "workspace/real6.h"

namespace nodra::transport {

// The perturbation of the amounts, in extended precision.
inline constexpr Extended kEpsilon = 1E-7L;

// Pivots allowed to the method on stored reals, per route.
inline constexpr int kPivotCapPerRoute = 4;

enum class TransportStatus {
  Optimal,     // shipments, value: the plan of least working cost
  Infeasible,  // every plan ships over a forbidden route
};

// Why the exact method solved the problem; None when the stored method's plan stands.
enum class ExactReason {
  None,
  ZeroCornerCell,
  BasisUndetermined,
  NoLoop,
  LeavingTie,
  RepeatedBasis,
  PivotCap,
  ForbiddenShipment,
};

struct TransportSolution {
  TransportStatus status = TransportStatus::Optimal;
  int m = 0;
  int n = 0;
  Matrix<Extended> thousandths;  // [1..m][1..n]: shipments x 1000, rounded half to even
  Matrix<Real6> X;               // [1..m][1..n]: thousandths / 1000, stored
  Real6 value;                   // sum of X[i][j] * C[i][j], stored after each addition
  int pivots = 0;                // pivots of the method on stored reals
  ExactReason exactReason = ExactReason::None;
  int exactPivots = 0;  // pivots of the exact method, when it ran

  Extended shipment(int i, int j) const { return thousandths(i, j) / 1000; }
};

struct SolveLimits {
  int pivotCap = -1;  // pivots on stored reals; -1: kPivotCapPerRoute * m * n
};

struct TransportTrace;

// Throws RunTimeError when a stored real overflows. With `trace`, records what the
// method did there (transport/transport_trace.h); the result is the same.
TransportSolution SolveTransport(const TransportProblem& problem, SolveLimits limits = {},
                                 TransportTrace* trace = nullptr);

// The steps, as SolveTransport runs them.

// supply[i] += epsilon for every origin, demand[n] += m epsilon, each stored as Real6
// (Stored is Real6 or StoredReal).
template <class Stored>
void PerturbAmounts(std::vector<Stored>& supply, std::vector<Stored>& demand, int m, int n) {
  for (int i = 1; i <= m; ++i) supply[i] = supply[i] + kEpsilon;
  demand[n] = demand[n] + Extended(m) * kEpsilon;
}

// The nearest integer, halves to the even one; no range limit.
Extended RoundHalfEven(Extended x);

struct FinishedPlan {
  Matrix<Extended> thousandths;
  Matrix<Real6> X;
  Real6 value;
  bool infeasible = false;  // a forbidden route carries a shipment after rounding
};

// Rounds the shipments to thousandths, adds up the value with the costs as typed and
// gives the verdict.
FinishedPlan FinishPlan(const Matrix<Extended>& shipments, const TransportProblem& problem);

}  // namespace nodra::transport

/*
 * Chains reading, solving and presenting for one transportation problem. A read that does not come
 * back Ready returns at once, with the reason in the input and the solution and results still at
 * their defaults.
 */
#include "transport/transport_calculation.h"

namespace nodra::transport {

TransportCalculation CalculateTransport(const CostsGrid& grid, int rowCount, int colCount, Objective objective,
                                        const std::function<void(int colCount, int rowCount)>& sizeSolution) {
  TransportCalculation calc;
  calc.input = ReadTransportInput(grid, rowCount, colCount, objective);
  if (calc.input.status != InputStatus::Ready) return calc;
  const TransportProblem& problem = calc.input.problem;
  if (sizeSolution) sizeSolution(problem.n + 1, problem.m + 1);
  calc.solution = SolveTransport(problem);
  calc.results = PresentTransportResults(calc.solution, grid.read);
  return calc;
}

}  // namespace nodra::transport

#pragma once
// The steps of a transportation calculation as a student follows them: the table as
// read (the dummy, where its costs come from, the forbidden routes), the start (the
// north-west corner or, as a course chooses, least cost, Vogel or Russell, each
// allocation a step with the rule's table), every pivot of the stepping-stone method
// (potentials in the margins, u + v - G in the non-basic cells, the entering cell, the
// loop with its + and -, θ, the leaving cell, the new tableau and its total), where
// the method went on with exact numbers and why, and the certificate: the final
// potentials in exact decimals with the reduced costs that prove the plan optimal (or,
// without a plan, the origins or destinations that block every one).
//
//   TransportTrace trace;
//   TransportSolution s = SolveTransport(solved.problem, {}, &trace);
//   StepsDocument doc = BuildTransportSteps(solved, s, std::move(trace));
#include <memory>
#include <string>
#include <vector>

#include "transport/costs_grid.h"
#include "transport/started_run.h"
#include "transport/transport_problem.h"
#include "transport/transport_solver.h"
#include "transport/transport_trace.h"
#include "workspace/matrix.h"
#include "workspace/steps_document.h"

namespace nodra::transport {

// The problem a Calculate solved, with its texts as typed then.
struct SolvedTransportProblem {
  TransportProblem problem;
  int visibleOrigins = 0, visibleDestinations = 0;           // the grid's, without a dummy
  std::vector<std::string> originNames;                      // [1..m] as the steps name them
  std::vector<std::string> destinationNames;                 // [1..n]
  std::vector<std::string> originLabels, destinationLabels;  // [1..m], [1..n] as typed
  std::vector<std::string> supplyTexts, demandTexts;         // as typed; a dummy's amount its number
  Matrix<std::string> costTexts;                             // [1..m][1..n] as typed
};

// Reads the texts of a problem ReadTransport accepted, from the same grid.
SolvedTransportProblem RecordSolvedTransport(const TransportProblem& problem, const CellReader& cell);

// A label as the steps write it: the label, or "fila i" ("columna j") when it is
// empty or another of the same kind has it too.
std::vector<std::string> StepNames(const std::vector<std::string>& labels, const char* kind);

// The tableau of one run of the method after its first `pivots` pivots: the basic
// cells and their amounts (the perturbation in them), the potentials of the test
// after them.
struct Tableau {
  Matrix<std::uint8_t> basic;
  Matrix<Extended> amount;
  std::vector<PotentialRecord> potential;  // [1..m + n]
};
Tableau TableauAfter(const SolvedTransportProblem& problem, const MethodRun& run, int pivots);

// The run's total (sum of amount x working cost, amounts rounded to thousandths as
// shown, exact in a decimal run): `forbidden` units of forbidden routes (a run that
// counts them as M), `value` over the allowed routes, and where forbidden routes cost
// their penalty, that penalty and the units it is paid on apart.
struct Total {
  Extended forbidden = 0;
  Extended value = 0;
  Extended penalty = 0;
  Extended penaltyUnits = 0;
};
Total TotalOf(const SolvedTransportProblem& problem, const MethodRun& run, const Tableau& t);

// The name of a start in the steps' titles: "esquina noroeste", "Vogel".
const char* StartRuleName(StartRule rule);
// A start by its --metodo word ("costo-minimo", "vogel", "russell"); else the corner.
StartRule StartRuleOf(const std::string& method);

struct StepsRuns;

// What step `step` of the document shows of the method; -1 (and the last step) the
// solution.
struct StepView {
  const MethodRun* run = nullptr;      // the run whose tableau is shown; none: the table as read, the solution
  int pivots = 0;                      // that run's pivots made before the step
  const PivotRecord* pivot = nullptr;  // the pivot the step makes
  const StartTrace* start = nullptr;   // an allocation of the start: the start
  int allocation = -1;                 // and its index (the ones before it are made)
  bool final = false;                  // the solution (or why there is none)
  std::string title;                   // the step's title
};
StepView ViewOfStep(const StepsRuns& runs, TransportStatus status, int step);

// The runs the steps show: the method in exact decimals (transport/decimal_run.h), on
// the penalty and then, when that plan still ships over a forbidden route, with M;
// the window's runs as traced when some number has no decimal on a common scale.
// From another start than the corner (transport/started_run.h), its allocations
// first; when its numbers have no common decimal scale, the corner's steps.
struct StepsRuns {
  TransportTrace trace;
  StartRule rule = StartRule::NorthWestCorner;  // the start the steps show
  bool ruleRefused = false;                     // another start was asked for but cannot be shown exactly
  StartTrace start;                             // its allocations (none for the corner)
  bool decimal = false;
  std::vector<std::vector<std::vector<Route>>> ties;  // [run][pivot]: giving routes left basic at 0
  Matrix<Extended> shipments;                         // the decimal plan, [1..m][1..n]
  std::string penalty;                                // the forbidden routes' working cost, exactly
};
StepsRuns RunsForSteps(const TransportProblem& problem, const TransportTrace& window,
                       StartRule rule = StartRule::NorthWestCorner);

StepsDocument BuildTransportSteps(const std::shared_ptr<const SolvedTransportProblem>& problem,
                                  std::shared_ptr<const TransportSolution> solution,
                                  const std::shared_ptr<const TransportTrace>& trace,
                                  StartRule rule = StartRule::NorthWestCorner);
// The steps of runs made elsewhere (a practice's, with the student's choices in them).
StepsDocument BuildTransportStepsOfRuns(const std::shared_ptr<const SolvedTransportProblem>& problem,
                                        std::shared_ptr<const TransportSolution> solution,
                                        const std::shared_ptr<const StepsRuns>& runs);
inline StepsDocument BuildTransportSteps(const SolvedTransportProblem& problem, const TransportSolution& solution,
                                         TransportTrace trace, StartRule rule = StartRule::NorthWestCorner) {
  return BuildTransportSteps(std::make_shared<SolvedTransportProblem>(problem),
                             std::make_shared<TransportSolution>(solution),
                             std::make_shared<TransportTrace>(std::move(trace)), rule);
}

}  // namespace nodra::transport

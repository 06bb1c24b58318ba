#pragma once
// What a transportation practice shows of the step being answered, in the steps'
// look: the tableau as the student has it, the amounts placed so far, the potentials
// and u + v - G once answered, the entering cell and the loop once chosen. The steps
// already finished are the steps document's own (BuildTransportStepsOfRuns).
//
//   StepTable t = PracticeTable(problem, tableau, numbers.scale, {true, entering, loop}, "Potenciales y u + v − G");
#include <string>
#include <vector>

#include "transport/practice_method.h"
#include "transport/transport_steps.h"
#include "workspace/steps_document.h"

namespace nodra::transport {

// A number of units of 10^-scale as the steps write it: "-2.5", with the user's
// decimal symbol.
std::string ShownUnits(Int128 units, int scale);
// A cost that may count forbidden units: "M", "-2M + 3.5", "4".
std::string ShownCost(const ExactCost& cost, int scale);
// "(Orig 3, Dest 1)".
std::string CellName(const SolvedTransportProblem& problem, Route cell);

struct TableMarks {
  bool potentials = false;  // u and v in the margins, u + v - G in the other cells
  Route entering{0, 0};
  std::vector<Route> loop;  // giving first
};
StepTable PracticeTable(const SolvedTransportProblem& problem, const PracticeTableau& tableau, int scale,
                        const TableMarks& marks, const std::string& caption);

}  // namespace nodra::transport

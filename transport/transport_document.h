#pragma once
// A transportation problem apart from its window: the origin and destination
// counts (fields 0 and 1), the objective (choices: Minimizar, Maximizar checked),
// the amounts, labels and costs. Its Calculate reads the problem (refusing sizes,
// asking for missing amounts, marking unreadable costs "x"), then solves and
// presents it; it keeps the problem solved for its steps and its diagram.
//
//   TransportDocument d;
//   d.applySizes();                                       // as the window's size fields do
//   transport::TransportInput in = d.readProblem();       // refusals, marks, the problem
//   transport::TransportView view = d.solveProblem(in.problem);
#include <memory>
#include <string>
#include <vector>

#include "transport/transport_input.h"
#include "transport/transport_report.h"
#include "transport/transport_steps.h"
#include "workspace/objective.h"
#include "workspace/problem_document.h"
#include "workspace/solution_table.h"

namespace nodra {

class TransportDocument : public ProblemDocument {
 public:
  TransportDocument();

  static std::vector<std::string> NewComment();

  Objective objective() const { return choice(0) != 0 ? Objective::Minimize : Objective::Maximize; }
  // The counts the size texts give the grid (a text that is no number leaves its
  // count); a typed cell follows the cell rules.
  void applySizes() override;
  void editCell(int col, int row, const std::string& text) override;
  // Forgets what the last Calculate solved (New).
  void forgetCalculate() { solved_.reset(); }

  // Calculate, the window's steps between: read (it forgets the last solved problem
  // first), then solve what was read and present it.
  transport::TransportInput readProblem();
  transport::TransportView solveProblem(const transport::TransportProblem& problem);

  CalculateRun calculate(const CalculateAnswers& answers) override;
  StepsDocument stepsDocument() const override;
  std::vector<StepMethod> stepMethods() const override;
  std::unique_ptr<PracticeEngine> practice() const override;
  NetworkDiagram networkDiagram(int step) const override;
  TextReport exportReport() const override;
  SheetExercise sheetExercise() const override;  // transport_sheet.cpp
  void chooseObjective(Objective objective) override;

 protected:
  void storeFields(ProblemRecord& record) const override;
  void loadFields(const ProblemRecord& record) override;

 private:
  // The problem of the last Calculate that reached a result, with its texts then.
  std::shared_ptr<const transport::SolvedTransportProblem> solved_;
  SolutionTable solution_;  // after calculate()
  std::string dummyNote_;   // under the value, after calculate()
};

}  // namespace nodra

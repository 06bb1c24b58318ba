#pragma once
// An assignment problem apart from its window: the task and server counts (fields
// 0 and 1), the objective (choices: Minimizar, Maximizar checked), the costs and
// their labels. Its Calculate reads the problem (refusing sizes beyond the
// matrices), solves it and presents the assignment; it keeps the problem solved
// for its steps and its diagram.
//
//   AssignmentDocument d;
//   d.applySizes();
//   if (auto refusal = d.readAssignment()) show(refusal->message);
//   else if (d.solveAssignment()) show(d.presentAssignment());   // else infeasible
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assignment/assignment_input.h"
#include "assignment/assignment_report.h"
#include "assignment/assignment_solver.h"
#include "workspace/objective.h"
#include "workspace/problem_document.h"
#include "workspace/size_check.h"
#include "workspace/solution_table.h"

namespace nodra {

class AssignmentDocument : public ProblemDocument {
 public:
  AssignmentDocument();

  static std::vector<std::string> NewComment();

  Objective objective() const { return choice(0) != 0 ? Objective::Minimize : Objective::Maximize; }
  int tasks() const { return colCount() - 1; }
  int servers() const { return rowCount() - 1; }
  // The counts the size texts give the grid (a text that is no number leaves its
  // count); a typed cell follows the cell rules.
  void applySizes() override;
  void editCell(int col, int row, const std::string& text) override;

  // Calculate, the window's steps between: read (the refusal of a size, or
  // nothing), solve what was read and keep it (false: infeasible), then present.
  std::optional<SizeRefusal> readAssignment();
  int squareSize() const { return std::max(tasks(), servers()); }
  bool solveAssignment();
  assignment::AssignmentView presentAssignment() const;

  CalculateRun calculate(const CalculateAnswers& answers) override;
  StepsDocument stepsDocument() const override;
  std::vector<StepMethod> stepMethods() const override;
  std::unique_ptr<PracticeEngine> practice() const override;
  NetworkDiagram networkDiagram(int step) const override;
  TextReport exportReport() const override;
  SheetExercise sheetExercise() const override;  // assignment_sheet.cpp
  void chooseObjective(Objective objective) override;

 protected:
  void storeFields(ProblemRecord& record) const override;
  void loadFields(const ProblemRecord& record) override;

 private:
  // The problem last calculated, its labels (rows and columns 0..n, dummies
  // included) and its result, for the teaching views.
  struct Calculated {
    assignment::AssignmentProblem problem;
    assignment::AssignmentLabels labels;
    assignment::AssignmentResult result;
  };
  std::optional<Calculated> calculated_;
  std::optional<assignment::AssignmentProblem> read_;  // read, not yet solved
  SolutionTable solution_;                             // after calculate()
};

}  // namespace nodra

#pragma once
// The assignment window: a grid of costs (or benefits) of giving each task (a
// column) to each server (a row), the objective, and the solution grid and value
// that Calculate fills.
#include <optional>
#include <string>

#include "assignment/assignment_input.h"
#include "assignment/assignment_solver.h"
#include "ui/toolkit.h"
#include "workspace/objective_solution_window.h"

namespace nodra {

class AssignmentWindow : public ObjectiveSolutionWindow {
 public:
  AssignmentWindow();

  void fillDefaults() override;
  void newClicked() override;
  void calculateClicked() override;
  TextReport exportReport() override;
  void taskCountChanged();
  void serverCountChanged();
  // The size checks, run when a field loses the focus.
  void taskCountExited();
  void serverCountExited();
  void costsEdited(int col, int row, const std::string& value);

  // The steps of the problem last calculated, solved again with a trace.
  StepsDocument stepsDocument() override;
  std::vector<StepMethod> stepMethods() const override;
  // The problem as typed before a Calculate; afterwards the one calculated with its
  // assignment, or with the starred zeros of a step of its steps.
  NetworkDiagram networkDiagram(int step) override;

  ui::StringGrid& costs;
  ui::Label taskCountLabel{this, "Label1"};
  ui::Edit taskCount{this, "ntareas"};
  ui::Label serverCountLabel{this, "Label2"};
  ui::Edit serverCount{this, "nserv"};
  ui::Label matrixLabel{this, "Label5"};

 protected:
  void storeFields(ProblemRecord& record) const override;
  void loadRecord(const ProblemRecord& record) override;

 private:
  // The problem last calculated, its labels (rows and columns 0..n, dummies
  // included) and its result, for the teaching views.
  struct Calculated {
    assignment::AssignmentProblem problem;
    assignment::AssignmentLabels labels;
    assignment::AssignmentResult result;
  };
  std::optional<Calculated> calculated_;
};

}  // namespace nodra

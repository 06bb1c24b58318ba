#pragma once
// The assignment window: a grid of costs (or benefits) of giving each task (a
// column) to each server (a row), the objective, and the solution grid and value
// that Calculate fills.
#include <optional>
#include <string>

#include "assignment/assignment_document.h"
#include "ui/toolkit.h"
#include "workspace/windows/objective_solution_window.h"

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

  ui::StringGrid& costs;
  ui::Label taskCountLabel{this, "Label1"};
  ui::Edit taskCount{this, "ntareas"};
  ui::Label serverCountLabel{this, "Label2"};
  ui::Edit serverCount{this, "nserv"};
  ui::Label matrixLabel{this, "Label5"};

 protected:
  void loadRecord(const ProblemRecord& record) override;

 private:
  AssignmentDocument& assignmentDocument() { return static_cast<AssignmentDocument&>(document()); }
};

}  // namespace nodra

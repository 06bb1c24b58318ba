#pragma once
// The transportation window: a grid of supplies (column 0), demands (row 0) and
// unit costs or benefits of every route from an origin (a row) to a destination (a
// column), the objective, and the solution grid and value that Calculate fills.
#include <memory>
#include <string>

#include "transport/transport_steps.h"
#include "ui/toolkit.h"
#include "workspace/objective_solution_window.h"

namespace nodra {

class TransportWindow : public ObjectiveSolutionWindow {
 public:
  TransportWindow();

  // Default labels, amounts and costs; also run by a double click on the grid itself.
  void fillDefaults() override;
  void newClicked() override;
  void calculateClicked() override;
  TextReport exportReport() override;
  void originCountChanged();
  void destinationCountChanged();
  // The size checks, run when a field loses the focus; then the grid's scroll bars.
  void originCountExited();
  void destinationCountExited();
  void costsEdited(int col, int row, const std::string& value);

  // The steps of the last Calculate, solved again with a trace.
  StepsDocument stepsDocument() override;
  std::vector<StepMethod> stepMethods() const override;
  // The grid as typed before a Calculate; after one, its problem at the step shown.
  NetworkDiagram networkDiagram(int step) override;

  ui::StringGrid& costs;
  ui::Label originCountLabel{this, "label1"};
  ui::Edit originCount{this, "norigenes"};
  ui::Label destinationCountLabel{this, "Label2"};
  ui::Edit destinationCount{this, "ndestinos"};
  ui::Label matrixLabel{this, "Label5"};

 protected:
  void storeFields(ProblemRecord& record) const override;
  void loadRecord(const ProblemRecord& record) override;

 private:
  ui::Edit& sizeField(bool origins) { return origins ? originCount : destinationCount; }

  // The problem of the last Calculate that reached a result, with its texts then.
  std::shared_ptr<const transport::SolvedTransportProblem> solved_;
};

}  // namespace nodra

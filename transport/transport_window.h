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

class Ttransporte : public ObjectiveSolutionWindow {
 public:
  Ttransporte();

  // Default labels, amounts and costs; also run by a double click on the grid itself.
  void FormCreate() override;
  void Nuevo1Click() override;
  void calcularClick() override;
  TextReport exportReport() override;
  void norigenesChange();
  void ndestinosChange();
  // The size checks, run when a field loses the focus; then the grid's scroll bars.
  void norigenesExit();
  void ndestinosExit();
  void costosSetEditText(int col, int row, const std::string& value);

  // The steps of the last Calculate, solved again with a trace.
  StepsDocument stepsDocument() override;
  // The grid as typed before a Calculate; after one, its problem at the step shown.
  NetworkDiagram networkDiagram(int step) override;

  ui::StringGrid& costos;
  ui::Label label1{this, "label1"};
  ui::Edit norigenes{this, "norigenes"};
  ui::Label Label2{this, "Label2"};
  ui::Edit ndestinos{this, "ndestinos"};
  ui::Label Label5{this, "Label5"};

 protected:
  void storeFields(ProblemRecord& record) const override;
  void loadRecord(const ProblemRecord& record) override;

 private:
  ui::Edit& sizeField(bool origins) { return origins ? norigenes : ndestinos; }

  // The problem of the last Calculate that reached a result, with its texts then.
  std::shared_ptr<const transport::SolvedTransportProblem> solved_;
};

}  // namespace nodra

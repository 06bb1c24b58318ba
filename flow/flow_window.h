#pragma once
// The maximum-flow window: a capacity grid of n nodes, Calculate writes the flow
// from the first node to the last into the result memo.
#include <optional>
#include <string>

#include "flow/flow_input.h"
#include "flow/flow_report.h"
#include "ui/toolkit.h"
#include "workspace/problem_window.h"

namespace nodra {

class Tflujo : public ProblemWindow {
 public:
  Tflujo();

  void FormCreate() override;
  void Nuevo1Click() override;
  void calcularClick() override;
  TextReport exportReport() override;
  void nnodosChange();
  void capacidadSetEditText(int col, int row, const std::string& value);
  StepsDocument stepsDocument() override;
  NetworkDiagram networkDiagram(int step) override;

  ui::StringGrid& capacidad;
  ui::Label Label1{this, "Label1"};
  ui::Edit nnodos{this, "nnodos"};
  ui::Label Label2{this, "Label2"};
  ui::Memo Memo2{this, "Memo2"};

 protected:
  void storeFields(ProblemRecord& record) const override;
  void loadRecord(const ProblemRecord& record) override;

 private:
  // What the last Calculate solved, for its steps and its diagram.
  struct Solved {
    flow::FlowProblem problem;
    flow::FlowLabels labels;
  };

  flow::CellTexts capacityTexts() const;
  void applyView(flow::MaxFlowView view);

  std::optional<Solved> solved_;
};

}  // namespace nodra

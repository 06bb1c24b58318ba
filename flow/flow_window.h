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

class FlowWindow : public ProblemWindow {
 public:
  FlowWindow();

  void fillDefaults() override;
  void newClicked() override;
  void calculateClicked() override;
  TextReport exportReport() override;
  void nodeCountChanged();
  void capacitiesEdited(int col, int row, const std::string& value);
  StepsDocument stepsDocument() override;
  std::vector<StepMethod> stepMethods() const override;
  NetworkDiagram networkDiagram(int step) override;

  ui::StringGrid& capacities;
  ui::Label nodeCountLabel{this, "Label1"};
  ui::Edit nodeCount{this, "nnodos"};
  ui::Label matrixLabel{this, "Label2"};
  ui::Memo resultMemo{this, "Memo2"};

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

#pragma once
// The maximum-flow window: a capacity grid of n nodes, Calculate writes the flow
// from the first node to the last into the result memo.
#include <optional>
#include <string>

#include "flow/flow_document.h"
#include "ui/toolkit.h"
#include "workspace/windows/problem_window.h"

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

  ui::StringGrid& capacities;
  ui::Label nodeCountLabel{this, "Label1"};
  ui::Edit nodeCount{this, "nnodos"};
  ui::Label matrixLabel{this, "Label2"};
  ui::Memo resultMemo{this, "Memo2"};

 protected:
  void loadRecord(const ProblemRecord& record) override;

 private:
  FlowDocument& flowDocument() { return static_cast<FlowDocument&>(document()); }
  void applyView(flow::MaxFlowView view);
};

}  // namespace nodra

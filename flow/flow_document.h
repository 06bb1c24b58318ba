#pragma once
// A maximum-flow problem apart from its window: the node count, the capacity
// cells and their labels. Its Calculate reads the capacities, solves the flow from
// the first node to the last and presents the report lines (Memo2); it keeps the
// problem solved for its steps and its diagram.
//
//   FlowDocument document;                                 // the problem of a new window
//   if (auto refusal = document.solveFlow()) show(refusal->message);
//   else show(document.presentFlow().resultLines);
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/flow_input.h"
#include "flow/flow_report.h"
#include "workspace/problem_document.h"
#include "workspace/size_check.h"

namespace nodra {

class FlowDocument : public ProblemDocument {
 public:
  FlowDocument();

  // The comment of a new flow window.
  static std::vector<std::string> NewComment();

  // Calculate in two steps, a window's step between them: read and solve (the
  // refusal of the node count, or nothing), then present what Memo2 shows and keep
  // the problem solved. A number beyond the stored range throws RunTimeError.
  std::optional<SizeRefusal> solveFlow();
  flow::MaxFlowView presentFlow();

  // The node count sets both counts of the grid; a typed capacity follows the cell rule.
  void applySizes() override;
  void editCell(int col, int row, const std::string& text) override;

  CalculateRun calculate(const CalculateAnswers& answers) override;
  StepsDocument stepsDocument() const override;
  std::vector<StepMethod> stepMethods() const override;
  std::unique_ptr<PracticeEngine> practice() const override;
  NetworkDiagram networkDiagram(int step) const override;
  TextReport exportReport() const override;
  SheetExercise sheetExercise() const override;  // flow_sheet.cpp

 protected:
  void storeFields(ProblemRecord& record) const override;
  void loadFields(const ProblemRecord& record) override;

 private:
  // What the last Calculate solved, for its steps and its diagram.
  struct Solved {
    flow::FlowProblem problem;
    flow::FlowLabels labels;
  };
  std::optional<Solved> solved_;
  std::optional<flow::FlowProblem> read_;  // solved, not yet presented
  std::optional<flow::MaxFlowResult> result_;
  std::vector<std::string> resultLines_;  // Memo2 after calculate()
};

}  // namespace nodra

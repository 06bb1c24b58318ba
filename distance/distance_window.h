#pragma once
// The distance-in-networks window: a square grid of link costs between n nodes,
// the matrix mode (symmetric or not), the model (shortest routes from an origin,
// minimum spanning tree, salesman tour), and the result memo Memo2 into which
// Calculate writes the numbered report lines.
#include <optional>
#include <string>

#include "distance/distance_steps.h"
#include "distance/distance_texts.h"
#include "ui/toolkit.h"
#include "workspace/problem_window.h"

namespace nodra {

class DistanceWindow : public ProblemWindow {
 public:
  DistanceWindow();

  void fillDefaults() override;
  void newClicked() override;
  void calculateClicked() override;
  TextReport exportReport() override;
  void closeButtonClicked() { close(); }
  void nodeCountChanged();
  // The size check, run when the field gains and when it loses the focus.
  void nodeCountExited();
  void costsEdited(int col, int row, const std::string& value);
  void matrixGroupClicked();

  // The answer the next Calculate takes for its origin question instead of asking
  // (as if typed into the dialog and confirmed); used once. For running without a
  // display, e.g. from the command line.
  void setOriginAnswer(std::string answer);

  // The steps of the last Calculate that reached its solution (the problem as read
  // then, solved again with a trace; the origin is not asked again).
  StepsDocument stepsDocument() override;
  std::vector<StepMethod> stepMethods() const override;
  // The network of the last Calculate with its solution (for `step` of its steps,
  // -1 for the solution), or the problem as typed before one or once it changed.
  NetworkDiagram networkDiagram(int step) override;

  ui::StringGrid& costs;
  ui::Label nodeCountLabel{this, "Label1"};
  ui::Edit nodeCount{this, "nnodos"};
  ui::Label matrixLabel{this, "Label5"};
  ui::RadioGroup matrixGroup{this, "matriz"};
  ui::RadioGroup modelGroup{this, "modelo"};
  ui::Memo resultMemo{this, "Memo2"};

 protected:
  void readRandomChoices(RandomProblemOptions& options) const override;
  void applyRandomChoices(const RandomProblemOptions& options) override;
  void storeFields(ProblemRecord& record) const override;
  void loadRecord(const ProblemRecord& record) override;

 private:
  bool symmetricSelected() const { return matrixGroup.itemIndex() == 0; }
  // Every line of Memo2 empty, its 55 lines kept.
  void emptyResults();
  // The steps of Calculate that change the window or ask the user.
  void switchToSymmetric();
  // The origin question: the preset answer when there is one, else the dialog.
  std::optional<int> askOrigin(int n, std::optional<std::string> preset);
  std::optional<std::string> originAnswer_;
  std::optional<distance::SolvedDistanceProblem> solved_;
};

}  // namespace nodra

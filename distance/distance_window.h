#pragma once
// The distance-in-networks window: a square grid of link costs between n nodes,
// the matrix mode (symmetric or not), the model (shortest routes from an origin,
// minimum spanning tree, salesman tour), and the result memo Memo2 into which
// Calculate writes the numbered report lines.
#include <optional>
#include <string>

#include "distance/distance_document.h"
#include "distance/distance_texts.h"
#include "ui/toolkit.h"
#include "workspace/windows/problem_window.h"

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
  // (as if typed into the dialog and confirmed); used once. For driving the window
  // without a user (the command line gives the document its answer instead).
  void setOriginAnswer(std::string answer);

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
  void loadRecord(const ProblemRecord& record) override;

 private:
  bool symmetricSelected() const { return matrixGroup.itemIndex() == 0; }
  DistanceDocument& distanceDocument() { return static_cast<DistanceDocument&>(document()); }
  // Every line of Memo2 empty, its 55 lines kept.
  void emptyResults();
  // The steps of Calculate that change the window or ask the user.
  void switchToSymmetric();
  // The origin question: the preset answer when there is one, else the dialog.
  std::optional<int> askOrigin(std::optional<std::string> preset);
  std::optional<std::string> originAnswer_;
};

}  // namespace nodra

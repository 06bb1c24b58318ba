#pragma once
// A distance-in-networks problem apart from its window: the node count, the cost
// cells and their labels, the matrix mode (choice 0: 0 "Simétrica", 1 "No
// Simétrica") and the model (choice 1: routes, tree, tour). Its Calculate goes in
// the steps the window takes, the window's own steps between them: the switch to
// "Simétrica" the tree needs, and the origin question of the shortest routes,
// whose answer the document takes as a parameter.
//
//   DistanceDocument d;
//   DistanceDocument::Start start = d.startCalculate();    // the count refused?
//   if (start.needsSymmetric) d.makeSymmetric();          // a window switches its radio group
//   if (auto message = d.readMatrix()) show(*message);
//   std::optional<int> origin = d.acceptOrigin("2");
//   DistanceDocument::Finish f = d.finishCalculate(origin.value_or(0));
#include <optional>
#include <string>
#include <vector>

#include "distance/distance_input.h"
#include "distance/distance_model.h"
#include "distance/distance_steps.h"
#include "workspace/problem_document.h"
#include "workspace/size_check.h"

namespace nodra {

class DistanceDocument : public ProblemDocument {
 public:
  DistanceDocument();

  bool symmetric() const { return choice(0) == 0; }
  distance::DistanceModel model() const;

  struct Start {
    std::optional<SizeRefusal> refusal;  // the node count, refused: Calculate stops
    bool needsSymmetric = false;         // the tree of a matrix not marked "Simétrica"
  };
  // Forgets what the last Calculate solved (New, Open) ...
  void forgetCalculate() { solved_.reset(); }
  // ... and so does Calculate first; then it reads the node count.
  Start startCalculate();
  // "Simétrica" selected and the grid made symmetric, as its radio group does.
  void makeSymmetric();
  // The message of a matrix that cannot be read, or nothing once it is read.
  std::optional<std::string> readMatrix();
  // The shortest routes ask for their origin.
  bool asksOrigin() const { return model() == distance::DistanceModel::ShortestRoute; }
  // The origin `answer` names (a row number or label), or nothing (show kOriginMessage).
  std::optional<int> acceptOrigin(const std::optional<std::string>& answer) const;
  struct Finish {
    bool negativeCycle = false;            // kNegativeCycleMessage, a result nonetheless
    std::vector<std::string> resultLines;  // Memo2's lines, when there is none
  };
  // Keeps the problem read, solves it from `origin` (1..n; 0 for the tree and the
  // tour) and presents it.
  Finish finishCalculate(int origin);

  // The node count sets both counts of the grid; a typed cost follows the cell
  // rules (mirrored with "Simétrica").
  void applySizes() override;
  void editCell(int col, int row, const std::string& text) override;

  CalculateRun calculate(const CalculateAnswers& answers) override;
  StepsDocument stepsDocument() const override;
  std::vector<StepMethod> stepMethods() const override;
  NetworkDiagram networkDiagram(int step) const override;
  TextReport exportReport() const override;
  SheetExercise sheetExercise() const override;  // distance_sheet.cpp
  std::unique_ptr<PracticeEngine> practice() const override;

 protected:
  void storeFields(ProblemRecord& record) const override;
  void loadFields(const ProblemRecord& record) override;
  void applyRandomChoices(const RandomProblemOptions& options) override;

 private:
  int n_ = 0;  // of the node count read
  std::optional<distance::DistanceMatrices> read_;
  std::optional<distance::SolvedDistanceProblem> solved_;
  std::vector<std::string> resultLines_;  // Memo2 after calculate()
};

}  // namespace nodra

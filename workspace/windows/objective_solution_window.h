#pragma once
// What the assignment and transportation windows add to every problem window: the
// objective (minimise or maximise), the solution grid that Calculate fills and the
// value of the solution.
#include <cstdint>
#include <string>

#include "ui/toolkit.h"
#include "workspace/objective.h"
#include "workspace/windows/problem_window.h"

namespace nodra {

class ObjectiveSolutionWindow : public ProblemWindow {
 public:
  // The solution grid sits below the data grid, at `solutionTop`, `solutionHeight`
  // pixels high; its caption is `solutionCaption`.
  ObjectiveSolutionWindow(const ProblemWindowSettings& settings, const std::string& closeButtonName,
                          std::unique_ptr<ProblemDocument> document, const std::string& solutionCaption,
                          int solutionTop, int solutionHeight);

  ui::Label solutionLabel{this, "Label3"};
  ui::StringGrid solution{this, "solucion"};
  ui::GroupBox objectiveBox{this, "RadioGroup1"};
  ui::RadioButton minimize{&objectiveBox, "Minimizar"};
  ui::RadioButton maximize{&objectiveBox, "Maximizar"};
  ui::Label valueLabel{this, "Label4"};
  ui::Label value{this, "valor"};

 protected:
  Objective objective() const { return minimize.checked() ? Objective::Minimize : Objective::Maximize; }
  // Every cell (0..50, 0..50) of the solution grid and the value become empty.
  void emptySolution();
  void clearResults() override { emptySolution(); }
  // The objective from a record's flag: any non-zero byte is Minimizar.
  void setObjectiveFlag(std::uint8_t flag);
};

}  // namespace nodra

/*
 * Sets up a result grid that takes no typing, a two-way objective choice and a large value label
 * on top of the shared problem window. The base constructor runs first, so the toolbar, menus and
 * data grid already exist when the body here places the added components. Emptying the results and
 * setting the objective from a stored byte are left to protected helpers, and neither touches the
 * data grid.
 */
#include "workspace/windows/objective_solution_window.h"

#include "workspace/windows/problem_grid.h"

namespace nodra {

ObjectiveSolutionWindow::ObjectiveSolutionWindow(const ProblemWindowSettings& settings,
                                                 const std::string& closeButtonName,
                                                 std::unique_ptr<ProblemDocument> document,
                                                 const std::string& solutionCaption, int solutionTop,
                                                 int solutionHeight)
    : ProblemWindow(settings, closeButtonName, std::move(document)) {
  solutionLabel.setCaption(solutionCaption);
  // The caption ends 2 pixels above the grid: with solutionTop 300 it covers 282 to 298.
  solutionLabel.setBounds(8, solutionTop - 18, 80, 16);
  // Shown to the user only: no editing. Calculate gives it the data grid's pixels.
  solution.setColCount(6);
  solution.setRowCount(6);
  solution.setDefaultColWidth(58);
  solution.setDefaultRowHeight(20);
  solution.options = ui::goFixedVertLine | ui::goFixedHorzLine | ui::goVertLine | ui::goHorzLine | ui::goRangeSelect |
                     ui::goRowSizing | ui::goColSizing;
  solution.setBounds(8, solutionTop, 348, solutionHeight);
  growing.push_back(&solution);  // an enlarged window gives it room, as to the data grid

  objectiveBox.setCaption("Objetivo de la Optimización");
  objectiveBox.setBounds(364, 256, 260, 50);
  minimize.setCaption("Minimizar");
  minimize.setBounds(12, 22, 110, 17);
  maximize.setCaption("Maximizar");
  maximize.setBounds(136, 22, 110, 17);
  // objective() looks only at this button, so with neither one checked it would answer Maximize.
  minimize.setChecked(true);

  ui::Font valueCaption;
  valueCaption.family = "Times New Roman";
  valueCaption.pointSize = 12;
  valueCaption.bold = true;
  valueLabel.setCaption("Valor:");
  valueLabel.setFont(valueCaption);
  valueLabel.setBounds(364, 322, 56, 22);
  ui::Font valueFont = valueCaption;
  valueFont.pointSize = 16;
  valueFont.color = ui::kMaroon;
  value.setFont(valueFont);
  value.setBounds(424, 318, 200, 28);
}

// Goes over the whole cell range, not just the rows and columns shown now, so texts of a larger
// problem do not come back when the grid grows again.
void ObjectiveSolutionWindow::emptySolution() {
  for (int c = 0; c < kProblemCells; ++c)
    for (int r = 0; r < kProblemCells; ++r) solution.setCell(c, r, "");
  value.setCaption("");
}

// Flag 0 checks only Maximizar, while objective() reads Minimizar; this relies on the two buttons
// excluding each other inside their group box.
void ObjectiveSolutionWindow::setObjectiveFlag(std::uint8_t flag) {
  if (flag != 0)
    minimize.setChecked(true);
  else
    maximize.setChecked(true);
}

}  // namespace nodra

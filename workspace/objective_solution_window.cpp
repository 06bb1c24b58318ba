/*
 * Adds the solution side to a problem window: result grid, choice of objective and value. The
 * constructor lays these out at fixed places, except for the grid and its caption, which follow
 * the caller's position. Emptying clears grid and value together, and the objective is restored
 * from a single byte.
 */
#include "workspace/objective_solution_window.h"

#include "workspace/problem_grid.h"

namespace nodra {

ObjectiveSolutionWindow::ObjectiveSolutionWindow(const ProblemWindowSettings& settings,
                                                 const std::string& solutionCaption, int solutionTop,
                                                 int solutionHeight)
    : ProblemWindow(settings) {
  Label3.setCaption(solutionCaption);
  Label3.setBounds(8, solutionTop - 18, 80, 16);
  // Shown to the user only: no editing. Calculate gives it the data grid's pixels.
  solucion.setColCount(6);
  solucion.setRowCount(6);
  solucion.setDefaultColWidth(58);
  solucion.setDefaultRowHeight(20);
  solucion.options = ui::goFixedVertLine | ui::goFixedHorzLine | ui::goVertLine | ui::goHorzLine |
                     ui::goRangeSelect | ui::goRowSizing | ui::goColSizing;
  solucion.setBounds(8, solutionTop, 348, solutionHeight);
  growing.push_back(&solucion);  // an enlarged window gives it room, as to the data grid

  RadioGroup1.setCaption("Objetivo de la Optimización");
  RadioGroup1.setBounds(364, 256, 260, 50);
  Minimizar.setCaption("Minimizar");
  Minimizar.setBounds(12, 22, 110, 17);
  Maximizar.setCaption("Maximizar");
  Maximizar.setBounds(136, 22, 110, 17);
  Minimizar.setChecked(true);

  ui::Font valueCaption;
  valueCaption.family = "Times New Roman";
  valueCaption.pointSize = 12;
  valueCaption.bold = true;
  Label4.setCaption("Valor:");
  Label4.setFont(valueCaption);
  Label4.setBounds(364, 322, 56, 22);
  // Copied once the caption font is complete, so it keeps the family and the bold.
  ui::Font value = valueCaption;
  value.pointSize = 16;
  value.color = ui::kMaroon;
  valor.setFont(value);
  valor.setBounds(424, 318, 200, 28);
}

void ObjectiveSolutionWindow::emptySolution() {
  // Covers the full cell range, not just the current columns and rows, so nothing from a larger
  // earlier solution lingers.
  for (int c = 0; c < kProblemCells; ++c)
    for (int r = 0; r < kProblemCells; ++r) solucion.setCell(c, r, "");
  valor.setCaption("");
}

void ObjectiveSolutionWindow::setObjectiveFlag(std::uint8_t flag) {
  // The getters read Minimizar alone, so checking Maximizar has to clear it through the group they
  // share.
  if (flag != 0)
    Minimizar.setChecked(true);
  else
    Maximizar.setChecked(true);
}

}  // namespace nodra

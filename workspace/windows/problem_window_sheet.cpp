// The problem window's exercise sheets: the dialog of the application, opened with
// the window's kind.
#include "workspace/windows/exercise_sheet_dialog.h"
#include "workspace/windows/problem_window.h"

namespace nodra {

void ProblemWindow::setUpExerciseSheets() {
  sheetItem.hint = "Una hoja de problemas al azar para una clase, con sus soluciones";
  sheetItem.onClick = [this] { OpenExerciseSheetDialog(randomProblems_); };
}

}  // namespace nodra

// Results that no longer match the problem look so: once the problem differs from
// the one calculated last, the controls that show the results are dimmed and the
// notice beside the toolbar says why and offers Calcular, until the next Calculate
// or an undo back to the problem calculated.
#include <functional>

#include "workspace/windows/problem_window.h"

namespace nodra {

void ProblemWindow::showsResults(std::initializer_list<ui::Control*> results) {
  results_.assign(results);
  changedNotice.setCaption(kResultsChangedNotice);
  changedNotice.setButtonCaption("Calcular");
  changedNotice.setGlyph("calcular");
  changedNotice.setHint("Los resultados que se ven son los del problema anterior: Calcular resuelve el de ahora");
  changedNotice.onClick = [this] { calculateButton.click(); };  // as the toolbar's own button
  problemEdited.connect([this] { refreshResultsLook(); });
  calculated.connect([this] { refreshResultsLook(); });
  // Also a Calculate that ends without a result (a size refused and reset, an
  // overflow after the cells it rewrote) may leave the problem changed.
  using Handler = std::function<void()>;
  for (Handler* slot : {&calculateButton.onClick, &calculateItem.onClick}) {
    *slot = [this, calculate = *slot] {
      struct Refresh {
        ProblemWindow& window;
        ~Refresh() { window.refreshResultsLook(); }
      } refresh{*this};
      if (calculate) calculate();
    };
  }
  refreshResultsLook();
}

void ProblemWindow::refreshResultsLook() {
  const bool outOfDate = resultsOutOfDate();
  for (ui::Control* control : results_) control->setDimmed(outOfDate);
  changedNotice.setVisible(outOfDate);
}

}  // namespace nodra

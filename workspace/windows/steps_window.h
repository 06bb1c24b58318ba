#pragma once
// The steps window: how the method reached the solution of a problem window's
// last Calculate. Left, the methods its steps can show ("Método:", the defined one
// first and chosen by default) and the list of steps; right, the step chosen, laid out as
// rich text when it is shown; buttons and keys walk the steps; the whole document
// can be exported (HTML or PDF) and printed. Before a Calculate, or once the
// problem has changed since, the window says so and offers Calcular. Practicar
// (F7) turns it into the practice of those steps (steps_practice.h). One class
// serves every problem window; each problem window has at most one.
//
//   ShowStepsWindow(window);   // Ver > Pasos de la solución (F5)
#include <algorithm>
#include <string>
#include <vector>

#include "ui/list_box.h"
#include "ui/rich_view.h"
#include "ui/toolkit.h"
#include "workspace/steps_document.h"
#include "workspace/windows/steps_practice.h"

namespace nodra {

class ProblemWindow;

inline constexpr int kStepsHelpContext = 500;
inline constexpr const char* kNotCalculatedNotice = "Todavía no se calculó este problema.";
inline constexpr const char* kChangedNotice =
    "El problema cambió desde el último cálculo: estos pasos son los del problema anterior.";

class StepsWindow : public ui::Form {
 public:
  explicit StepsWindow(ProblemWindow& problem);

  ProblemWindow& problem() const { return problem_; }
  // The document shown: the steps of the problem window's last Calculate.
  const StepsDocument& document() const { return document_; }

  // Reads the problem window again: its caption, whether it changed since its
  // last Calculate and, after a new Calculate, its steps (keeping the step shown
  // where the new document has it).
  void refresh();
  // Closing lets go of the document (the trace its steps are built from, large
  // for a large problem); showing the window again builds the same one again.

  void stepListChanged();
  // Shows the steps of the problem by the method chosen (the problem window keeps the choice).
  void methodListChanged();
  void firstClicked() { stepList.setItemIndex(0); }
  void previousClicked() { stepList.setItemIndex(std::max(stepList.itemIndex() - 1, 0)); }
  void nextClicked() { stepList.setItemIndex(stepList.itemIndex() + 1); }
  void lastClicked() { stepList.setItemIndex(int(stepList.count()) - 1); }
  void calculateClicked();
  void exportStepsClicked();
  void printClicked();
  void closeClicked() { close(); }
  // Practicar (F7): the practice of the steps shown, from their first question.
  bool startPractice() { return practice.start(); }

  // For the practice: the steps reached so far in the list, the newest chosen; and
  // the method's steps again once it ends.
  void showPracticeSteps(std::vector<std::string> titles);
  void practiceEnded();

  // Components, in tab order.
  ui::Label notice{this, "aviso"};
  ui::BitBtn calculateButton{this, "Calcular"};
  ui::Label methodLabel{this, "etiquetaMetodo"};
  ui::ListBox methodList{this, "metodo"};
  ui::ListBox stepList{this, "lista"};
  ui::RichView stepView{this, "paso"};
  ui::BitBtn firstButton{this, "Primero"};
  ui::BitBtn previousButton{this, "Anterior"};
  ui::BitBtn nextButton{this, "Siguiente"};
  ui::BitBtn lastButton{this, "Ultimo"};
  ui::BitBtn exportStepsButton{this, "ExportarPasos"};
  ui::BitBtn printButton{this, "Imprimir"};
  ui::BitBtn closeButton{this, "Cerrar"};
  ui::FileDialog exportDialog{this, "exportar", ui::FileDialog::Kind::Save};
  StepsPractice practice{*this};

 private:
  void showDocument();
  void showMethods();
  void updateButtons();

  ProblemWindow& problem_;
  // The steps of the problem window's last Calculate (or what says there are none).
  StepsDocument build() const;

  StepsDocument document_;
  int documentCalculation_ = -1;  // the calculation count the document comes from
  bool documentHeld_ = false;     // false once closing let go of it
};

// The steps window of `problem` (created on first use), read again and in front.
StepsWindow& ShowStepsWindow(ProblemWindow& problem);

// A node's label, or an arc from -> to, picked in the network of `problem`: it
// joins the answer while the problem's steps are practised (the arc as "from, to",
// or only "to" after an answer that ends at "from": a path clicked arc by arc).
void PickForPractice(ProblemWindow& problem, const std::string& reference);
void PickArcForPractice(ProblemWindow& problem, const std::string& from, const std::string& to);

}  // namespace nodra

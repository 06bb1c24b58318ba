#pragma once
// The dialog "Problema aleatorio": the options of a random problem of one kind,
// with its sizes, the range and decimals of the numbers, the share of "x" or of
// arcs, the amounts and equal totals (transportation), the symmetric matrix
// (distance) and the seed, new each time it opens. Aceptar checks the options
// and hands them to the window; a refusal shows its message and the dialog stays.
//
//   dialog.open(options, limits, [&](const RandomProblemOptions& o) { return window.fill(o); });
#include <functional>

#include "ui/toolkit.h"
#include "workspace/random_problem.h"

namespace nodra {

class RandomProblemDialog : public ui::Form {
 public:
  RandomProblemDialog();

  // Shows the dialog for `options.kind` filled with `options` and a fresh seed.
  // `accept` makes the problem: true closes the dialog.
  void open(RandomProblemOptions options, const RandomProblemLimits& limits,
            std::function<bool(const RandomProblemOptions&)> accept);
  void acceptClicked();
  void cancelClicked() { hide(); }

  // The options the fields hold, or the message that refuses them.
  struct Reading {
    RandomProblemOptions options;
    std::optional<std::string> refusal;
  };
  Reading read() const;

  // Components, in tab order.
  ui::Label firstSizeLabel{this, "Label1"};
  ui::Edit rowsField{this, "filas"};
  ui::Label secondSizeLabel{this, "Label2"};
  ui::Edit columnsField{this, "columnas"};
  ui::Label rangeLabel{this, "Label3"};
  ui::Edit fromField{this, "desde"};
  ui::Label toLabel{this, "Label4"};
  ui::Edit toField{this, "hasta"};
  ui::RadioGroup decimalsGroup{this, "decimales"};
  ui::Label shareLabel{this, "Label5"};
  ui::Edit shareField{this, "proporcion"};
  ui::Label amountsLabel{this, "Label6"};
  ui::Edit amountsFromField{this, "cantidadDesde"};
  ui::Label amountsToLabel{this, "Label7"};
  ui::Edit amountsToField{this, "cantidadHasta"};
  ui::CheckBox equalTotalsBox{this, "totalesIguales"};
  ui::CheckBox symmetricBox{this, "simetrica"};
  ui::RadioGroup traitGroup{this, "rasgo"};  // "Ninguno" and the traits of the kind
  ui::Label seedLabel{this, "Label8"};
  ui::Edit seedField{this, "semilla"};
  ui::BitBtn acceptButton{this, "Aceptar"};
  ui::BitBtn dismissButton{this, "Cancelar"};

 private:
  // Places the rows the kind uses, one below the other, and hides the others.
  void layOut();

  RandomProblemOptions options_;
  RandomProblemLimits limits_;
  std::vector<RandomTrait> traits_;  // of traitGroup's items, None first
  std::function<bool(const RandomProblemOptions&)> accept_;
};

// The help context of the dialog's page.
inline constexpr int kRandomProblemHelpContext = 800;

}  // namespace nodra

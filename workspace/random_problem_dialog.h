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

class TRandomProblemDialog : public ui::Form {
 public:
  TRandomProblemDialog();

  // Shows the dialog for `options.kind` filled with `options` and a fresh seed.
  // `accept` makes the problem: true closes the dialog.
  void open(RandomProblemOptions options, const RandomProblemLimits& limits,
            std::function<bool(const RandomProblemOptions&)> accept);
  void AceptarClick();
  void CancelarClick() { hide(); }

  // The options the fields hold, or the message that refuses them.
  struct Reading {
    RandomProblemOptions options;
    std::optional<std::string> refusal;
  };
  Reading read() const;

  // Components, in tab order.
  ui::Label Label1{this, "Label1"};
  ui::Edit filas{this, "filas"};
  ui::Label Label2{this, "Label2"};
  ui::Edit columnas{this, "columnas"};
  ui::Label Label3{this, "Label3"};
  ui::Edit desde{this, "desde"};
  ui::Label Label4{this, "Label4"};
  ui::Edit hasta{this, "hasta"};
  ui::RadioGroup decimales{this, "decimales"};
  ui::Label Label5{this, "Label5"};
  ui::Edit proporcion{this, "proporcion"};
  ui::Label Label6{this, "Label6"};
  ui::Edit cantidadDesde{this, "cantidadDesde"};
  ui::Label Label7{this, "Label7"};
  ui::Edit cantidadHasta{this, "cantidadHasta"};
  ui::CheckBox totalesIguales{this, "totalesIguales"};
  ui::CheckBox simetrica{this, "simetrica"};
  ui::Label Label8{this, "Label8"};
  ui::Edit semilla{this, "semilla"};
  ui::BitBtn Aceptar{this, "Aceptar"};
  ui::BitBtn Cancelar{this, "Cancelar"};

 private:
  // Places the rows the kind uses, one below the other, and hides the others.
  void layOut();

  RandomProblemOptions options_;
  RandomProblemLimits limits_;
  std::function<bool(const RandomProblemOptions&)> accept_;
};

// The help context of the dialog's page.
inline constexpr int kRandomProblemHelpContext = 800;

}  // namespace nodra

#pragma once
// The dialog "Hoja de ejercicios" (Archivo > Hoja de ejercicios... in every
// window): how many problems of each kind, their sizes, the range and decimals of
// the numbers, the share of "x" and of arcs, the amounts, the distance model and
// matrix, minimise or maximise, traits and steps' methods, the seed, a title and a
// date; whether the key shows the steps and whether each problem's file is written.
// Aceptar reads the fields as `nodra --hoja` reads its options
// (workspace/exercise_sheet_arguments.h), asks where to save the sheet and writes
// it, its key beside it ("<hoja>_soluciones.pdf") and the files ("<hoja>_archivos/").
//
//   SetSheetKinds(ProblemKinds());                 // once, by the application
//   OpenExerciseSheetDialog(&FlowKind());          // from a window's menu
#include <optional>
#include <vector>

#include "ui/toolkit.h"
#include "workspace/exercise_sheet_arguments.h"

namespace nodra {

class ExerciseSheetDialog : public ui::Form {
 public:
  ExerciseSheetDialog();

  // Shows the dialog with the defaults, `current` (the window's kind, when opened
  // from a problem window) counted once and the others not, and a fresh seed.
  void open(const std::vector<const ProblemKind*>& kinds, const ProblemKind* current);
  void acceptClicked();
  void cancelClicked() { hide(); }

  // The fields as the command line's texts, and what they read as.
  SheetArguments arguments() const;
  SheetReading read() const;

  // The outputs of a sheet saved as `sheetPath`: the key beside it and, when
  // asked, the folder of the files.
  SheetOutputs outputsFor(const std::string& sheetPath) const;

  // Components, in tab order.
  ui::Label countsLabel{this, "Label1"};
  ui::Label flowLabel{this, "LabelFlujo"};
  ui::Edit flowCount{this, "cantidadFlujo"};
  ui::Label assignmentLabel{this, "LabelAsignacion"};
  ui::Edit assignmentCount{this, "cantidadAsignacion"};
  ui::Label transportLabel{this, "LabelTransporte"};
  ui::Edit transportCount{this, "cantidadTransporte"};
  ui::Label distanceLabel{this, "LabelDistancia"};
  ui::Edit distanceCount{this, "cantidadDistancia"};
  ui::Label nodesLabel{this, "Label2"};
  ui::Edit nodesField{this, "nodos"};
  ui::Label rowsLabel{this, "Label3"};
  ui::Edit rowsField{this, "filas"};
  ui::Label columnsLabel{this, "Label4"};
  ui::Edit columnsField{this, "columnas"};
  ui::Label rangeLabel{this, "Label5"};
  ui::Edit fromField{this, "desde"};
  ui::Label toLabel{this, "Label6"};
  ui::Edit toField{this, "hasta"};
  ui::RadioGroup decimalsGroup{this, "decimales"};
  ui::Label forbiddenLabel{this, "Label7"};
  ui::Edit forbiddenField{this, "prohibidas"};
  ui::Label arcsLabel{this, "Label8"};
  ui::Edit arcsField{this, "arcos"};
  ui::Label amountsLabel{this, "Label9"};
  ui::Edit amountsFromField{this, "cantidadDesde"};
  ui::Label amountsToLabel{this, "Label10"};
  ui::Edit amountsToField{this, "cantidadHasta"};
  ui::CheckBox equalTotalsBox{this, "totalesIguales"};
  ui::RadioGroup modelGroup{this, "modelo"};
  ui::CheckBox symmetricBox{this, "simetrica"};
  ui::RadioGroup objectiveGroup{this, "objetivo"};
  ui::Label traitsLabel{this, "Label11"};
  ui::Edit traitsField{this, "rasgos"};
  ui::Label methodsLabel{this, "Label12"};
  ui::Edit methodsField{this, "metodos"};
  ui::Label seedLabel{this, "Label13"};
  ui::Edit seedField{this, "semilla"};
  ui::Label titleLabel{this, "Label14"};
  ui::Edit titleField{this, "titulo"};
  ui::Label dateLabel{this, "Label15"};
  ui::Edit dateField{this, "fecha"};
  ui::CheckBox stepsBox{this, "conPasos"};
  ui::CheckBox filesBox{this, "archivos"};
  ui::BitBtn acceptButton{this, "Aceptar"};
  ui::BitBtn dismissButton{this, "Cancelar"};
  ui::FileDialog saveDialog{this, "guardarHoja", ui::FileDialog::Kind::Save};

 private:
  void layOut();
  // The count field of each kind, by RandomProblemKind.
  ui::Edit* countField(RandomProblemKind kind);
  const ui::Edit* countField(RandomProblemKind kind) const;

  std::vector<const ProblemKind*> kinds_;
};

// The help context of the dialog's page (help/900.html).
inline constexpr int kExerciseSheetHelpContext = 900;

// The kinds a sheet draws from: the application's table, installed once.
void SetSheetKinds(std::vector<const ProblemKind*> kinds);
const std::vector<const ProblemKind*>& SheetKinds();

// Opens the application's one dialog (created when first asked for).
void OpenExerciseSheetDialog(const ProblemKind* current);

}  // namespace nodra

#pragma once
// The options of an exercise sheet as texts (the command line's words, the
// dialog's fields) read into ExerciseSheetOptions, or refused with the Spanish
// reason. `nodra --hoja` and the dialog "Hoja de ejercicios" read through here, so
// the same texts give the same sheet.
//
//   SheetArguments a;  a.kinds = "flujo:2,transporte";  a.seed = "7";
//   SheetReading r = ReadSheetArguments(a, kinds);
//   if (r.refusal) fail(*r.refusal); else build(r.options);
#include <optional>
#include <string>
#include <vector>

#include "workspace/exercise_sheet.h"

namespace nodra {

struct SheetArguments {
  std::optional<std::string> kinds;  // "flujo,asignacion" or "flujo:2,asignacion:3"
  std::optional<std::string> count;  // of each kind without its own
  std::optional<std::string> size, rows, cols, from, to, decimals, forbidden, arcs, model, origin;
  std::optional<std::string> amountFrom, amountTo;
  bool equalTotals = false;
  bool symmetric = false;
  bool notSymmetric = false;
  bool maximize = false;
  std::vector<std::string> traits;
  std::vector<std::string> methods;
  std::optional<std::string> seed;   // none: a fresh one
  std::optional<std::string> title;  // none: "Hoja de ejercicios"
  std::optional<std::string> date;   // none: `today`
  std::string today;
  bool withSteps = false;
  bool operator==(const SheetArguments&) const = default;
};

struct SheetReading {
  ExerciseSheetOptions options;
  std::optional<std::string> refusal;
};

SheetReading ReadSheetArguments(const SheetArguments& arguments, const std::vector<const ProblemKind*>& kinds);

// The command names of the kinds, by RandomProblemKind: "flujo", "asignacion", ...
std::vector<std::string> SheetKindNames(const std::vector<const ProblemKind*>& kinds);

// A date as a sheet writes it: "4 de enero de 2027".
std::string SpanishDate(int year, int month, int day);

}  // namespace nodra

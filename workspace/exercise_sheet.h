#pragma once
// An exercise sheet and its key, made from one description: the kinds of problem
// and how many of each, the options of their random problems, the seed, a title and
// a date. Each exercise is a random problem drawn from the seed, filled into the
// document of its kind as the dialog "Problema aleatorio" fills a window, and
// calculated by that document, so that its file, opened in its window, gives the
// key's answer. The same options give the same sheet and key, byte for byte.
//
//   ExerciseSheetOptions o;  o.counts = {{RandomProblemKind::Flow, 2}};  o.seed = 7;
//   ExerciseSheet sheet = BuildExerciseSheet(o, kinds);             // kinds: the table of kinds
//   if (sheet.failure.empty()) save(WriteSheetHtml(sheet, SheetPage::Browser));
//
// Building costs one Calculate per exercise; the key's steps are built while it is written.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "workspace/problem_document.h"
#include "workspace/problem_kind.h"
#include "workspace/random_problem.h"
#include "workspace/sheet_exercise.h"

namespace ui {
class DesktopServices;
}

namespace nodra {

struct SheetKindCount {
  RandomProblemKind kind = RandomProblemKind::Flow;
  int count = 1;
  bool operator==(const SheetKindCount&) const = default;
};

// What the dialog "Hoja de ejercicios" and `nodra --hoja` take. Numbers in
// hundredths and shares in ten-thousandths, as in RandomProblemOptions.
struct ExerciseSheetOptions {
  std::vector<SheetKindCount> counts;  // in the sheet's order
  int nodes = 5;                       // flow and distance
  int rows = 4;                        // servers, origins
  int cols = 4;                        // tasks, destinations
  std::int64_t from = 100;
  std::int64_t to = 9900;
  int decimals = 0;
  int forbiddenShare = 0;
  int arcShare = 5000;
  std::int64_t amountFrom = 1;
  std::int64_t amountTo = 100;
  bool equalTotals = false;
  bool symmetric = true;
  int model = 0;                     // distance: 0 routes, 1 tree, 2 tour
  std::vector<RandomTrait> traits;   // each for the exercises of its kind
  std::vector<std::string> methods;  // steps' methods, each for the kinds that have it
  bool maximize = false;             // assignment and transportation
  int origin = 0;                    // of the shortest routes, 1..n; 0 the first node
  std::uint64_t seed = 0;
  std::string title = "Hoja de ejercicios";
  std::string date;
  bool withSteps = false;  // the key shows every exercise's steps
  bool operator==(const ExerciseSheetOptions&) const = default;
};

// The most exercises a sheet holds.
inline constexpr int kMostSheetExercises = 100;

// The random problem of exercise `index` (0-based) of kind `kind`: the sheet's
// options with a seed of its own, drawn from the sheet's seed and the index.
RandomProblemOptions ExerciseProblemOptions(const ExerciseSheetOptions& options, RandomProblemKind kind, int index);

struct BuiltExercise {
  const ProblemKind* kind = nullptr;
  RandomProblemOptions options;
  std::unique_ptr<ProblemDocument> document;  // calculated
  SheetExercise exercise;
  std::string method;            // the steps' method ("" the defined one)
  std::string fileName() const;  // "ejercicio_03.trp", of its number
  int number = 0;                // 1, 2, ...
};

struct ExerciseSheet {
  ExerciseSheetOptions options;
  std::vector<BuiltExercise> exercises;
  // Why no sheet came out, in Spanish; `usageError`: the options asked for what
  // cannot be (a trait no draw shows, a method of none of the kinds).
  std::string failure;
  bool usageError = false;
};

// The exercises of `options`, each kind's row taken from `kinds`. Throws
// RunTimeError when a Calculate does.
ExerciseSheet BuildExerciseSheet(const ExerciseSheetOptions& options, const std::vector<const ProblemKind*>& kinds);

// Where a page is read: a browser (tables as tables), or paper (PDF, printing),
// where the key's steps are laid out as the steps' paper page is.
enum class SheetPage { Browser, Paper };

// The sheet: title, date, and each exercise with its statement and data, one page each.
std::string WriteSheetHtml(const ExerciseSheet& sheet, SheetPage page);
// The key: each exercise's value and solution (and steps when the options ask),
// and at its foot `command`, the command line that makes the sheet and key again.
std::string WriteKeyHtml(const ExerciseSheet& sheet, SheetPage page, const std::string& command);

// The words of `nodra --hoja` that make the same sheet: the options, then the
// outputs given (empty ones left out).
std::vector<std::string> SheetCommandWords(const ExerciseSheetOptions& options,
                                           const std::vector<std::string>& kindNames, const std::string& sheetPath,
                                           const std::string& keyPath, const std::string& filesFolder);
// The words as one line a shell reads back: each word that needs it in quotes.
std::string ShellLine(const std::vector<std::string>& words);

// What to write where: the sheet, the key and the files, each as HTML or PDF by
// its extension (".pdf" any case), prepared whole before anything is written.
struct SheetOutputs {
  std::string sheetPath;
  std::string keyPath;      // empty: no key
  std::string filesFolder;  // empty: no problem files
};
// Writes them, each file whole or not at all (an existing file stays as it was
// when its writing fails). The PDF pages come from `desktop`. Returns the Spanish
// reason when something could not be written, empty when all was.
std::string WriteExerciseSheet(const ExerciseSheet& sheet, const SheetOutputs& outputs,
                               const std::vector<std::string>& kindNames, ui::DesktopServices& desktop);

}  // namespace nodra

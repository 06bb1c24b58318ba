#pragma once
// `nodra --generar`: a random problem written as a problem file without a
// display, by the document of its kind filled as the dialog "Problema aleatorio"
// fills a window, so the file holds the problem the window would show.
// The same options and seed give the same bytes on every machine.
//
//   GenerateArguments a;  a.kind = "flujo";  a.seed = "7";  a.output = "red.flu";
//   int status = GenerateProblemFile(a, std::cerr);   // 0, 1 or 2
#include <optional>
#include <ostream>
#include <string>

#include "workspace/random_problem.h"

namespace nodra {

// The options as the command line gave them, texts not yet read.
struct GenerateArguments {
  std::string kind;  // flujo, asignacion, transporte, distancia
  std::optional<std::string> size, rows, cols, from, to, decimals, forbidden, model, arcs, seed, output, trait;
  std::optional<std::string> amountFrom, amountTo;  // --cantidades A B
  bool equalTotals = false;
  bool symmetric = false;
  bool notSymmetric = false;
};

// The options asked for (a fresh seed when none is given), or the Spanish message
// of a usage error.
struct GenerateRequest {
  std::optional<RandomProblemOptions> options;
  std::string message;
};
GenerateRequest ReadGenerateArguments(const GenerateArguments& arguments);

// Exit status: 0 the file was written; 1 no file could be written (or no problem
// worth solving came out); 2 a usage error, or no draw showed the trait asked for.
// Messages go to `err`.
int GenerateProblemFile(const GenerateArguments& arguments, std::ostream& err);

}  // namespace nodra

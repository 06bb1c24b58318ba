/*
 * Turns command-line texts into checked options, then draws a problem and writes it through the
 * document of its kind. Reading stops at the first refusal, and a request without options is what
 * tells the writer that its message must be printed. Texts that cannot be read mostly become -1,
 * so that one range check refuses them together with numbers out of range. The exit status
 * separates bad options (2) from a draw or a write that failed (1).
 */
#include "app/random_problem_file.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "app/problem_kinds.h"
#include "workspace/file_io.h"
#include "workspace/problem_document.h"

namespace nodra {

namespace {

// Only `text` is lowered, so `end` must already be in lower case. The strict size test refuses a
// bare extension: ".flu" against ".flu" is 4 > 4, false, while "A.FLU" passes.
bool EndsWith(std::string text, const std::string& end) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

GenerateRequest ReadGenerateArguments(const GenerateArguments& a) {
  GenerateRequest request;
  // Sets the message and returns a copy of the request whose options are still empty; options are
  // filled in only at the very end, so no refusal can carry half-read ones.
  auto refuse = [&request](std::string message) {
    request.message = std::move(message);
    return request;
  };
  const ProblemKind* kind = KindNamed(a.kind);
  if (!kind)
    return refuse("El tipo de problema de --generar debe ser " +
                  NamesOfKinds([](const ProblemKind& k) { return std::string(k.commandName); }));
  const RandomProblemKind k = kind->id;
  const std::string extension = std::string(".") + kind->extension;
  // These two kinds take one size for both dimensions; the other two take rows and columns
  // separately.
  const bool nodes = k == RandomProblemKind::Flow || k == RandomProblemKind::Distance;
  // Options that the kind does not take.
  struct Own {
    bool given;
    const char* option;
    bool taken;
  };
  // An optional counts as given even when its text is unreadable, so an option foreign to the kind
  // is refused before its value is looked at. With "flujo", --filas has taken = false and is
  // refused. The first such row in table order gives the message.
  const Own own[] = {
      {bool(a.size), "--tamano", nodes},
      {bool(a.rows), "--filas", !nodes},
      {bool(a.cols), "--columnas", !nodes},
      {bool(a.arcs), "--arcos", k == RandomProblemKind::Flow},
      {bool(a.forbidden), "--prohibidas", k != RandomProblemKind::Flow},
      {bool(a.amountFrom), "--cantidades", k == RandomProblemKind::Transport},
      {a.equalTotals, "--totales-iguales", k == RandomProblemKind::Transport},
      {bool(a.model), "--modelo", k == RandomProblemKind::Distance},
      {a.symmetric, "--simetrica", k == RandomProblemKind::Distance},
      {a.notSymmetric, "--no-simetrica", k == RandomProblemKind::Distance},
  };
  for (const Own& o : own)
    if (o.given && !o.taken) return refuse(std::string("La opción ") + o.option + " no vale con --generar " + a.kind);
  if (a.symmetric && a.notSymmetric) return refuse("--simetrica y --no-simetrica no se pueden usar a la vez");
  // Past this test amountFrom being set implies that amountTo is set too, which the reading of the
  // amounts below relies on.
  if (bool(a.amountFrom) != bool(a.amountTo)) return refuse("--cantidades lleva dos números: la menor y la mayor");

  RandomProblemOptions o = DefaultRandomProblemOptions(k);
  // A text that is no number is refused with the message of a value out of range.
  auto whole = [](const std::optional<std::string>& text, std::int64_t fallback) -> std::int64_t {
    if (!text) return fallback;
    // The clamp keeps the value within int for the casts below: "abc" gives -1, "-7" gives -1 and
    // "5000000" gives 1000000. An option not given keeps the kind's default.
    return std::clamp<std::int64_t>(ParseWhole(*text).value_or(-1), -1, 1'000'000);
  };
  if (nodes) {
    o.rows = o.cols = int(whole(a.size, o.rows));
  } else {
    o.rows = int(whole(a.rows, o.rows));
    o.cols = int(whole(a.cols, o.cols));
  }
  if (a.from) o.from = ParseHundredths(*a.from).value_or(-1);
  if (a.to) o.to = ParseHundredths(*a.to).value_or(-1);
  // A negative upper end, which is also what unreadable text gives, marks the lower end as -1 too
  // before the options are checked.
  if (o.to < 0) o.from = -1;
  o.decimals = int(whole(a.decimals, o.decimals));
  if (a.forbidden) o.forbiddenShare = ParseShare(*a.forbidden).value_or(-1);
  if (a.arcs) o.arcShare = ParseShare(*a.arcs).value_or(-1);
  if (a.amountFrom) {
    o.amountFrom = whole(a.amountFrom, 0);
    o.amountTo = whole(a.amountTo, 0);
  }
  o.equalTotals = a.equalTotals;
  if (a.notSymmetric) o.symmetric = false;
  if (a.model) {
    const char* const models[] = {"rutas", "arbol", "viajante"};
    auto found = std::find(std::begin(models), std::end(models), *a.model);
    // The model is stored as its position in the list: "arbol" gives 1, and an unknown word gives
    // -1 for the check below.
    o.model = found == std::end(models) ? -1 : int(found - std::begin(models));
  }
  if (a.trait) {
    const std::optional<RandomTrait> trait = ParseRandomTrait(*a.trait);
    if (!trait) {
      std::string names;
      for (const RandomTraitInfo& t : RandomTraits()) names += std::string(names.empty() ? "" : ", ") + t.name;
      return refuse("El rasgo de --rasgo debe ser uno de estos: " + names);
    }
    o.trait = *trait;
  }
  // The limits belong to the kind, so the same size can pass for one kind and fail for another.
  // This runs before the seed and the output name are read, so its message comes first.
  if (std::optional<std::string> refusal = CheckRandomProblemOptions(o, kind->randomLimits)) return refuse(*refusal);
  if (a.seed) {
    std::optional<std::uint64_t> seed = ParseSeed(*a.seed);
    if (!seed) return refuse("La semilla debe ser un número entero de 0 a 18446744073709551615");
    o.seed = *seed;
  } else {
    o.seed = FreshSeed();
  }
  if (!a.output) return refuse("Falta -o ARCHIVO: el archivo " + extension + " que se escribe");
  if (!EndsWith(*a.output, extension))
    return refuse("El archivo de un problema de " + a.kind + " debe terminar en " + extension);
  request.options = o;
  return request;
}

int GenerateProblemFile(const GenerateArguments& arguments, std::ostream& err) {
  const GenerateRequest request = ReadGenerateArguments(arguments);
  if (!request.options) {
    err << "nodra: " << request.message << '\n';
    return 2;
  }
  const ProblemKind& kind = KindOf(request.options->kind);
  const std::optional<GeneratedProblem> problem = kind.generateRandom(*request.options);
  if (!problem) {
    // A trait no draw of these options shows is a refusal of the options, as a size out of range.
    const bool traitMissing = request.options->trait != RandomTrait::None;
    err << "nodra: " << (traitMissing ? NoRandomTraitMessage(*request.options) : std::string(kNoRandomProblemMessage))
        << '\n';
    return traitMissing ? 2 : 1;
  }
  const std::unique_ptr<ProblemDocument> document = kind.createDocument();
  document->fillWithRandomProblem(*request.options, *problem);
  try {
    // The output name is present here, because ReadGenerateArguments gives no options without one.
    document->save(*arguments.output);
  } catch (const std::runtime_error& error) {
    err << "nodra: No se pudo escribir el archivo " << *arguments.output << ": " << CommandLineMessage(error) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace nodra

/*
 * Turns the texts of a sheet request into ExerciseSheetOptions, stopping at the first text it
 * can't accept with a Spanish reason. The kinds are read first, because the later checks ask which
 * kinds the sheet holds: an option or trait whose kind is absent is refused, not ignored.
 * Unreadable numbers mostly become -1 and go on to the check shared with the single random
 * problem, which runs once per kind after sizes, ranges and traits are in place. Origin, seed,
 * title and date come last. Apart from drawing a fresh seed when none is given, the result depends
 * only on the arguments and the table of kinds.
 */
#include "workspace/exercise_sheet_arguments.h"

#include <algorithm>

#include "workspace/random_source.h"

namespace nodra {

namespace {

// Strips spaces only; tabs and other blanks stay. Text of nothing but spaces gives an empty
// string.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Gives one part more than there are separators, each trimmed, so the result is never empty and
// callers may read part 0 unchecked. "flujo: 2" split at ':' gives "flujo" and "2"; "a,,b" split
// at ',' keeps an empty middle part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(Trimmed(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

bool Nodes(RandomProblemKind kind) { return kind == RandomProblemKind::Flow || kind == RandomProblemKind::Distance; }

}  // namespace

// The index of a name is the numeric value of its RandomProblemKind, whatever the order of the
// table; ReadSheetArguments turns an index back into a kind on that basis. A kind missing from the
// table leaves an empty name.
std::vector<std::string> SheetKindNames(const std::vector<const ProblemKind*>& kinds) {
  std::vector<std::string> names(4);
  for (const ProblemKind* k : kinds)
    if (std::size_t(k->id) < names.size()) names[std::size_t(k->id)] = k->commandName;
  return names;
}

std::string SpanishDate(int year, int month, int day) {
  static const char* const kMonths[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                        "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
  // The clamp keeps the index inside the table: month 0 reads as "enero", 13 as "diciembre".
  return std::to_string(day) + " de " + kMonths[std::clamp(month, 1, 12) - 1] + " de " + std::to_string(year);
}

SheetReading ReadSheetArguments(const SheetArguments& a, const std::vector<const ProblemKind*>& kinds) {
  SheetReading r;
  ExerciseSheetOptions& o = r.options;
  // Returns a copy of the reading with the options filled in so far, so a caller must look at
  // `refusal` before using `options`.
  auto refuse = [&r](std::string message) {
    r.refusal = std::move(message);
    return r;
  };
  const std::vector<std::string> names = SheetKindNames(kinds);
  // The kind named in a sentence ("flujo máximo", "asignación"): the refusals are read in
  // the dialog too, where no option name was typed.
  auto titleOf = [&](RandomProblemKind id) -> std::string {
    for (const ProblemKind* k : kinds)
      if (k->id == id) return k->title;
    return names[std::size_t(id)];
  };
  // Builds the list for the refusal below, with " o " before the last name: "flujo, asignacion,
  // transporte o distancia".
  std::string list;
  for (std::size_t k = 0; k < names.size(); ++k)
    list += (k == 0 ? "" : k + 1 == names.size() ? " o " : ", ") + names[k];

  int each = 1;
  if (a.count) {
    const std::optional<std::int64_t> n = ParseWhole(Trimmed(*a.count));
    if (!n || *n < 1 || *n > kMostSheetExercises)
      return refuse("--cantidad debe ser un número entre 1 y " + std::to_string(kMostSheetExercises));
    each = int(*n);
  }
  const std::string kindText = a.kinds ? *a.kinds : "flujo,asignacion,transporte,distancia";
  int total = 0;
  for (const std::string& part : Split(kindText, ',')) {
    const std::vector<std::string> pieces = Split(part, ':');
    const auto found = std::find(names.begin(), names.end(), pieces[0]);
    // The test for an empty name is needed because a kind absent from the table has an empty entry
    // in `names`, which an empty part would match.
    if (pieces[0].empty() || found == names.end() || pieces.size() > 2)
      return refuse("Los tipos de --tipos deben ser " + list + " (cada uno con «:N» para N problemas)");
    SheetKindCount count{RandomProblemKind(found - names.begin()), each};
    if (pieces.size() == 2) {
      const std::optional<std::int64_t> n = ParseWhole(pieces[1]);
      if (!n || *n < 0 || *n > kMostSheetExercises)
        return refuse("La cantidad de problemas de " + titleOf(count.kind) + " debe ser un número entre 0 y " +
                      std::to_string(kMostSheetExercises));
      count.count = int(*n);
    }
    if (std::any_of(o.counts.begin(), o.counts.end(), [&](const SheetKindCount& c) { return c.kind == count.kind; }))
      return refuse("El tipo " + pieces[0] + " aparece dos veces en --tipos");
    // A count of 0 leaves the kind out, so its options are then refused like those of a kind never
    // named. With a general count of 3, "flujo:2,transporte" gives 2 and 3, a total of 5.
    if (count.count > 0) o.counts.push_back(count);
    total += count.count;
  }
  if (total < 1) return refuse("La hoja no tiene ejercicios: pida al menos uno");
  if (total > kMostSheetExercises)
    return refuse("Una hoja lleva a lo sumo " + std::to_string(kMostSheetExercises) + " ejercicios");

  auto has = [&o](auto test) {
    return std::any_of(o.counts.begin(), o.counts.end(), [&](const SheetKindCount& c) { return test(c.kind); });
  };
  const bool nodes = has([](RandomProblemKind k) { return Nodes(k); });
  // Not the opposite of `nodes`: a sheet with flow and assignment sets both, and then takes
  // --tamano as well as --filas.
  const bool matrices = has([](RandomProblemKind k) { return !Nodes(k); });
  const bool flow = has([](RandomProblemKind k) { return k == RandomProblemKind::Flow; });
  const bool transport = has([](RandomProblemKind k) { return k == RandomProblemKind::Transport; });
  const bool distance = has([](RandomProblemKind k) { return k == RandomProblemKind::Distance; });
  const bool objective =
      has([](RandomProblemKind k) { return k == RandomProblemKind::Assignment || k == RandomProblemKind::Transport; });
  struct Own {
    bool given;
    const char* option;
    bool taken;
    const char* needs;
  };
  // Each row pairs whether an option was given with whether some kind on the sheet uses it. With
  // "flujo" alone, --filas is given but not taken, so it is refused. --cantidades is judged by its
  // first number; a missing partner is caught after the table.
  const Own own[] = {
      {bool(a.size), "--tamano", nodes, "flujo o distancia"},
      {bool(a.rows), "--filas", matrices, "asignacion o transporte"},
      {bool(a.cols), "--columnas", matrices, "asignacion o transporte"},
      {bool(a.arcs), "--arcos", flow, "flujo"},
      {bool(a.forbidden), "--prohibidas", matrices || distance, "asignacion, transporte o distancia"},
      {bool(a.amountFrom), "--cantidades", transport, "transporte"},
      {a.equalTotals, "--totales-iguales", transport, "transporte"},
      {bool(a.model), "--modelo", distance, "distancia"},
      {bool(a.origin), "--origen", distance, "distancia"},
      {a.symmetric, "--simetrica", distance, "distancia"},
      {a.notSymmetric, "--no-simetrica", distance, "distancia"},
      {a.maximize, "--maximizar", objective, "asignacion o transporte"},
  };
  for (const Own& own : own)
    if (own.given && !own.taken)
      return refuse(std::string("La opción ") + own.option + " necesita " + own.needs + " en --tipos");
  if (a.symmetric && a.notSymmetric) return refuse("--simetrica y --no-simetrica no se pueden usar a la vez");
  if (bool(a.amountFrom) != bool(a.amountTo)) return refuse("--cantidades lleva dos números: la menor y la mayor");

  // Absent text keeps the fallback, while unreadable text becomes -1 for the later check to judge.
  // The clamp makes the conversions to int below fit: "abc" and "-7" both give -1, and "5000000"
  // gives 1000000.
  auto whole = [](const std::optional<std::string>& text, std::int64_t fallback) -> std::int64_t {
    if (!text) return fallback;
    return std::clamp<std::int64_t>(ParseWhole(Trimmed(*text)).value_or(-1), -1, 1'000'000);
  };
  o.nodes = int(whole(a.size, o.nodes));
  o.rows = int(whole(a.rows, o.rows));
  o.cols = int(whole(a.cols, o.cols));
  if (a.from) o.from = ParseHundredths(Trimmed(*a.from)).value_or(-1);
  if (a.to) o.to = ParseHundredths(Trimmed(*a.to)).value_or(-1);
  // A negative or unreadable upper end marks the lower end too, so the check gets both ends
  // negative.
  if (o.to < 0) o.from = -1;
  o.decimals = int(whole(a.decimals, o.decimals));
  if (a.forbidden) o.forbiddenShare = ParseShare(Trimmed(*a.forbidden)).value_or(-1);
  if (a.arcs) o.arcShare = ParseShare(Trimmed(*a.arcs)).value_or(-1);
  if (a.amountFrom) {
    o.amountFrom = whole(a.amountFrom, 0);
    o.amountTo = whole(a.amountTo, 0);
  }
  o.equalTotals = a.equalTotals;
  // The default is symmetric, so --simetrica changes nothing here; it counts only in the checks
  // above.
  o.symmetric = !a.notSymmetric;
  o.maximize = a.maximize;
  if (a.model) {
    const char* const models[] = {"rutas", "arbol", "viajante"};
    auto found = std::find(std::begin(models), std::end(models), Trimmed(*a.model));
    // The position in the list is the model number of ExerciseSheetOptions: "viajante" gives 2, an
    // unknown word -1.
    o.model = found == std::end(models) ? -1 : int(found - std::begin(models));
  }
  for (const std::string& name : a.traits) {
    const std::optional<RandomTrait> trait = ParseRandomTrait(Trimmed(name));
    if (!trait) {
      std::string traitNames;
      for (const RandomTraitInfo& t : RandomTraits())
        traitNames += std::string(traitNames.empty() ? "" : ", ") + t.name;
      return refuse("El rasgo «" + Trimmed(name) + "» no existe; los rasgos son: " + traitNames);
    }
    const RandomTraitInfo* info = InfoOf(*trait);
    if (!has([&](RandomProblemKind k) { return k == info->kind; }))
      return refuse(std::string("El rasgo «") + info->name + "» es de " + titleOf(info->kind) +
                    ", y la hoja no lleva problemas de " + titleOf(info->kind));
    // Compares kinds, not traits, so giving the same trait twice is refused as well.
    if (std::any_of(o.traits.begin(), o.traits.end(), [&](RandomTrait t) { return InfoOf(t)->kind == info->kind; }))
      return refuse(std::string("Cada tipo de problema lleva un solo rasgo: ") + titleOf(info->kind) + " tiene dos");
    o.traits.push_back(*trait);
  }
  for (const std::string& method : a.methods) {
    const std::string name = Trimmed(method);
    if (name.empty()) return refuse("El nombre de --metodo está vacío");
    // A repeated method is dropped silently, keeping the order of first mention. Whether any kind
    // on the sheet has the method is not checked here.
    if (std::find(o.methods.begin(), o.methods.end(), name) == o.methods.end()) o.methods.push_back(name);
  }
  // Each kind's random options, checked as --generar checks them.
  for (const SheetKindCount& c : o.counts) {
    const ProblemKind* kind = nullptr;
    for (const ProblemKind* k : kinds)
      if (k->id == c.kind) kind = k;
    if (!kind) return refuse("El tipo de problema no está en la tabla de tipos");
    // Index 0 serves for all exercises of the kind, since the index only goes into the exercise's
    // seed. The sheet's own seed is not read yet at this point.
    RandomProblemOptions check = ExerciseProblemOptions(o, c.kind, 0);
    if (std::optional<std::string> refusal = CheckRandomProblemOptions(check, kind->randomLimits))
      return refuse(*refusal);
  }
  // Comes after the check of the random options because its upper limit is `o.nodes`, which is -1
  // when the size was unreadable. A typed 0 is refused, though 0 is the stored default for the
  // first node.
  if (a.origin) {
    const std::optional<std::int64_t> n = ParseWhole(Trimmed(*a.origin));
    if (!n || *n < 1 || *n > o.nodes)
      return refuse("El origen de --origen debe ser el número de un nodo, de 1 a " + std::to_string(o.nodes));
    o.origin = int(*n);
  }
  if (a.seed) {
    const std::optional<std::uint64_t> seed = ParseSeed(Trimmed(*a.seed));
    if (!seed) return refuse("La semilla debe ser un número entero de 0 a 18446744073709551615");
    o.seed = *seed;
  } else {
    // The drawn seed is kept in the options, so building from them again gives the same sheet.
    o.seed = FreshSeed();
  }
  if (a.title) {
    o.title = Trimmed(*a.title);
    if (o.title.empty()) return refuse("El título de la hoja está vacío");
  }
  // The date is free text and is not parsed. One given as blanks stays empty, unlike a blank
  // title, and does not fall back to `today`.
  o.date = Trimmed(a.date.value_or(a.today));
  o.withSteps = a.withSteps;
  return r;
}

}  // namespace nodra

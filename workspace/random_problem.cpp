/*
 * Validates the options of a random problem, converts their texts, draws single numbers and writes
 * the command that repeats the problem. Amounts with decimals are held as scaled integers
 * throughout, so parsing, range checks and formatting involve no rounding.
 * CheckRandomProblemOptions has to accept the options before DrawNumber uses them, since drawing
 * relies on a valid decimal count and a range that is not empty. GenerateCommandWords turns the
 * options back into words, and RandomProblemComment wraps those words into lines that fit the
 * problem record.
 */
#include "workspace/random_problem.h"

#include <algorithm>

#include "workspace/problem_record.h"

namespace nodra {

namespace {

// Indexed by the number of decimals: with 1 decimal the step is 0.1, which is 10 hundredths.
constexpr std::int64_t kUnits[] = {100, 10, 1};  // hundredths in one unit of the last decimal

const char* CommandName(RandomProblemKind kind) {
  switch (kind) {
    case RandomProblemKind::Flow: return "flujo";
    case RandomProblemKind::Assignment: return "asignacion";
    case RandomProblemKind::Transport: return "transporte";
    case RandomProblemKind::Distance: return "distancia";
  }
  return "";
}

const char* ProblemName(RandomProblemKind kind) {
  switch (kind) {
    case RandomProblemKind::Flow: return "flujo máximo";
    case RandomProblemKind::Assignment: return "asignación";
    case RandomProblemKind::Transport: return "transporte";
    case RandomProblemKind::Distance: return "distancia en redes";
  }
  return "";
}

bool Nodes(RandomProblemKind kind) { return kind == RandomProblemKind::Flow || kind == RandomProblemKind::Distance; }

// The nouns of the two sizes: rows, columns.
std::pair<const char*, const char*> SizeNouns(RandomProblemKind kind) {
  switch (kind) {
    case RandomProblemKind::Assignment: return {"servidores", "tareas"};
    case RandomProblemKind::Transport: return {"orígenes", "destinos"};
    default: return {"nodos", "nodos"};
  }
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b; }  // a >= 0
// Rounds up for a >= 0 and b > 0: 150 hundredths in whole units gives (150 + 99) / 100 = 2, the
// first whole number not below 1.5.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

// Digits with at most `decimals` after one point (or decimal comma), as a whole
// number of 10^-scale.
std::optional<std::int64_t> ParseScaled(std::string_view text, int scale) {
  // With scale 2, "12,5" collects 125 with one decimal, and the last loop adds the missing zero to
  // give 1250. ".5" and "5." are accepted; a lone point is not, as it has no digit.
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  int decimals = -1;  // -1: no point yet
  bool digits = false;
  for (char c : text) {
    if ((c == '.' || c == ',') && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    // Decimals beyond the scale are refused rather than rounded, even when they are zeros: "1.000"
    // fails with scale 2.
    if (decimals >= 0 && ++decimals > scale) return std::nullopt;
    // Tested before the multiplication, this holds the value to 12 digits, so that even the four
    // zeros a share may gain below still fit in 64 bits.
    if (value > 99'999'999'999) return std::nullopt;
    value = value * 10 + (c - '0');
    digits = true;
  }
  if (!digits) return std::nullopt;
  for (int d = std::max(decimals, 0); d < scale; ++d) value *= 10;
  return value;
}

std::string FormatScaled(std::int64_t value, int scale) {
  std::int64_t unit = 1;
  for (int d = 0; d < scale; ++d) unit *= 10;
  std::string text = std::to_string(value / unit);
  // Adding the unit keeps the fraction's leading zeros: for 1205 with scale 2, 5 + 100 = 105 loses
  // its first digit and leaves "05", hence "12.05". The value must not be negative.
  std::string fraction = std::to_string(value % unit + unit).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

}  // namespace

RandomProblemOptions DefaultRandomProblemOptions(RandomProblemKind kind) {
  RandomProblemOptions o;
  o.kind = kind;
  o.rows = o.cols = Nodes(kind) ? 5 : 4;
  return o;
}

std::optional<std::string> CheckRandomProblemOptions(const RandomProblemOptions& o, const RandomProblemLimits& limits) {
  const auto [rowNoun, colNoun] = SizeNouns(o.kind);
  auto range = [](const char* noun, int lo, int hi) {
    return std::string("La cantidad de ") + noun + " debe ser un número entre " + std::to_string(lo) + " y " +
           std::to_string(hi);
  };
  if (o.rows < limits.minRows || o.rows > limits.maxRows) return range(rowNoun, limits.minRows, limits.maxRows);
  if (o.cols < limits.minCols || o.cols > limits.maxCols) return range(colNoun, limits.minCols, limits.maxCols);
  if (Nodes(o.kind) && o.rows != o.cols) return std::string("Una red tiene tantas filas como columnas");
  // This has to come before kUnits is indexed with the decimals below.
  if (o.decimals < 0 || o.decimals > 2) return std::string("Los decimales deben ser 0, 1 o 2");
  if (o.from < 0 || o.to > kLargestRandomNumber)
    return std::string("Los números deben estar entre 0 y ") + FormatHundredths(kLargestRandomNumber);
  if (o.from > o.to)
    return std::string("El primer número del rango («desde») no puede ser mayor que el segundo («hasta»)");
  const std::int64_t unit = kUnits[o.decimals];
  // The range is measured in steps of the last decimal, exactly as DrawNumber does it. From 1.1 to
  // 1.9 without decimals, the lowest step is 2 and the highest 1, so there is nothing to draw;
  // with one decimal, 11 to 19 remain. Flow starts at 1 because a capacity of 0 is not wanted
  // there.
  const std::int64_t lowest = std::max<std::int64_t>(CeilDiv(o.from, unit), o.kind == RandomProblemKind::Flow ? 1 : 0);
  if (lowest > FloorDiv(o.to, unit)) {
    if (o.kind == RandomProblemKind::Flow && o.to < unit)
      return std::string("Las capacidades de una red de flujo necesitan un «hasta» mayor que 0");
    return "No hay números con " + std::to_string(o.decimals) + " decimales entre " + FormatHundredths(o.from) + " y " +
           FormatHundredths(o.to);
  }
  auto share = [](int s) { return s >= 0 && s <= 10000; };
  if (!share(o.forbiddenShare))
    return std::string("La proporción de casillas prohibidas debe ser un número entre 0 y 1");
  if (!share(o.arcShare)) return std::string("La proporción de arcos debe ser un número entre 0 y 1");
  if (o.model < 0 || o.model > 2) return std::string("El modelo debe ser rutas, arbol o viajante");
  if (o.trait != RandomTrait::None) {
    // A trait outside the table gives a null pointer, which the message shows as "?".
    const RandomTraitInfo* info = InfoOf(o.trait);
    if (!info || info->kind != o.kind)
      return std::string("El rasgo «") + (info ? info->name : "?") + "» no vale con un problema de " +
             ProblemName(o.kind);
    if (o.trait == RandomTrait::ForbiddenInBasis && o.forbiddenShare == 0)
      return std::string("El rasgo «prohibidas-en-base» necesita casillas prohibidas: una proporción mayor que 0");
    if (o.trait == RandomTrait::RouteWithIntermediates && o.model != 0)
      return std::string("El rasgo «ruta-con-intermedios» vale solo con el modelo rutas");
  }
  if (o.kind == RandomProblemKind::Distance && o.model == 1 && !o.symmetric)
    return std::string("El árbol de mínima expansión se calcula sobre una matriz simétrica");
  if (o.kind == RandomProblemKind::Transport) {
    // Bounding the amounts first also keeps the products in the next test small. That test asks
    // whether the two intervals of possible totals overlap: 2 origins and 10 destinations with
    // amounts from 10 to 30 can total 20 to 60 and 100 to 300, so they are refused.
    if (o.amountFrom < 1 || o.amountTo > 999'999 || o.amountFrom > o.amountTo)
      return std::string(
          "Las cantidades deben ser números enteros entre 1 y 999999, la primera no mayor que la segunda");
    // Equal totals need a total that both the origins and the destinations can reach.
    if (o.equalTotals && (std::int64_t(o.rows) * o.amountFrom > std::int64_t(o.cols) * o.amountTo ||
                          std::int64_t(o.cols) * o.amountFrom > std::int64_t(o.rows) * o.amountTo))
      return std::string(
          "Con esas cantidades la oferta total y la demanda total no pueden ser iguales: acerque las cantidades "
          "de orígenes y destinos o amplíe el rango de las cantidades");
  }
  return std::nullopt;
}

std::optional<std::int64_t> ParseHundredths(std::string_view text) { return ParseScaled(text, 2); }

std::optional<int> ParseShare(std::string_view text) {
  std::optional<std::int64_t> share = ParseScaled(text, 4);
  // Scale 4 turns "0,25" into 2500 and "1" into 10000; "1.0001" becomes 10001 and is refused.
  if (!share || *share > 10000) return std::nullopt;
  return int(*share);
}

std::optional<std::int64_t> ParseWhole(std::string_view text) {
  // ParseScaled would take "5." even with scale 0, so a point or comma is ruled out here.
  if (text.find_first_of(".,") != text.npos) return std::nullopt;
  return ParseScaled(text, 0);
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = std::uint64_t(c - '0');
    // The test is arranged so that it cannot overflow itself: value * 10 + digit fits exactly when
    // value is at most (UINT64_MAX - digit) / 10.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::string FormatHundredths(std::int64_t hundredths) { return FormatScaled(hundredths, 2); }

std::string FormatShare(int tenThousandths) { return FormatScaled(tenThousandths, 4); }

std::string DrawNumber(RandomSource& random, const RandomProblemOptions& o, bool positive) {
  // The draw is a whole count k of steps of the last decimal. With one decimal and a range of 1.25
  // to 4.6, the bounds are 13 and 46, and k = 45 gives "4.5". The options must have passed
  // CheckRandomProblemOptions, which keeps a step of at least 1 free only for flow; with
  // `positive`, another kind needs a range that reaches one step.
  const std::int64_t unit = kUnits[o.decimals];
  const std::int64_t lo = std::max<std::int64_t>(CeilDiv(o.from, unit), positive ? 1 : 0);
  const std::int64_t k = random.between(lo, FloorDiv(o.to, unit));
  if (o.decimals == 0) return std::to_string(k);
  const std::int64_t whole = o.decimals == 1 ? 10 : 100;
  // Unlike FormatScaled, this keeps trailing zeros, so the numbers of one problem have equal
  // decimals: k = 40 with one decimal is "4.0", and k = 7 with two is "0.07".
  std::string fraction = std::to_string(k % whole + whole).substr(1);
  return std::to_string(k / whole) + "." + fraction;
}

const std::vector<RandomTraitInfo>& RandomTraits() {
  // Built on the first call and kept afterwards, so the pointers InfoOf returns into it stay
  // valid. None has no row, which is how InfoOf comes to return nullptr for it.
  static const std::vector<RandomTraitInfo> traits = {
      {RandomTrait::Backward, "retroceso", RandomProblemKind::Flow, "algún camino devuelve flujo"},
      {RandomTrait::Degenerate, "degenerado", RandomProblemKind::Transport, "un empate en θ o un θ = 0"},
      {RandomTrait::ForbiddenInBasis, "prohibidas-en-base", RandomProblemKind::Transport,
       "la esquina noroeste envía por una ruta prohibida"},
      {RandomTrait::SeveralCoverings, "varias-coberturas", RandomProblemKind::Assignment, "dos ajustes o más"},
      {RandomTrait::RouteWithIntermediates, "ruta-con-intermedios", RandomProblemKind::Distance,
       "una ruta más corta de tres enlaces o más"},
  };
  return traits;
}

std::optional<RandomTrait> ParseRandomTrait(std::string_view name) {
  for (const RandomTraitInfo& t : RandomTraits())
    if (name == t.name) return t.trait;
  return std::nullopt;
}

const RandomTraitInfo* InfoOf(RandomTrait trait) {
  for (const RandomTraitInfo& t : RandomTraits())
    if (t.trait == trait) return &t;
  return nullptr;
}

std::string NoRandomTraitMessage(const RandomProblemOptions& o) {
  const RandomTraitInfo* info = InfoOf(o.trait);
  return std::string("No se encontró en ") + std::to_string(kRandomTraitDraws) +
         " intentos un problema con el rasgo «" + (info ? info->name : "") + "» (" + (info ? info->meaning : "") +
         ") con estas opciones: pruebe con otro tamaño, otro rango u otra semilla";
}

std::vector<std::string> GenerateCommandWords(const RandomProblemOptions& o) {
  // RandomProblemComment recognises an option by its leading "--" and takes the words after it as
  // its values, so a value must not begin that way.
  std::vector<std::string> w = {"--generar", CommandName(o.kind)};
  if (Nodes(o.kind)) {
    w.insert(w.end(), {"--tamano", std::to_string(o.rows)});
  } else {
    w.insert(w.end(), {"--filas", std::to_string(o.rows), "--columnas", std::to_string(o.cols)});
  }
  w.insert(w.end(), {"--desde", FormatHundredths(o.from), "--hasta", FormatHundredths(o.to), "--decimales",
                     std::to_string(o.decimals)});
  if (o.kind == RandomProblemKind::Flow) {
    w.insert(w.end(), {"--arcos", FormatShare(o.arcShare)});
  } else {
    w.insert(w.end(), {"--prohibidas", FormatShare(o.forbiddenShare)});
  }
  if (o.kind == RandomProblemKind::Transport) {
    w.insert(w.end(), {"--cantidades", std::to_string(o.amountFrom), std::to_string(o.amountTo)});
    if (o.equalTotals) w.push_back("--totales-iguales");
  }
  if (o.kind == RandomProblemKind::Distance) {
    static const char* const kModels[] = {"rutas", "arbol", "viajante"};
    w.push_back(o.symmetric ? "--simetrica" : "--no-simetrica");
    // The clamp keeps the index inside the array when the options were not checked first.
    w.insert(w.end(), {"--modelo", kModels[std::clamp(o.model, 0, 2)]});
  }
  if (const RandomTraitInfo* info = InfoOf(o.trait)) w.insert(w.end(), {"--rasgo", info->name});
  w.insert(w.end(), {"--semilla", std::to_string(o.seed)});
  return w;
}

std::vector<std::string> RandomProblemComment(const RandomProblemOptions& o) {
  // A text export joins the comment's lines in pairs (0 and 1, 2 and 3, ...)
  // without a separator: a line the next one is joined to ends in a blank, so
  // that the words stay apart.
  std::vector<std::string> lines = {std::string("Problema aleatorio: ") + ProblemName(o.kind) + ". ",
                                    "Se hace otra vez con:"};
  // An option stays on one line with its values.
  std::vector<std::string> groups = {"nodra"};
  // The second condition starts a new group for the first word whatever it is, leaving "nodra"
  // alone until it is joined to "--generar" and the kind after the loop.
  for (const std::string& word : GenerateCommandWords(o)) {
    if (word.starts_with("--") || groups.size() == 1)
      groups.push_back(word);
    else
      groups.back() += " " + word;
  }
  groups[1] = groups[0] + " " + groups[1];
  groups.erase(groups.begin());
  std::string line;
  for (const std::string& group : groups) {
    // lines.size() is the index the current line will get. The two heading lines take 0 and 1, so
    // the command starts on an even line.
    const bool joinedToNext = lines.size() % 2 == 0;  // an even line, which then ends in a blank
    // The ending blank counts towards the 40 characters. For the default flow problem, "nodra
    // --generar flujo --tamano 5" has 32; "--desde 1" would make 32 + 1 + 9 + 1 = 43, so it opens
    // the next line. The test for an empty line avoids storing a blank one before a long group.
    if (!line.empty() && line.size() + 1 + group.size() + (joinedToNext ? 1 : 0) > std::size_t(kCommentCapacity)) {
      lines.push_back(joinedToNext ? line + " " : line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + group;
  }
  // The last line needs no ending blank, since no further line is joined to it.
  lines.push_back(line);
  return lines;
}

}  // namespace nodra

#pragma once
// What every random problem shares: its options (as the dialog and the command
// line take them), their checks with Spanish messages, the drawing of one number,
// the comment that records how to make the problem again, and the problem drawn
// as a window's typing would enter it. Each problem draws its own grid
// (<problem>_generator.h).
//
//   RandomProblemOptions o = DefaultRandomProblemOptions(RandomProblemKind::Flow);
//   if (auto refusal = CheckRandomProblemOptions(o, limits)) show(*refusal);
//   std::string text = DrawNumber(random, o);      // "37", "4.5", "0.07"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workspace/random_source.h"

namespace nodra {

enum class RandomProblemKind { Flow, Assignment, Transport, Distance };

// A feature the problem must show in its steps, for practice with that part of the
// method; the problem is drawn again within the seed's sequence until it does.
enum class RandomTrait {
  None,
  Backward,                // flow "retroceso": some augmenting path returns flow
  Degenerate,              // transport "degenerado": a tie for θ or a pivot with θ = 0
  ForbiddenInBasis,        // transport "prohibidas-en-base": the corner ships on an "x" route
  SeveralCoverings,        // assignment "varias-coberturas": at least two adjustments
  RouteWithIntermediates,  // distance "ruta-con-intermedios": a shortest route of three or more links
};

struct RandomTraitInfo {
  RandomTrait trait;
  const char* name;  // as --rasgo takes it
  RandomProblemKind kind;
  const char* meaning;  // for the dialog, Spanish
};
// Every trait but None, in the order above.
const std::vector<RandomTraitInfo>& RandomTraits();
std::optional<RandomTrait> ParseRandomTrait(std::string_view name);
const RandomTraitInfo* InfoOf(RandomTrait trait);  // nullptr for None

// The draws tried for a trait before giving up, and the message then.
inline constexpr int kRandomTraitDraws = 1000;
struct RandomProblemOptions;
std::string NoRandomTraitMessage(const RandomProblemOptions& options);

// Numbers are kept in hundredths: 1250 is 12.5. Shares in ten-thousandths: 2500 is 0.25.
struct RandomProblemOptions {
  RandomProblemKind kind = RandomProblemKind::Flow;
  int rows = 5;             // nodes (flow, distance), servers (assignment), origins (transport)
  int cols = 5;             // the same as rows for nodes; tasks, destinations
  std::int64_t from = 100;  // costs and capacities, in hundredths
  std::int64_t to = 9900;
  int decimals = 0;             // 0, 1 or 2
  int forbiddenShare = 0;       // the cells "x" (assignment, transport, distance)
  int arcShare = 5000;          // the arcs present (flow)
  std::int64_t amountFrom = 1;  // supplies and demands, whole (transport)
  std::int64_t amountTo = 100;
  bool equalTotals = false;  // transport
  bool symmetric = true;     // distance
  int model = 0;             // distance: 0 routes, 1 tree, 2 tour
  RandomTrait trait = RandomTrait::None;
  std::uint64_t seed = 0;
};

// The defaults of the command line for a kind: 5 nodes, 4 x 4 otherwise.
RandomProblemOptions DefaultRandomProblemOptions(RandomProblemKind kind);

// The sizes the kind's window accepts (its size fields' ranges).
struct RandomProblemLimits {
  int minRows = 2, maxRows = 50, minCols = 2, maxCols = 50;
};

// The largest number a random problem holds, in hundredths: 999999.
inline constexpr std::int64_t kLargestRandomNumber = 99'999'900;

// Nothing when the options can make a problem, else the Spanish message.
std::optional<std::string> CheckRandomProblemOptions(const RandomProblemOptions& options,
                                                     const RandomProblemLimits& limits);

// Texts of the options: a number with at most two decimals ("12.5" or "12,5"), a
// share from 0 to 1 with at most four ("0.25" or "0,25"), a whole number, a seed.
// Nothing when the text is none of that.
std::optional<std::int64_t> ParseHundredths(std::string_view text);
std::optional<int> ParseShare(std::string_view text);
std::optional<std::int64_t> ParseWhole(std::string_view text);
std::optional<std::uint64_t> ParseSeed(std::string_view text);
std::string FormatHundredths(std::int64_t hundredths);  // 1250 -> "12.5", 100 -> "1"
std::string FormatShare(int tenThousandths);            // 2500 -> "0.25", 10000 -> "1"

// A number of the options' range with their decimals, as a cell shows it: "37",
// "4.5", "0.07". `positive`: never 0 (a capacity that must let flow through).
std::string DrawNumber(RandomSource& random, const RandomProblemOptions& options, bool positive = false);

// The command line words that make the same problem again, without -o:
// "--generar", "flujo", "--tamano", "5", ...
std::vector<std::string> GenerateCommandWords(const RandomProblemOptions& options);
// The comment of a random problem: what it is and that command, in lines of at
// most 40 characters.
std::vector<std::string> RandomProblemComment(const RandomProblemOptions& options);

struct CellText {
  int col = 0;
  int row = 0;
  std::string text;
  bool operator==(const CellText&) const = default;
};

// A problem drawn: the size fields' texts in the window's order, the cells as
// they would be typed (data cells and amounts, never labels) and the comment.
// Shown when no problem worth solving came out of many draws of the seed.
inline constexpr const char* kNoRandomProblemMessage =
    "No se encontró un problema con solución con estas opciones: pruebe con menos casillas prohibidas";

struct GeneratedProblem {
  std::vector<std::string> sizeTexts;
  std::vector<CellText> cells;
  std::vector<std::string> comment;
  bool operator==(const GeneratedProblem&) const = default;
};

}  // namespace nodra

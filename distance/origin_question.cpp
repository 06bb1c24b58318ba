/*
 * Turns the text of the origin query into a row number. The overload with labels first tries the
 * plain integer reading and compares trimmed labels after that has failed, so a number in range
 * wins over a label.
 */
#include "distance/origin_question.h"

#include "workspace/numbers.h"

namespace nodra::distance {

std::optional<int> AcceptOrigin(const std::optional<std::string>& answer, int n) {
  if (!answer) return std::nullopt;
  IntegerParse parsed = ParseInteger(*answer);
  if (!parsed.ok || parsed.value < 1 || parsed.value > n) return std::nullopt;
  return int(parsed.value);
}

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<int> AcceptOrigin(const std::optional<std::string>& answer, int n,
                                const std::function<std::string(int row)>& rowLabel) {
  // An integer outside 1..n also falls through to the labels: with n = 3, "7" can still pick a
  // node labelled "7".
  if (std::optional<int> number = AcceptOrigin(answer, n)) return number;
  if (!answer) return std::nullopt;
  const std::string wanted = Trimmed(*answer);
  if (wanted.empty()) return std::nullopt;
  for (int k = 1; k <= n; ++k)
    if (Trimmed(rowLabel(k)) == wanted) return k;
  return std::nullopt;
}

}  // namespace nodra::distance

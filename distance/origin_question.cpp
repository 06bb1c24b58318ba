#include "distance/origin_question.h"

#include "workspace/numbers.h"

namespace nodra::distance {

std::optional<int> AcceptOrigin(const std::optional<std::string>& answer, int n) {
  if (!answer) return std::nullopt;
  IntegerParse parsed = ParseInteger(*answer);
  if (!parsed.ok || parsed.value < 1 || parsed.value > n) return std::nullopt;
  return int(parsed.value);
}

}  // namespace nodra::distance

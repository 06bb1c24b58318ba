/*
 * Formats amounts and node lists for the step documents; node numbers index the names directly, so
 * entry 1 is node 1.
 */
#include "distance/steps_texts.h"

#include "workspace/numbers.h"

namespace nodra::distance::steps {

std::string Amount(Extended value) { return FormatNumber(value); }

// A negative number brings its own sign; zero takes the plus.
std::string Signed(Extended value) { return (value < 0 ? "" : "+") + FormatNumber(value); }

std::string NodeSet(const std::vector<std::string>& names, const std::vector<int>& nodes) {
  std::string text = "{";
  for (std::size_t s = 0; s < nodes.size(); ++s) text += (s ? ", " : "") + names[std::size_t(nodes[s])];
  return text + "}";
}

std::string Chain(const std::vector<std::string>& names, const std::vector<int>& nodes,
                  const std::vector<bool>& reachedByForbidden) {
  std::string text;
  for (std::size_t s = 0; s < nodes.size(); ++s) {
    if (s) text += kArrow;
    // Entry s - 1 describes the link into nodes[s]; links past the vector's end stay unmarked.
    if (s && s - 1 < reachedByForbidden.size() && reachedByForbidden[s - 1]) text += "** ";
    text += names[std::size_t(nodes[s])];
  }
  return text;
}

}  // namespace nodra::distance::steps

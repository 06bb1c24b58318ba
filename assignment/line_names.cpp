/*
 * Squares the labels up to exactly n lines, then names each line by comparing it with them all.
 */
#include "assignment/line_names.h"

#include <algorithm>

namespace nodra::assignment {

std::vector<std::string> LineNames(const std::vector<std::string>& labels, int n, const char* generic) {
  std::vector<std::string> lines(labels.begin() + (labels.empty() ? 0 : 1), labels.end());
  // Missing labels become empty and so get numbered names; surplus ones cannot count as
  // duplicates.
  lines.resize(std::size_t(n));
  std::vector<std::string> names(std::size_t(n + 1));
  for (int k = 1; k <= n; ++k) {
    const std::string& label = lines[std::size_t(k - 1)];
    // The count includes line k itself, so every holder of a shared label is numbered, even the
    // first.
    const bool repeated = std::count(lines.begin(), lines.end(), label) > 1;
    names[std::size_t(k)] = label.empty() || repeated ? std::string(generic) + " " + std::to_string(k) : label;
  }
  return names;
}

}  // namespace nodra::assignment

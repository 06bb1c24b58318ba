#pragma once
// Names listed as a sentence says them: "A", "A y B", "A, B y C".
#include <string>
#include <vector>

namespace nodra {

inline std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) text += k + 1 == names.size() ? " y " : ", ";
    text += names[k];
  }
  return text;
}

}  // namespace nodra

/*
 * Swaps commas for points without checking the number: "1,2,3" becomes "1.2.3".
 */
#include "workspace/typed_numbers.h"

#include <algorithm>

namespace nodra {

std::string WithDecimalPoint(std::string_view typed) {
  std::string text(typed);
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

}  // namespace nodra

/*
 * Both write overloads pass the text through CutBuiltText before storing it, so line() hands out
 * text that is already cut; the asserts check the index range in debug builds.
 */
#include "distance/result_memo.h"

#include <cassert>
#include <utility>

#include "workspace/text.h"

namespace nodra::distance {

void ResultMemo::write(int index, std::string_view text) {
  assert(index >= 0 && index < kLineCount);
  lines_[std::size_t(index)] = CutBuiltText(text);
}

void ResultMemo::write(int index, std::string&& text) {
  assert(index >= 0 && index < kLineCount);
  lines_[std::size_t(index)] = CutBuiltText(std::move(text));
}

const std::string& ResultMemo::line(int index) const {
  assert(index >= 0 && index < kLineCount);
  return lines_[std::size_t(index)];
}

}  // namespace nodra::distance

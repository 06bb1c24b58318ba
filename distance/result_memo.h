#pragma once
// The lines a model writes into the window's result memo Memo2: 55 lines addressed
// by index, each of at most 255 characters (text beyond that is dropped). The
// window copies them into Memo2 line by line; a model leaves unwritten lines empty.
//
//   ResultMemo memo;
//   memo.write(0, "Solución:");
//   for (int i = 0; i < ResultMemo::kLineCount; ++i) Memo2.setLine(i, memo.line(i));
#include <array>
#include <string>
#include <string_view>

#include "distance/distance_limits.h"

namespace nodra::distance {

class ResultMemo {
 public:
  static constexpr int kLineCount = kResultLineCount;

  // Replaces line `index` (0..54) by `text`, cut at 255 characters.
  void write(int index, std::string_view text);
  // The same for a text built for the line: cut in place, not copied.
  void write(int index, std::string&& text);
  void write(int index, const char* text) { write(index, std::string_view(text)); }
  const std::string& line(int index) const;
  const std::array<std::string, kLineCount>& lines() const { return lines_; }

  bool operator==(const ResultMemo&) const = default;

 private:
  std::array<std::string, kLineCount> lines_;
};

}  // namespace nodra::distance

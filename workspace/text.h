#pragma once
// Texts inside the program are UTF-8; lengths and cuts count characters, as the
// single-byte texts of files and exports do.
#include <cstddef>
#include <string>
#include <string_view>

namespace nodra {

// One character of a UTF-8 text at a byte position: its code point and its length
// in bytes. A byte that does not begin a well-formed sequence counts as one
// character of its own, marked invalid, so that every text has a length and a cut.
struct Utf8Char {
  char32_t codePoint = 0;
  std::size_t length = 1;
  bool valid = false;
};
Utf8Char DecodeUtf8Char(std::string_view utf8, std::size_t pos);

// Appends a code point in UTF-8 (an invalid code point as U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);

// Number of characters (code points) of a UTF-8 text.
std::size_t CharCount(std::string_view utf8);

// The first `count` characters of a UTF-8 text.
std::string CutChars(std::string_view utf8, std::size_t count);

// Built texts (report lines, cell texts joined for export) hold at most 255 characters.
inline constexpr std::size_t kBuiltTextLimit = 255;
inline std::string CutBuiltText(std::string_view utf8) { return CutChars(utf8, kBuiltTextLimit); }
// The same on a text built for the purpose, cut in place.
std::string CutBuiltText(std::string&& text);

}  // namespace nodra

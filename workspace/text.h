#pragma once
// Texts inside the program are UTF-8; lengths and cuts count characters, as the
// single-byte texts of files and exports do.
#include <cstddef>
#include <string>
#include <string_view>

namespace nodra {

// Number of characters (code points) of a UTF-8 text.
std::size_t CharCount(std::string_view utf8);

// The first `count` characters of a UTF-8 text.
std::string CutChars(std::string_view utf8, std::size_t count);

// Built texts (report lines, cell texts joined for export) hold at most 255 characters.
inline constexpr std::size_t kBuiltTextLimit = 255;
inline std::string CutBuiltText(std::string_view utf8) { return CutChars(utf8, kBuiltTextLimit); }

}  // namespace nodra

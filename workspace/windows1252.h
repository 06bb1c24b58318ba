#pragma once
// The 8-bit character set of problem files and text exports. Inside the program
// texts are UTF-8; they pass through this codec on their way to and from files.
//
//   EncodeWindows1252("año €")  -> "a\xF1o \x80"
//   DecodeWindows1252("\xD1")   -> "Ñ"
//
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for the control characters of the same number, so decoding never fails
// and decoding then encoding gives back every byte.
#include <optional>
#include <string>
#include <string_view>

namespace nodra {

// A character without a Windows-1252 byte, or an invalid UTF-8 byte, becomes "?".
std::string EncodeWindows1252(std::string_view utf8);

std::string DecodeWindows1252(std::string_view bytes);

// The byte of one code point, if Windows-1252 has one.
std::optional<unsigned char> Windows1252Byte(char32_t codePoint);

}  // namespace nodra

/*
 * Converts text between UTF-8 and Windows-1252 one character at a time, with a single table
 * indexed for decoding and searched for encoding, so the two mappings stay inverse.
 */
#include "workspace/windows1252.h"

#include <array>

#include "workspace/text.h"

namespace nodra {

namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones keep their own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t CodePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;  // ASCII, and Latin-1 from 0xA0 on
}

}  // namespace

std::optional<unsigned char> Windows1252Byte(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
  // The index gives the byte: 0x0152 sits at index 12, so it yields 0x8C. U+0080 is not in the
  // table and gets no byte, while U+0081 maps to itself.
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == code) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::string EncodeWindows1252(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  // Each pass appends one byte and relies on a nonzero c.length to end.
  for (std::size_t pos = 0; pos < utf8.size();) {
    Utf8Char c = DecodeUtf8Char(utf8, pos);
    pos += c.length;
    std::optional<unsigned char> byte = c.valid ? Windows1252Byte(c.codePoint) : std::nullopt;
    bytes += byte ? static_cast<char>(*byte) : '?';
  }
  return bytes;
}

std::string DecodeWindows1252(std::string_view bytes) {
  std::string utf8;
  // The extra quarter is only an estimate; the string still grows if many characters need two or
  // three bytes.
  utf8.reserve(bytes.size() + bytes.size() / 4);
  for (char b : bytes) AppendUtf8(utf8, CodePointOf(static_cast<unsigned char>(b)));
  return utf8;
}

}  // namespace nodra

/*
 * Copies the text byte by byte, replacing control bytes with visible escapes, so the result can be
 * longer than the input.
 */
#include "app/terminal_text.h"

namespace nodra {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendEscape(std::string& out, const char* prefix, unsigned code) {
  out += prefix;
  out += kHex[(code >> 4) & 0xF];
  out += kHex[code & 0xF];
}

}  // namespace

std::string TerminalText(std::string_view text, TextEncoding encoding) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    // Unsigned, because with a signed char bytes from 0x80 up would be negative and pass for
    // controls below 0x20.
    const auto c = static_cast<unsigned char>(text[k]);
    const bool lineEnd = c == '\r' && k + 1 < text.size() && text[k + 1] == '\n';
    if ((c < 0x20 && c != '\t' && c != '\n' && !lineEnd) || c == 0x7F) {
      AppendEscape(out, "\\x", c);
    } else if (encoding == TextEncoding::Utf8 && c == 0xC2 && k + 1 < text.size() &&
               static_cast<unsigned char>(text[k + 1]) >= 0x80 && static_cast<unsigned char>(text[k + 1]) <= 0x9F) {
      AppendEscape(out, "\\u00", static_cast<unsigned char>(text[++k]));
    } else {
      out += char(c);
    }
  }
  return out;
}

}  // namespace nodra

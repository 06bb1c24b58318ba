/*
 * Copies text one UTF-8 character at a time into a string that markup can hold. XmlCharacters and
 * EscapeMarkup both run Filtered, which measures each character with CharacterLength, tests it
 * with XmlHolds and puts U+FFFD in place of what fails either test. They differ only in the append
 * function they pass, which sees nothing but characters that passed both tests.
 */
#include "ui/markup_text.h"

namespace ui {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the UTF-8 character at text[at], or 0 when the bytes there are
// not one (a stray continuation byte, a cut or overlong sequence, a surrogate,
// beyond U+10FFFF).
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  // Reads past the end give 0, which is no continuation byte, so a sequence cut off by the end of
  // the text fails the tests below without an out-of-range access.
  const auto byte = [&](std::size_t k) { return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0u; };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  const auto continuation = [&](std::size_t k) { return (byte(k) & 0xC0u) == 0x80u; };
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned second = byte(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) return 0;
    return continuation(1) && continuation(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned second = byte(1);
    if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) return 0;
    return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;
}

bool XmlHolds(std::string_view character) {
  if (character.size() == 1) {
    const auto c = static_cast<unsigned char>(character[0]);
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
  }
  // Both are well-formed three-byte sequences that CharacterLength accepts, so they have to be
  // caught here.
  return character != "\xEF\xBF\xBE" && character != "\xEF\xBF\xBF";  // U+FFFE, U+FFFF
}

template <class Append>
std::string Filtered(std::string_view text, Append append) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    if (length == 0) {
      out += kReplacement;
      // Steps over one byte only, so that a good character right after a broken sequence survives:
      // E2 82 41 gives two U+FFFD and then "A".
      ++at;
      continue;
    }
    const std::string_view character = text.substr(at, length);
    if (XmlHolds(character))
      append(out, character);
    else
      out += kReplacement;
    at += length;
  }
  return out;
}

}  // namespace

std::string XmlCharacters(std::string_view text) {
  return Filtered(text, [](std::string& out, std::string_view c) { out += c; });
}

std::string EscapeMarkup(std::string_view text) {
  return Filtered(text, [](std::string& out, std::string_view c) {
    // The first byte decides: a multi-byte character starts at 0xC2 or above and so reaches the
    // default, which copies it whole.
    switch (c[0]) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  });
}

}  // namespace ui

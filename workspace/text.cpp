/*
 * Decodes, encodes, counts and cuts UTF-8 text. Counting and cutting both advance by the length
 * the decoder reports, so they agree on what a character is, even in malformed text. Cuts
 * therefore fall between characters, never inside a well-formed sequence.
 */
#include "workspace/text.h"

#include <utility>

namespace nodra {

namespace {

bool InRange(unsigned char byte, unsigned lo, unsigned hi) { return byte >= lo && byte <= hi; }

}  // namespace

Utf8Char DecodeUtf8Char(std::string_view utf8, std::size_t pos) {
  Utf8Char c;
  if (pos >= utf8.size()) {
    c.length = 0;
    return c;
  }
  const auto b0 = static_cast<unsigned char>(utf8[pos]);
  if (b0 < 0x80) return {b0, 1, true};

  // Well-formed sequences only: no overlong forms, no surrogates, nothing above U+10FFFF.
  std::size_t length;
  unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  char32_t code;
  if (InRange(b0, 0xC2, 0xDF)) {
    length = 2;
    code = b0 & 0x1F;
  } else if (InRange(b0, 0xE0, 0xEF)) {
    length = 3;
    code = b0 & 0x0F;
    // Only the second byte's range depends on the lead byte: E0 9F BF would spell U+07FF, which
    // fits two bytes, ED A0 80 the surrogate U+D800, and F4 90 80 80 would be U+110000.
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (InRange(b0, 0xF0, 0xF4)) {
    length = 4;
    code = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    c.codePoint = b0;
    return c;
  }
  // A sequence cut off by the end of the text yields its lead byte alone, as a bad continuation
  // byte does below.
  if (pos + length > utf8.size()) {
    c.codePoint = b0;
    return c;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(utf8[pos + i]);
    const bool ok = i == 1 ? InRange(b, lo, hi) : InRange(b, 0x80, 0xBF);
    if (!ok) {
      c.codePoint = b0;
      return c;
    }
    // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 gives U+00E9.
    code = (code << 6) | (b & 0x3F);
  }
  return {code, length, true};
}

void AppendUtf8(std::string& out, char32_t code) {
  // Surrogates and values above U+10FFFF have no UTF-8 form, so U+FFFD is written instead.
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // U+20AC becomes E2 82 AC: the top four bits, then six and six.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < utf8.size(); pos += DecodeUtf8Char(utf8, pos).length) ++count;
  return count;
}

namespace {

// The byte length of the first `count` characters. Every character takes at least
// one byte, so a text of no more bytes than that is whole.
std::size_t CutLength(std::string_view utf8, std::size_t count) {
  if (utf8.size() <= count) return utf8.size();
  std::size_t pos = 0;
  // For "añb" and a count of 2, pos goes 1, then 3, keeping both bytes of the ñ.
  for (std::size_t n = 0; n < count && pos < utf8.size(); ++n) pos += DecodeUtf8Char(utf8, pos).length;
  return pos;
}

}  // namespace

std::string CutChars(std::string_view utf8, std::size_t count) {
  return std::string(utf8.substr(0, CutLength(utf8, count)));
}

std::string CutBuiltText(std::string&& text) {
  // The limit counts characters, not bytes; the string is shortened in place.
  text.resize(CutLength(text, kBuiltTextLimit));
  return std::move(text);
}

}  // namespace nodra

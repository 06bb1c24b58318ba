#pragma once
// Text as HTML, SVG and XML can hold it: a label or a comment a user typed, or
// read from a file, that goes into a page, a picture or a document's metadata.
// XML 1.0 holds no control character other than TAB, LF and CR (not even as a
// character reference), nor U+FFFE or U+FFFF: each of those, and each byte that is
// not part of a UTF-8 character, becomes U+FFFD, so that what holds the text
// always parses. EscapeMarkup also writes the characters that mean markup
// (& < > " ') as references, for text between tags and in attribute values.
//
//   EscapeMarkup("A&B <1>")   -> "A&amp;B &lt;1&gt;"
//   XmlCharacters("E\x1bF")   -> "E\uFFFDF"   (for a writer that escapes the rest itself)
#include <string>
#include <string_view>

namespace ui {

std::string XmlCharacters(std::string_view text);
std::string EscapeMarkup(std::string_view text);

}  // namespace ui

// Text for markup: the characters that mean markup as references, and what XML
// cannot hold (controls, U+FFFE and U+FFFF, bytes that are not UTF-8) as U+FFFD.
#include "ui/markup_text.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

TEST(MarkupText, MarkupIsEscapedAndWhatXmlCannotHoldIsReplaced) {
  struct Case {
    std::string in, characters, escaped;
  };
  const std::string r = "\uFFFD";
  const Case cases[] = {
      {"A&B <1> \"q'", "A&B <1> \"q'", "A&amp;B &lt;1&gt; &quot;q&#39;"},
      {"tab\tlf\ncr\r", "tab\tlf\ncr\r", "tab\tlf\ncr\r"},
      {std::string("\x00\x01\x1b\x0b\x0c\x1f", 6), r + r + r + r + r + r, r + r + r + r + r + r},
      {"\x7f é € 𝄞", "\x7f é € 𝄞", "\x7f é € 𝄞"},                      // DEL and characters of 2, 3 and 4 bytes stay
      {"\uFFFE\uFFFF", r + r, r + r},                                  // not characters
      {"a\x80z\xC3", "a" + r + "z" + r, "a" + r + "z" + r},            // a stray continuation, a cut character
      {"\xC0\xAF\xED\xA0\x80", r + r + r + r + r, r + r + r + r + r},  // overlong, a surrogate: byte by byte
      {"\xF4\x90\x80\x80", r + r + r + r, r + r + r + r},              // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlCharacters(c.in), c.characters) << c.in;
    EXPECT_EQ(EscapeMarkup(c.in), c.escaped) << c.in;
  }
}

}  // namespace
}  // namespace ui
